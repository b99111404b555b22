/*
 * Turns the rows of a read sheet into the statement rows to send, and supplies the status texts
 * for which a meaning can be chosen. statuses lists those texts exactly as the cells hold them,
 * and rows looks up the choices by the same text, falling back to classify when there is none.
 * Amounts pass through money, which settles digits and separators before parsing. The functions
 * share no changing state; the column indices and choices come from the caller.
 */
#include "features/seller/data/services/carrier_sheet_reader.h"

#include "core/utils/finite_number.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <algorithm>

namespace tarvo {

namespace {

// Counted in UTF-16 units, as QString::left counts.
constexpr int statusTextLimit = 190;

bool holdsAny(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (text.contains(word)) return true;
    return false;
}

// A column that was not chosen, or lies outside the row, reads as an empty cell, so callers need
// no checks of their own.
QString cellOf(const QStringList& row, std::optional<int> column) {
    return column && *column >= 0 && *column < row.size() ? row[*column] : QString();
}

// Besides both sets of Arabic digits, the Arabic decimal mark becomes a dot and the thousands mark
// a comma: "٢٥٠٫٥" turns into "250.5".
QString latinNumberText(const QString& text) {
    QString latin = text;
    for (QChar& c : latin) {
        const char16_t code = c.unicode();
        if (code >= u'\u0660' && code <= u'\u0669') c = QChar(u'0' + (code - u'\u0660'));
        else if (code >= u'\u06F0' && code <= u'\u06F9') c = QChar(u'0' + (code - u'\u06F0'));
        else if (c == u'\u066B') c = u'.';
        else if (c == u'\u066C') c = u',';
    }
    return latin;
}

}  // namespace

// The words are matched as substrings of the normalised text, so they must be written in its
// folded spelling.
CarrierOutcome CarrierSheetReader::classify(const QString& status) {
    static const QStringList returnWords{u"مرتجع"_s, u"رجوع"_s, u"رجع"_s,    u"مرفوض"_s,  u"رفض"_s,      u"ملغي"_s,
                                         u"الغاء"_s, u"return"_s, u"rto"_s, u"refused"_s, u"rejected"_s, u"cancel"_s};
    // A trailing blank belongs to the word: "not " is not "note".
    static const QStringList pendingWords{
        u"لم "_s,     u"مش "_s,         u"غير "_s,      u"قيد"_s,         u"جاري"_s,     u"جار "_s,      u"انتظار"_s,
        u"خرج"_s,     u"في الطريق"_s,   u"مع المندوب"_s, u"مؤجل"_s,        u"تاجيل"_s,    u"فشل"_s,       u"محاوله"_s,
        u"out for"_s, u"in transit"_s,  u"pending"_s,   u"postpone"_s,    u"fail"_s,     u"attempt"_s,   u"not "_s,
        u"undelivered"_s, u"scheduled"_s, u"picked"_s,  u"transit"_s};
    static const QStringList deliveredWords{u"تم التسليم"_s, u"اتسلم"_s,     u"سلمت"_s,      u"مسلم"_s,   u"تسليم"_s,
                                            u"تم التوصيل"_s, u"delivered"_s, u"completed"_s, u"done"_s};
    const QString text = normalizeHeader(status);
    if (text.isEmpty()) return CarrierOutcome::other;
    // The order of the tests carries the meaning. "Returned, delivered to shipper" must stop at
    // the return words, and "undelivered" at the pending words, since both also contain
    // "delivered".
    if (holdsAny(text, returnWords)) return CarrierOutcome::returned;
    if (holdsAny(text, pendingWords)) return CarrierOutcome::other;
    // The pending words "لم " and "مش " need a blank after them, which a text made of that word
    // alone no longer has once normalised.
    if (text.startsWith(u"لم"_s) || text.startsWith(u"مش"_s)) return CarrierOutcome::other;
    if (holdsAny(text, deliveredWords)) return CarrierOutcome::delivered;
    return CarrierOutcome::other;
}

QList<std::pair<QString, int>> CarrierSheetReader::statuses(const CarrierSheet& sheet, std::optional<int> statusColumn) {
    QList<std::pair<QString, int>> counted;
    if (!statusColumn) return counted;
    // Maps each text to its index in `counted`; these indices hold only until the sort below.
    QHash<QString, qsizetype> place;
    for (const QStringList& row : sheet.rows()) {
        const QString text = cellOf(row, statusColumn);
        if (text.isEmpty()) continue;
        const auto found = place.constFind(text);
        if (found != place.constEnd()) {
            ++counted[*found].second;
            continue;
        }
        place.insert(text, counted.size());
        counted.append({text, 1});
    }
    std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return counted;
}

// Takes the first run of digits, dots and commas with a minus directly before it, and drops marks
// left at its end, so "250." reads as 250. An empty result means no number, which callers keep
// apart from zero.
std::optional<double> CarrierSheetReader::money(const QString& text) {
    static const QRegularExpression number(u"-?[0-9][0-9.,]*"_s);
    const QRegularExpressionMatch match = number.match(latinNumberText(text));
    if (!match.hasMatch()) return std::nullopt;
    QString digits = match.captured();
    const bool negative = digits.startsWith(u'-');
    if (negative) digits.remove(0, 1);
    while (digits.endsWith(u'.') || digits.endsWith(u',')) digits.chop(1);
    const qsizetype lastDot = digits.lastIndexOf(u'.');
    const qsizetype lastComma = digits.lastIndexOf(u',');
    if (lastDot >= 0 && lastComma >= 0) {
        // The later mark is the decimal one, the other groups thousands ("1.234,56", "1,250.50").
        if (lastComma > lastDot) {
            digits.remove(u'.');
            digits.replace(u',', u'.');
        } else {
            digits.remove(u',');
        }
    } else if (lastComma >= 0) {
        // With commas only, exactly three digits after the last one mean thousands: "1,250" is
        // 1250 and "1,234,567" is 1234567, while "12,5" is 12.5.
        if (digits.size() - lastComma - 1 == 3)
            digits.remove(u',');
        else
            digits.replace(u',', u'.');
    }
    // Several dots can only group thousands, so "1.234.567" becomes 1234567. A single dot stays
    // the decimal mark.
    if (digits.count(u'.') > 1) digits.remove(u'.');
    const std::optional<double> value = parseFiniteDouble(digits);
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

QList<SellerStatementRow> CarrierSheetReader::rows(const CarrierSheet& sheet, const CarrierSheetColumns& columns,
                                                   CarrierOutcome sheetOutcome,
                                                   const QHash<QString, CarrierOutcome>& statusChoices) {
    QList<SellerStatementRow> built;
    for (qsizetype at = 0; at < sheet.rows().size(); ++at) {
        const QStringList& cells = sheet.rows()[at];
        SellerStatementRow row;
        // Keys keep this order, and a number that stands in two of the columns is added once.
        for (const std::optional<int>& column : {columns.reference, columns.carrierAwb, columns.ownAwb}) {
            const QString key = cellOf(cells, column);
            if (!key.isEmpty() && !row.keys.contains(key)) row.keys.append(key);
        }
        const QString phone = cellOf(cells, columns.phone);
        // Without a key or a phone the row cannot be tied to an order, as with a totals line that
        // holds only amounts.
        if (row.keys.isEmpty() && phone.isEmpty()) continue;
        if (!phone.isEmpty()) row.phone = phone;

        const QString status = cellOf(cells, columns.status);
        CarrierOutcome outcome = sheetOutcome;
        // Once a status column is chosen, sheetOutcome no longer counts, even for an empty status
        // cell: without a choice for it, that one classifies as other.
        if (columns.status) {
            const auto chosen = statusChoices.constFind(status);
            outcome = chosen != statusChoices.constEnd() ? *chosen : classify(status);
        }
        row.outcome = carrierOutcomeWire(outcome);

        std::optional<double> collected = money(cellOf(cells, columns.collected));
        std::optional<double> fee = money(cellOf(cells, columns.fees));
        const std::optional<double> net = money(cellOf(cells, columns.net));
        // Net 465 with fee 35 gives 500 collected. The sign is tested only after this sum, because
        // a net of -35 with a fee of 35 is a valid 0.
        if (!collected && net) collected = *net + fee.value_or(0);
        if (collected && *collected < 0) collected.reset();
        if (fee && *fee < 0) fee.reset();
        // The fee is sent whatever the outcome, the cash only for delivered orders.
        if (outcome == CarrierOutcome::delivered) row.collected = collected;
        row.fee = fee;

        if (columns.status && !status.isEmpty()) row.statusText = status.left(statusTextLimit);
        const QString carrierAwb = cellOf(cells, columns.carrierAwb);
        if (!carrierAwb.isEmpty()) row.carrierAwb = carrierAwb;
        // Without a recorded number the position among the data rows stands in. `at` also counts
        // the rows passed over above, so skipping one does not shift the later numbers.
        row.row = at < sheet.rowNumbers().size() ? sheet.rowNumbers()[at] : int(at + 1);
        built.append(std::move(row));
    }
    return built;
}

}  // namespace tarvo
