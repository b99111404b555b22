/*
 * Checks the values of bulk-upload rows and brings them to the form a record holds. The check
 * functions append to a list of issues owned by the caller and leave the rows unchanged, so one
 * row can collect several issues. Most of them look at a single row, but validateDuplicateAwbs
 * compares rows with each other and needs the complete list. The checks compare codes and waybills
 * exactly, so these must be normalised beforehand.
 */
#include "features/shipment_intake/data/services/bulk_upload_row_checks.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/utils/localized_digits.h"
#include "core/utils/phone_number.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_issue_texts.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include <QtCore/QRegularExpression>

namespace tarvo::bulkupload {

namespace {

// The highest count accepted, itself included; the message in validateCoreShipmentFields spells
// the number out and must change with it.
constexpr qint64 kMostPieces = 100000;

// Ties one row to the list its issues go to. Both members are references, so the object must not
// outlive the row or the list.
struct RowCheckIssues {
    const CoreShipmentFields& row;
    QList<BulkUploadValidationIssue>& issues;

    void add(const char* field, const QString& severity, const QString& ar, const QString& en) {
        issues.append({row.rowNumber, severity, QString::fromLatin1(field), trText(ar, en),
                       row.waybill.isEmpty() ? std::nullopt : std::optional(row.waybill), row.sheet});
    }
    void error(const char* field, const QString& ar, const QString& en) { add(field, u"error"_s, ar, en); }
};

// The city is judged first, and the area is tested for membership only under a known city, so an
// unknown city does not cause a second error about its area. A missing area is reported whatever
// the city is.
void checkRegions(const CoreShipmentFields& row, const KnownRegions& regions, RowCheckIssues& found) {
    const QString city = normalizeHeader(row.city);
    const bool cityKnown = regions.isEmpty() || regions.contains(city);
    if (row.city.trimmed().isEmpty())
        found.error("city", u"المحافظة ناقصة"_s, u"City / Region is required"_s);
    else if (!cityKnown)
        found.error("city", u"المحافظة غير موجودة في شيت الأقاليم"_s,
                    u"City / Region is not listed in the Regions sheet"_s);

    if (row.area.trimmed().isEmpty()) {
        found.error("zone_id", u"المنطقة ناقصة"_s, u"Area / Zone is required"_s);
        return;
    }
    // These conditions guarantee that the lookup below finds an entry; without them constFind
    // could return the end iterator, which must not be dereferenced.
    if (regions.isEmpty() || city.isEmpty() || !cityKnown) return;
    const QSet<QString>& areas = *regions.constFind(city);
    // A city listed with no areas accepts any area, as there is nothing to compare with.
    if (!areas.isEmpty() && !areas.contains(normalizeHeader(row.area)))
        found.error("zone_id", u"المنطقة غير تابعة للمحافظة في شيت الأقاليم"_s,
                    u"Area / Zone does not belong to the selected City / Region"_s);
}

}  // namespace

void validateCoreShipmentFields(const CoreShipmentFields& row, const KnownRegions& regions,
                                QList<BulkUploadValidationIssue>& issues) {
    // One leading letter or digit plus 2 to 63 further characters gives the length of 3 to 64.
    // Only capitals match, which suits waybills already upper-cased by normalizeTrackingNumber.
    static const QRegularExpression waybillForm(u"^[A-Z0-9][A-Z0-9._/-]{2,63}$"_s);
    RowCheckIssues found{row, issues};
    if (row.name.trimmed().isEmpty())
        found.error("customer_name", u"اسم العميل ناقص"_s, u"Customer name is required"_s);
    if (!row.waybill.isEmpty() && !waybillForm.match(row.waybill).hasMatch())
        found.error("tracking_number", u"رقم البوليصة لازم يكون حروف إنجليزي وأرقام، من 3 لـ 64."_s,
                    u"Waybill must be 3 to 64 English letters and digits."_s);
    if (!isValidPhone(row.phone))
        found.error("customer_phone", u"رقم الموبايل ناقص أو غير صحيح"_s,
                    u"Phone number is missing or invalid (7–15 digits)"_s);
    if (row.address.trimmed().isEmpty())
        found.error("customer_address", u"العنوان ناقص"_s, u"Customer address is required"_s);
    checkRegions(row, regions, found);
    // A negative amount is an error, a zero only a warning, and the warning is limited to the
    // collecting codes COLC and CASH when the price type is not EXCLD.
    if (row.codAmount < 0)
        found.error("goods_value", u"قيمة التحصيل مينفعش تكون بالسالب"_s, u"COD amount cannot be negative"_s);
    else if (row.codAmount == 0 && (row.collectionCode == u"COLC" || row.collectionCode == u"CASH") &&
             row.priceType != u"EXCLD")
        found.add("goods_value", u"warning"_s, u"قيمة التحصيل صفر، الشحنة هتتسلم من غير تحصيل"_s,
                  u"COD is zero, so the shipment is delivered without collecting"_s);
    // Only the upper limit is tested: pieces is the count as read, and recordPieceCount replaces
    // anything below 1 with a default.
    if (row.pieces > kMostPieces)
        found.error("original_item_count", u"عدد القطع لازم يكون من 1 لـ 100000"_s,
                    u"Pieces must be between 1 and 100000"_s);
}

void checkRowNumbers(const RowNumbers& numbers, qint64 rowNumber, const QString& waybill, std::optional<int> sheet,
                     QList<BulkUploadValidationIssue>& issues) {
    const std::optional<QString> shownWaybill = waybill.isEmpty() ? std::nullopt : std::optional(waybill);
    // An empty cell passes because recordPieceCount then assumes 2 for a partial delivery; a
    // written 1 is an error.
    if (numbers.partial && !numbers.piecesCell.isEmpty() && numbers.pieces < 2)
        issues.append({rowNumber, u"error"_s, u"original_item_count"_s,
                       trText(u"التسليم الجزئي يتطلب قطعتين على الأقل"_s, u"Partial delivery requires at least 2 items"_s),
                       shownWaybill, sheet});
    if (readsAsAnotherNumber(numbers.piecesCell, true))
        issues.append(unreadableNumberIssue(rowNumber, u"original_item_count"_s, numbers.piecesCell, waybill, sheet));
    if (readsAsAnotherNumber(numbers.codCell, false))
        issues.append(unreadableNumberIssue(rowNumber, u"goods_value"_s, numbers.codCell, waybill, sheet));
}

double amountToCollect(const QString& collectionCode, double goodsValue) {
    return collectionCode == u"PAID" || collectionCode == u"CRDT" ? 0.0 : goodsValue;
}

// The comparison is also false for NaN, which therefore becomes 1 like zero and negative weights.
double recordWeight(double weight) { return weight > 0 ? weight : 1.0; }

// For example, 0 pieces become 2 when partial and 1 when not, while a given 1 stays 1 even when
// partial.
qint64 recordPieceCount(qint64 pieces, bool partial) { return pieces >= 1 ? pieces : partial ? 2 : 1; }

BulkUploadValidationIssue unreadableNumberIssue(qint64 rowNumber, const QString& field, const QString& value,
                                                const QString& waybill, std::optional<int> sheet) {
    return {rowNumber, u"error"_s, field, unreadableNumberMessage(value),
            waybill.isEmpty() ? std::nullopt : std::optional(waybill), sheet};
}

// The map keeps the first row of each waybill and is not updated by repeats. With the same waybill
// in rows 2, 5 and 9, row 5 is reported against 2 and row 9 also against 2. A row without a
// numeric "_row_number" is shown as 0.
void validateDuplicateAwbs(const QList<Json>& rows, const QList<int>& rowSheets,
                           QList<BulkUploadValidationIssue>& issues) {
    QHash<QString, qint64> firstRow;
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const Json& row = rows[index];
        const auto waybillField = row.find("tracking_number");
        if (waybillField == row.end() || waybillField->is_null()) continue;
        const QString waybill = jsonText(*waybillField).trimmed();
        if (waybill.isEmpty()) continue;
        const auto numberField = row.find("_row_number");
        const qint64 number = numberField != row.end() && numberField->is_number() ? numberField->get<qint64>() : 0;
        const auto first = firstRow.constFind(waybill);
        if (first == firstRow.cend()) {
            firstRow.insert(waybill, number);
            continue;
        }
        const QString earlier = QString::number(*first);
        const QString later = QString::number(number);
        const auto sheet = index < rowSheets.size() ? std::optional(rowSheets[index]) : std::nullopt;
        issues.append({number, u"error"_s, u"tracking_number"_s,
                       trText(u"رقم البوليصة مكرر في الصف "_s + earlier + u" والصف "_s + later,
                              u"Duplicate waybill in row "_s + earlier + u" and row "_s + later),
                       waybill, sheet});
    }
}

bool isValidPhone(const QString& text) { return isValidInternationalPhone(normalizeLocalizedDigits(text)); }

// Digits are folded and spaces removed before the pattern is tried, since it knows only 0-9 and
// must match the whole text. So " 12 34.0" becomes "1234", while "12.50" and "a1.0" keep their
// endings and the latter becomes "A1.0".
QString normalizeTrackingNumber(const QString& text) {
    static const QRegularExpression numberCell(u"^([0-9]+)\\.0+$"_s);
    QString number = normalizeLocalizedDigits(text);
    number.removeIf([](QChar c) { return c.isSpace(); });
    if (const auto match = numberCell.match(number); match.hasMatch()) number = match.captured(1);
    return number.toUpper();
}

QString normalizeServiceType(const QString& text) {
    const QString service = text.trimmed().toLower();
    if (service == u"zazudiz" || service == u"سريع") return u"zazudiz"_s;
    if (service == u"same_day" || service == u"same day" || service == u"نفس اليوم") return u"same_day"_s;
    return u"standard"_s;
}

QString normalizeCode(const QString& text) { return normalizeLocalizedDigits(text).trimmed().toUpper(); }

// The text is lower-cased before the lookup, so entries must be lower case. Any other text, the
// empty one included, means no.
bool isTruthy(const QString& text) {
    static const QSet<QString> yes{u"yes"_s, u"true"_s, u"1"_s, u"y"_s, u"نعم"_s, u"ايوه"_s, u"أيوه"_s};
    return yes.contains(text.trimmed().toLower());
}

}  // namespace tarvo::bulkupload
