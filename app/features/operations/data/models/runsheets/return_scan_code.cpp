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

}  // namespace

QString normalizeReturnScanCode(const QString& code) {
    QString visible = normalizeLocalizedDigits(code);
    visible.removeIf(isInvisibleMark);
    QString result = visible.trimmed().toUpper();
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
