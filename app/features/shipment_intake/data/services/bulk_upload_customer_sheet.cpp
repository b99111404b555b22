/*
 * Reads the customer sheet by fixed column positions and turns each filled row into a JSON record
 * plus any issues. isTarvoCustomerSheet recognises the layout by its headings, and
 * parseTarvoCustomerSheet then walks the rows below them. Codes are normalised and replaced by
 * defaults before anything uses them, so the checks, the notes and the record agree. Issues do not
 * hold a row back: it is added all the same. The area is stored as a provisional zone, and the
 * amounts are worked out again once shipping is priced.
 */
#include "features/shipment_intake/data/services/bulk_upload_customer_sheet.h"

#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_header_matching.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include <QtCore/QHash>

namespace tarvo::bulkupload {

namespace {

// Columns of the customer sheet, by position.
enum CustomerColumn {
    // Each name without a number is one more than the name before it, so inserting or removing one
    // moves every column after it up to the next explicit number.
    kService = 1,
    kRequest,
    kName,
    kCity,
    kArea,
    kPhone,
    kSecondPhone,
    // Position 8 is skipped and not read.
    kAddress = 9,
    kLongitude,
    kLatitude,
    kDescription,
    kPieces,
    kWeight,
    kCod,
    kPriceType,
    kCollection,
    kReference,
    kMerchantNotes,
    kWaybill,
    kSenderSubAccount,
    kSenderGovernorate,
    kSenderArea,
    kSenderPhone,
    // Positions 25 and 26 are skipped and not read.
    kSenderAddress = 27,
    kOpenParcel,
};

// The code when it is one of the labelled ones, else the fallback.
QString knownCode(const QString& code, const QHash<QString, QString>& labels, const QString& fallback) {
    // An unknown or blank code is replaced without an issue, so a mistyped collection code is read
    // as COLC.
    return labels.contains(code) ? code : fallback;
}

// The keys serve as the list of accepted codes and the values as the wording in the notes, so a
// code added here is accepted and labelled at once.
const QHash<QString, QString>& requestTypeLabels() {
    static const QHash<QString, QString> labels{{u"FDP"_s, u"FDP - تسليم كامل الطرد"_s},
                                                {u"PDP"_s, u"PDP - تسليم جزء من الطرد"_s},
                                                {u"PTP"_s, u"PTP - طرد مقابل طرد / استبدال"_s},
                                                {u"RTS"_s, u"RTS - استرجاع طرد"_s},
                                                {u"CLC"_s, u"CLC - تحصيل أموال"_s}};
    return labels;
}

const QHash<QString, QString>& collectionTypeLabels() {
    static const QHash<QString, QString> labels{{u"COLC"_s, u"COLC - واجبة التحصيل"_s},
                                                {u"PAID"_s, u"PAID - مدفوع مقدم"_s},
                                                {u"CRDT"_s, u"CRDT - آجل / بريد"_s},
                                                {u"CASH"_s, u"CASH - مسددة نقدا"_s}};
    return labels;
}

const QHash<QString, QString>& priceTypeLabels() {
    static const QHash<QString, QString> labels{{u"INCLD"_s, u"INCLD - شامل مصاريف الشحن"_s},
                                                {u"EXCLD"_s, u"EXCLD - غير شامل مصاريف الشحن"_s}};
    return labels;
}

// Any other code is returned unchanged, so the notes show what the sheet held.
QString openParcelLabel(const QString& code) {
    if (code == u"Y") return u"Y - مسموح بفتح الطرد"_s;
    if (code == u"N") return u"N - غير مسموح بفتح الطرد"_s;
    return code;
}

// Gives the same payer as applyPricingSemantics for the same two codes, so the record is
// consistent before it is priced. A change to one has to be made in the other.
QString customerShippingPayer(const QString& collection, const QString& price) {
    if (collection == u"PAID") return u"prepaid"_s;
    if (collection == u"CRDT") return u"credit"_s;
    return price == u"EXCLD" ? u"customer"_s : u"merchant"_s;
}

void readCustomerRow(const SheetRow& cells, qint64 n, int sheetIndex, const KnownRegions& regions,
                     BulkUploadParseResult& result) {
    const auto cell = [&cells](CustomerColumn column) { return cellAt(cells, column); };
    const QString name = cell(kName);
    const QString phoneCell = cell(kPhone);
    const QString address = cell(kAddress);
    // A row counts as empty when name, first phone and address are all blank, even if other cells
    // are filled. A second phone alone does not keep it.
    if (name.isEmpty() && phoneCell.isEmpty() && address.isEmpty()) return;

    // Blank and unknown requests become FDP. PTP is a known code, so it is kept and reported as an
    // error, and the row is still read to the end.
    const QString request = knownCode(normalizeCode(cell(kRequest)), requestTypeLabels(), u"FDP"_s);
    // This sheet's own wording: always Arabic, never rewritten.
    if (request == u"PTP")
        result.issues.append(
            {n, u"error"_s, u"request_type"_s, u"الاستبدال مش متاح في النسخة دي."_s, std::nullopt, sheetIndex});
    const QString collection = knownCode(normalizeCode(cell(kCollection)), collectionTypeLabels(), u"COLC"_s);
    const QString price = knownCode(normalizeCode(cell(kPriceType)), priceTypeLabels(), u"INCLD"_s);
    const QString openParcel = normalizeCode(cell(kOpenParcel));
    const double cod = parseMoney(cell(kCod));
    const double weight = parseMoney(cell(kWeight));
    const QString piecesCell = cell(kPieces);
    const qint64 pieces = parseCount(piecesCell);
    // Partial delivery follows from the request type alone; it affects the piece check, the stored
    // flag and the stored piece count.
    const bool partial = request == u"PDP";
    const QString waybill = normalizeTrackingNumber(cell(kWaybill));
    checkRowNumbers({.piecesCell = piecesCell, .pieces = pieces, .partial = partial, .codCell = cell(kCod)}, n, waybill,
                    sheetIndex, result.issues);
    // The second number is used only when the first is blank. When both are filled it is not
    // stored anywhere.
    const QString phone = phoneCell.isEmpty() ? cell(kSecondPhone) : phoneCell;
    const QString area = cell(kArea);
    const QString city = cell(kCity);

    // The notes also keep what has no field of its own in the record, such as the parcel
    // description and the sender's governorate and area.
    const QString notes = buildAdminNotes({
        noteLine(u"وصف الطرد"_s, cell(kDescription)),
        noteLine(u"رقم المرجع"_s, cell(kReference)),
        noteLine(u"ملاحظات التاجر"_s, cell(kMerchantNotes)),
        noteLine(u"نوع الطلب"_s, requestTypeLabels().value(request)),
        noteLine(u"نوع السعر"_s, priceTypeLabels().value(price)),
        noteLine(u"نوع التحصيل"_s, collectionTypeLabels().value(collection)),
        noteLine(u"فتح الطرد"_s, openParcelLabel(openParcel)),
        noteLine(u"اسم المنطقة"_s, area),
        noteLine(u"الراسل الفرعي"_s, cell(kSenderSubAccount)),
        noteLine(u"محافظة الراسل"_s, cell(kSenderGovernorate)),
        noteLine(u"منطقة الراسل"_s, cell(kSenderArea)),
        noteLine(u"موبايل الراسل"_s, cell(kSenderPhone)),
        noteLine(u"عنوان الراسل"_s, cell(kSenderAddress)),
    });

    // The checks see the values after defaults and the phone substitution, so a row with only a
    // second phone is judged by that number.
    validateCoreShipmentFields({.name = name,
                                .phone = phone,
                                .address = address,
                                .city = city,
                                .area = area,
                                .collectionCode = collection,
                                .priceType = price,
                                .codAmount = cod,
                                .pieces = pieces,
                                .rowNumber = n,
                                .waybill = waybill,
                                .sheet = sheetIndex},
                               regions, result.issues);

    // The limits are the largest degrees either way, 90 for latitude and 180 for longitude. A
    // coordinate without a result leaves its key out of the record, and each is handled apart from
    // the other.
    const auto latitude = parseCoordinate(cell(kLatitude), 90);
    const auto longitude = parseCoordinate(cell(kLongitude), 180);
    Json row = Json::object();
    row["_row_number"] = n;
    row["customer_name"] = name;
    row["customer_phone"] = phone;
    row["customer_address"] = address;
    row["city"] = city;
    row["customer_area"] = area;
    row["goods_value"] = cod;
    // Worked out without a shipping cost, which is not known yet. For EXCLD rows the shipping is
    // added when applyPricingSemantics overwrites this field.
    row["amount_to_collect"] = amountToCollect(collection, cod);
    row["weight"] = recordWeight(weight);
    row["service_type"] = normalizeServiceType(cell(kService));
    row["request_type"] = request;
    row["price_type"] = price;
    row["collection_type"] = collection;
    row["shipping_payer"] = customerShippingPayer(collection, price);
    // Only Y allows opening; blank and any other code count as no.
    row["open_package_allowed"] = openParcel == u"Y";
    row["allow_partial_delivery"] = partial;
    row["original_item_count"] = recordPieceCount(pieces, partial);
    row["external_reference"] = cell(kReference);
    row["sender_sub_account"] = cell(kSenderSubAccount);
    row["sender_phone"] = cell(kSenderPhone);
    row["sender_address"] = cell(kSenderAddress);
    row["admin_notes"] = notes;
    // This is the area's name, not an id. calculateUploadCosts later replaces it with the id of
    // the matched zone or removes it.
    if (!area.isEmpty()) row["zone_id"] = area;
    // The key is absent when the sheet gives no waybill, so such a row takes no part in the
    // look-up of existing numbers.
    if (!waybill.isEmpty()) row["tracking_number"] = waybill;
    if (latitude) row["customer_latitude"] = *latitude;
    if (longitude) row["customer_longitude"] = *longitude;
    result.addRow(std::move(row), sheetIndex);
}

}  // namespace

// All four headings are required, so a sheet that shares just some of them is not taken for this
// layout.
bool isTarvoCustomerSheet(const QStringList& headers) {
    return hasHeader(headers, u"اسم المرسل اليه"_s) && hasHeader(headers, u"نوع التحصيل"_s) &&
           hasHeader(headers, u"فتح الطرد"_s) && hasHeader(headers, u"رقم البوليصة"_s);
}

void parseTarvoCustomerSheet(const Sheet& sheet, int sheetIndex, const KnownRegions& regions,
                             BulkUploadParseResult& result) {
    // Index 0 holds the headings. The number passed on is counted from 1 as a spreadsheet shows
    // it, so index 1 is reported as row 2, and skipped empty rows do not shift the numbers after
    // them.
    for (int index = 1; index < sheet.rowCount(); ++index)
        readCustomerRow(sheet.rows()[index], index + 1, sheetIndex, regions, result);
}

}  // namespace tarvo::bulkupload
