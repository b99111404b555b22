/*
 * Turns a shipment sheet with free column order into row records and issues. The header row is
 * resolved once into GenericColumns, then every later non-empty row passes through readGenericRow,
 * which reads its cells by those column numbers, fills gaps from related cells, runs the shared
 * checks and appends one record to the result. Issues do not stop a row: its record is added
 * beside them, so a row can have both. The title lists for name, phone and address serve both the
 * test that recognises such a sheet and the column search, so a change to one of them affects
 * both.
 */
#include "features/shipment_intake/data/services/bulk_upload_generic_sheet.h"

#include "core/localization/app_localization_context.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_header_matching.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

namespace tarvo::bulkupload {

namespace {

// The bare "name" matches as a whole word inside longer titles, so it also catches titles not
// listed here, such as "full name".
const QStringList& genericNameAliases() {
    static const QStringList aliases{u"اسم العميل"_s,    u"اسم المرسل اليه"_s, u"المستلم"_s,   u"اسم المستلم"_s,
                                     u"customer name"_s, u"customer_name"_s,   u"consignee"_s, u"recipient"_s,
                                     u"receiver"_s,      u"client name"_s,     u"name"_s};
    return aliases;
}

// The bare "mobile" and "phone" also match titles such as "phone 2", which is why the search for
// the main phone column passes over words that mark a second or sender number.
const QStringList& genericPhoneAliases() {
    static const QStringList aliases{u"رقم الموبايل"_s,
                                     u"الموبايل"_s,
                                     u"رقم الهاتف"_s,
                                     u"الهاتف"_s,
                                     u"الجوال"_s,
                                     u"رقم الجوال"_s,
                                     u"customer phone"_s,
                                     u"customer_phone"_s,
                                     u"mobile number"_s,
                                     u"phone number"_s,
                                     u"mobile"_s,
                                     u"phone"_s,
                                     u"tel"_s};
    return aliases;
}

const QStringList& genericAddressAliases() {
    static const QStringList aliases{u"العنوان"_s,          u"عنوان العميل"_s,     u"عنوان المستلم"_s,
                                     u"customer address"_s, u"customer_address"_s, u"delivery address"_s,
                                     u"street address"_s,   u"address"_s};
    return aliases;
}

// The column of every field, found once per sheet; -1 where the sheet has none.
struct GenericColumns {
    // Name, phone and address are never -1, because they fall back to fixed positions. The others
    // may be -1, and the row reader has to cope with that.
    int name, phone, secondPhone, address, city, area, service, partial, request, collection;
    int latitude, longitude, weight, pieces, contents, notes, reference, openParcel, fragile, waybill, cod;

    // Fields are resolved independently, so two of them may end up on the same column.
    explicit GenericColumns(const QStringList& h) {
        const QStringList sender{u"راسل"_s, u"sender"_s};
        // Needed even for a sheet that passed looksLikeGenericShipmentSheet: that test has no
        // excluded words, while the searches below do, so a title can satisfy the test and still
        // be passed over here.
        const auto orDefault = [](int column, int fallback) { return column >= 0 ? column : fallback; };
        name = orDefault(resolveColumn(h, genericNameAliases()), 0);
        // The excluded words keep a secondary or sender number from being taken as the customer's.
        // With the headers "phone 2" and "phone", column 0 is passed over and column 1 is chosen.
        phone = orDefault(resolveColumn(h, genericPhoneAliases(),
                                        {u"phone 2"_s, u"phone2"_s, u"mobile 2"_s, u"secondary"_s, u"second"_s,
                                         u"alt"_s, u"راسل"_s, u"sender"_s, u"بديل"_s, u"اضافي"_s, u"ثاني"_s}),
                          1);
        secondPhone = resolveColumn(h, {u"موبايل 2"_s, u"رقم موبايل 2"_s, u"هاتف بديل"_s, u"رقم اضافي"_s,
                                        u"الهاتف الثاني"_s, u"phone 2"_s, u"phone2"_s, u"secondary phone"_s,
                                        u"second phone"_s, u"alt phone"_s, u"alternative phone"_s, u"mobile 2"_s});
        address = orDefault(resolveColumn(h, genericAddressAliases() + QStringList{u"العنوان بالتفصيل"_s}, sender), 2);
        // Code columns are passed over because their cells hold a code where the city's name is
        // wanted: "city code" contains the alias "city" but is not taken.
        city = resolveColumn(h,
                             {u"المحافظة"_s, u"المدينة / المنطقة"_s, u"المدينة"_s, u"الاقليم"_s, u"city / region"_s,
                              u"governorate"_s, u"city"_s, u"region"_s, u"province"_s, u"state"_s},
                             {u"كود"_s, u"code"_s, u"راسل"_s, u"sender"_s});
        // Unlike the city, an area may come from a code column, as the zone titles show, so only
        // sender titles are excluded. The short Arabic title for area is also part of the combined
        // city and area title, so one such column can serve both fields.
        area = resolveColumn(h,
                             {u"المنطقة"_s, u"الحي"_s, u"المركز / المنطقة"_s, u"الحي / المنطقة"_s, u"المركز"_s,
                              u"كود المنطقة"_s, u"اسم المنطقه"_s, u"area / zone"_s, u"area / district"_s, u"zone id"_s,
                              u"zone_id"_s, u"zone"_s, u"area"_s, u"district"_s, u"neighborhood"_s},
                             sender);
        service = resolveColumn(h, {u"الخدمة"_s, u"نوع الخدمة"_s, u"service type"_s, u"service_type"_s, u"service"_s});
        partial = resolveColumn(h, {u"تسليم جزئي"_s, u"partial delivery"_s, u"allow partial"_s, u"partial"_s});
        request = resolveColumn(h, {u"نوع الطلب"_s, u"request type"_s, u"request_type"_s});
        collection =
            resolveColumn(h, {u"نوع التحصيل"_s, u"collection type"_s, u"collection_type"_s, u"payment type"_s});
        latitude = resolveColumn(h, {u"خط العرض"_s, u"latitude"_s, u"lat"_s});
        longitude = resolveColumn(h, {u"خط الطول"_s, u"longitude"_s, u"lng"_s, u"lon"_s});
        weight = resolveColumn(h, {u"الوزن"_s, u"weight kg"_s, u"weight (kg)"_s, u"weight"_s});
        pieces = resolveColumn(h, {u"عدد القطع"_s, u"القطع"_s, u"الكمية"_s, u"عدد المنتجات"_s, u"العدد"_s, u"pieces"_s,
                                   u"quantity"_s, u"qty"_s, u"items"_s, u"item count"_s, u"parcel count"_s});
        contents = resolveColumn(
            h, {u"وصف الطرد"_s, u"المحتوى"_s, u"محتوى الشحنة"_s, u"الوصف"_s, u"محتوى"_s, u"content"_s, u"contents"_s,
                u"description"_s, u"item description"_s, u"package description"_s, u"goods description"_s});
        notes =
            resolveColumn(h, {u"ملاحظات"_s, u"ملاحظات التاجر"_s, u"notes"_s, u"note"_s, u"remarks"_s, u"comments"_s});
        reference = resolveColumn(h, {u"رقم المرجع"_s, u"مرجع"_s, u"رقم الطلب"_s, u"external reference"_s,
                                      u"order id"_s, u"order_id"_s, u"order number"_s, u"reference"_s, u"ref"_s});
        openParcel = resolveColumn(h, {u"فتح الطرد"_s, u"السماح بفتح الطرد"_s, u"مسموح الفتح"_s, u"allow open"_s,
                                       u"allow_open"_s, u"open package"_s, u"open parcel"_s});
        fragile = resolveColumn(h, {u"قابل للكسر"_s, u"حساس"_s, u"fragile"_s});
        waybill = resolveColumn(h, {u"رقم البوليصة"_s, u"رقم الشحنة"_s, u"بوليصة"_s, u"tracking number"_s,
                                    u"tracking_number"_s, u"tracking no"_s, u"waybill"_s, u"awb"_s});
        // The Arabic title for price type contains the alias for price, so without the exclusion a
        // column of price codes could be read as the amount.
        cod = resolveColumn(
            h,
            {u"قيمة التحصيل"_s, u"التحصيل"_s, u"المبلغ المطلوب"_s, u"اجمالي المبلغ"_s, u"المبلغ"_s, u"السعر"_s,
             u"cod amount"_s, u"cod_amount"_s, u"amount to collect"_s, u"total amount"_s, u"cod"_s, u"amount"_s},
            {u"code"_s, u"كود"_s, u"نوع السعر"_s, u"price type"_s});
    }
};

// Falls back to COLC for a missing column, an empty cell or a code outside the four known ones, so
// callers always get one of the four.
QString genericCollectionType(int column, const QString& cell) {
    static const QStringList known{u"COLC"_s, u"PAID"_s, u"CRDT"_s, u"CASH"_s};
    if (column < 0) return u"COLC"_s;
    const QString code = normalizeCode(cell);
    return known.contains(code) ? code : u"COLC"_s;
}

// Reads one row in a fixed order: identify it, resolve the values that stand in for one another,
// check them, then build the record. n is the row number shown in issues and stored in the record.
void readGenericRow(const SheetRow& cells, qint64 n, const GenericColumns& c, int sheetIndex,
                    const KnownRegions& regions, BulkUploadParseResult& result) {
    const auto cell = [&cells](int column) { return cellAt(cells, column); };
    const QString phoneCell = cell(c.phone);
    const QString secondPhone = cell(c.secondPhone);
    // The second phone stands in when the main cell is empty, so a row with only a second number
    // still has a phone to check and record.
    const QString phone = phoneCell.isEmpty() ? secondPhone : phoneCell;
    const QString name = cell(c.name);
    // Leaves before any check, so a row with other cells filled but neither name nor phone yields
    // no record and no issue.
    if (name.isEmpty() && phone.isEmpty()) return;

    const QString address = cell(c.address);
    const QString cityCell = cell(c.city);
    const QString areaCell = cell(c.area);
    // A sheet with only one of the two columns uses it for both: with no city column and an area
    // cell "Maadi", city and area both become "Maadi". When both columns exist, an empty cell
    // stays empty, so that the checks see the gap.
    const QString city = c.city < 0 && !areaCell.isEmpty() ? areaCell : cityCell;
    const QString area = c.area < 0 && !cityCell.isEmpty() ? cityCell : areaCell;
    const QString requestCode = normalizeCode(cell(c.request));
    // The row is not dropped here; reading goes on so that its other issues are reported in the
    // same pass.
    if (requestCode == u"PTP")
        result.issues.append(
            {n, u"error"_s, u"request_type"_s,
             trText(u"الاستبدال مش متاح في النسخة دي."_s, u"Exchange shipments are not available in this version."_s),
             std::nullopt, sheetIndex});
    const QString collection = genericCollectionType(c.collection, cell(c.collection));
    // The limits are the largest absolute degrees of latitude and longitude. A coordinate without
    // a value is left out of the record further down.
    const auto latitude = parseCoordinate(cell(c.latitude), 90);
    const auto longitude = parseCoordinate(cell(c.longitude), 180);
    const double weight = parseMoney(cell(c.weight));
    const QString piecesCell = cell(c.pieces);
    const qint64 pieces = parseCount(piecesCell);
    // Partial delivery can be asked for by its own column or by the request code PDP; either is
    // enough.
    const bool partial = isTruthy(cell(c.partial)) || requestCode == u"PDP";
    const QString contents = cell(c.contents);
    const QString reference = cell(c.reference);
    const QString waybill = normalizeTrackingNumber(cell(c.waybill));
    // Takes the text of the pieces and collection cells, not just parsed numbers, because parsing
    // loses what was actually written.
    checkRowNumbers({.piecesCell = piecesCell, .pieces = pieces, .partial = partial, .codCell = cell(c.cod)}, n,
                    waybill, sheetIndex, result.issues);
    const double cod = parseMoney(cell(c.cod));

    // The order of this list is the order in which the parts are handed to buildAdminNotes, with
    // the merchant's own note first.
    QStringList notes{cell(c.notes)};
    if (!contents.isEmpty()) notes << noteLine(trText(u"محتوى الشحنة"_s, u"Contents"_s), contents);
    // A count of one or less adds no note; three pieces add a line with 3.
    if (pieces > 1) notes << noteLine(trText(u"عدد القطع"_s, u"Pieces"_s), QString::number(pieces));
    notes << noteLine(trText(u"رقم المرجع"_s, u"Reference"_s), reference);
    // With an empty main cell the second number has already become the phone, so a note calling it
    // secondary would be misleading.
    if (!phoneCell.isEmpty() && !secondPhone.isEmpty())
        notes << noteLine(trText(u"هاتف بديل"_s, u"Secondary Phone"_s), secondPhone);
    if (isTruthy(cell(c.fragile))) notes << trText(u"قابل للكسر"_s, u"Fragile"_s);

    validateCoreShipmentFields({.name = name,
                                .phone = phone,
                                .address = address,
                                .city = city,
                                .area = area,
                                .collectionCode = collection,
                                .codAmount = cod,
                                .pieces = pieces,
                                .rowNumber = n,
                                .waybill = waybill,
                                .sheet = sheetIndex},
                               regions, result.issues);

    Json row = Json::object();
    row["_row_number"] = n;
    row["customer_name"] = name;
    row["customer_phone"] = phone;
    if (!secondPhone.isEmpty()) row["customer_phone_2"] = secondPhone;
    row["customer_address"] = address;
    row["city"] = city;
    row["customer_area"] = area;
    if (!area.isEmpty()) row["zone_id"] = area;
    // Keeps the amount as parsed, whatever the collection code; only the next field depends on
    // that code.
    row["goods_value"] = cod;
    row["amount_to_collect"] = amountToCollect(collection, cod);
    row["weight"] = recordWeight(weight);
    row["original_item_count"] = recordPieceCount(pieces, partial);
    row["service_type"] = normalizeServiceType(cell(c.service));
    // Fixed for every row of this kind of sheet. A PDP code from the sheet survives only as
    // allow_partial_delivery.
    row["request_type"] = "FDP";
    row["price_type"] = "INCLD";
    row["collection_type"] = collection;
    row["shipping_payer"] = "merchant";
    row["open_package_allowed"] = isTruthy(cell(c.openParcel));
    // Optional fields are left out when empty instead of being stored blank, so readers of the
    // record must expect the key to be absent.
    if (!reference.isEmpty()) row["external_reference"] = reference;
    if (latitude) row["customer_latitude"] = *latitude;
    if (longitude) row["customer_longitude"] = *longitude;
    row["admin_notes"] = buildAdminNotes(notes);
    row["allow_partial_delivery"] = partial;
    if (!waybill.isEmpty()) row["tracking_number"] = waybill;
    result.addRow(std::move(row), sheetIndex);
}

}  // namespace

// All three titles must be present, though one header may satisfy more than one of the lists.
bool looksLikeGenericShipmentSheet(const QStringList& headers) {
    return hasAnyHeader(headers, genericNameAliases()) && hasAnyHeader(headers, genericPhoneAliases()) &&
           hasAnyHeader(headers, genericAddressAliases());
}

void parseGenericShipmentSheet(const Sheet& sheet, int sheetIndex, const KnownRegions& regions,
                               BulkUploadParseResult& result) {
    // The sheet must have at least one row, since the first is read as the header without a check.
    const GenericColumns columns(rowTexts(sheet.rows().first()));
    for (int index = 1; index < sheet.rowCount(); ++index) {
        const SheetRow& cells = sheet.rows()[index];
        // Adding one turns the zero-based index into a count from one that includes the header:
        // the first data row, index 1, is reported as row 2.
        if (!cells.isEmpty()) readGenericRow(cells, index + 1, columns, sheetIndex, regions, result);
    }
}

}  // namespace tarvo::bulkupload
