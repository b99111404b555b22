#include "features/operations/data/models/runsheets/return_scan_code.h"

#include "core/utils/localized_digits.h"

namespace tarvo {

namespace {

// Zero-width spaces and joiners, direction marks and the byte-order mark: scanners and pasted text
// carry them invisibly. None is half of a surrogate pair, so dropping them unit by unit is safe.
bool isInvisibleMark(QChar unit) {
    const char16_t code = unit.unicode();
    return (code >= 0x200B && code <= 0x200F) || code == 0xFEFF;
}

bool isLoneSurrogate(const QString& text, qsizetype at) {
    const QChar unit = text.at(at);
    if (unit.isHighSurrogate()) return at + 1 >= text.size() || !text.at(at + 1).isLowSurrogate();
    if (unit.isLowSurrogate()) return at == 0 || !text.at(at - 1).isHighSurrogate();
    return false;
}

// Upper case that keeps a lone surrogate as it is (QString::toUpper would replace it): the pieces
// between lone surrogates are upper-cased on their own, which changes nothing else, since upper-casing
// needs no context.
QString upperKeepingLoneSurrogates(const QString& text) {
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!isLoneSurrogate(text, at)) continue;
        result.append(text.sliced(start, at - start).toUpper()).append(text.at(at));
        start = at + 1;
    }
    return result.append(text.sliced(start).toUpper());
}

}  // namespace

QString normalizeReturnScanCode(const QString& code) {
    QString visible = normalizeLocalizedDigits(code);
    visible.removeIf(isInvisibleMark);
    QString result = upperKeepingLoneSurrogates(visible.trimmed());
    if (result.size() >= 3 && result.startsWith(u'*') && result.endsWith(u'*'))
        result = result.mid(1, result.size() - 2).trimmed();
    return result;
}

std::optional<RunsheetReturnItem> findRunsheetReturnItemByCode(const QList<RunsheetReturnItem>& items,
                                                              const QString& code) {
    const QString wanted = normalizeReturnScanCode(code);
    if (wanted.isEmpty()) return std::nullopt;
    for (const RunsheetReturnItem& item : items) {
        const QString tracking = item.shipment ? normalizeReturnScanCode(item.shipment->trackingNumber) : QString();
        if (tracking == wanted || normalizeReturnScanCode(item.shipmentId) == wanted) return item;
    }
    return std::nullopt;
}

}  // namespace tarvo
