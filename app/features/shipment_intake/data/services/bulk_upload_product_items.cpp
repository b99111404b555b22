/*
 * Joins product lines to shipments that have already been parsed into a result. The products sheet
 * is found by its name and the shipments are indexed by waybill; each product row that is not
 * blank then either becomes an item on its shipment or is reported and left out, and piece counts
 * are raised at the end. The index holds positions in result.rows, so rows must not be added,
 * removed or reordered while items are being attached.
 */
#include "features/shipment_intake/data/services/bulk_upload_product_items.h"

#include "core/localization/app_localization_context.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/spreadsheets/workbook.h"
#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"
#include "features/shipment_intake/data/services/bulk_upload_row_checks.h"
#include "features/shipment_intake/data/services/bulk_upload_text_forms.h"

#include <QtCore/QHash>

namespace tarvo::bulkupload {

namespace {

// Names are compared after normalizeHeader, so a name added here must be written in its normalised
// form. The first matching sheet wins, and -1 means that there is none.
int productsSheetIndex(const Workbook& workbook) {
    int index = 0;
    for (const Sheet& sheet : workbook.sheets()) {
        const QString name = normalizeHeader(sheet.name());
        if (name == u"المنتجات" || name == u"products" || name == u"items") return index;
        ++index;
    }
    return -1;
}

// Besides building the index, this gives every row with a waybill an empty "_items" array for
// attachProductItems to append to. When two rows share a waybill, insert replaces the earlier
// position, so the items go to the later row.
QHash<QString, qsizetype> rowsByWaybill(BulkUploadParseResult& result) {
    QHash<QString, qsizetype> index;
    for (qsizetype position = 0; position < result.rows.size(); ++position) {
        Json& row = result.rows[position];
        const auto waybill = row.find("tracking_number");
        if (waybill == row.end() || waybill->is_null()) continue;
        const QString number = jsonText(*waybill).trimmed();
        if (number.isEmpty()) continue;
        index.insert(number, position);
        row["_items"] = Json::array();
    }
    return index;
}

// Counts only go up: a row of 2 pieces with items of 2 and 3 becomes 5, while a row of 8 pieces
// stays at 8. A missing or non-integer count is taken as 1, and a row without items is left alone.
void raisePieceCounts(BulkUploadParseResult& result) {
    for (Json& row : result.rows) {
        const auto items = row.find("_items");
        if (items == row.end() || items->empty()) continue;
        qint64 total = 0;
        for (const Json& item : *items) total += item.value("quantity", qint64(1));
        const auto count = row.find("original_item_count");
        const qint64 pieces = count != row.end() && count->is_number_integer() ? count->get<qint64>() : 1;
        if (pieces < total) row["original_item_count"] = total;
    }
}

}  // namespace

void attachProductItems(const Workbook& workbook, BulkUploadParseResult& result) {
    const int sheetIndex = productsSheetIndex(workbook);
    if (sheetIndex < 0) return;
    const Sheet& sheet = workbook.sheets()[sheetIndex];
    // A sheet with nothing below its header stops here, before rowsByWaybill adds any "_items"
    // arrays.
    if (sheet.rowCount() < 2) return;
    const QHash<QString, qsizetype> shipments = rowsByWaybill(result);
    const auto issue = [&](qint64 n, const char* field, const QString& severity, const QString& ar, const QString& en,
                           const QString& waybill) {
        result.issues.append({n, severity, QString::fromLatin1(field), trText(ar, en),
                              waybill.isEmpty() ? std::nullopt : std::optional(waybill), sheetIndex});
    };
    for (int index = 1; index < sheet.rowCount(); ++index) {
        const SheetRow& cells = sheet.rows()[index];
        // Issues carry the row number a spreadsheet shows: index 1, the first row under the
        // header, is row 2.
        const qint64 n = index + 1;
        const QString waybill = normalizeTrackingNumber(cellAt(cells, 0));
        const QString code = cellAt(cells, 1);
        const qint64 quantity = parseCount(cellAt(cells, 2));
        const double price = parseMoney(cellAt(cells, 3));
        // A row counts as blank only when all four cells yield nothing; a lone price still goes on
        // to the missing waybill error.
        if (waybill.isEmpty() && code.isEmpty() && quantity == 0 && price == 0) continue;
        if (waybill.isEmpty()) {
            issue(n, "product_awb", u"error"_s, u"صف منتج بدون رقم شحنة"_s,
                  u"Product row is missing a waybill number"_s, {});
            continue;
        }
        const auto shipment = shipments.constFind(waybill);
        if (shipment == shipments.cend()) {
            issue(n, "product_awb", u"error"_s, u"منتج مربوط ببوليصة غير موجودة في ورقة الشحنات"_s,
                  u"Product references a waybill not found in the shipments sheet"_s, waybill);
            continue;
        }
        if (code.isEmpty())
            issue(n, "product_code", u"warning"_s, u"كود المنتج ناقص، هنكتب وصف عام"_s,
                  u"Product code is missing; a generic description will be used"_s, waybill);
        // This error does not drop the item: it is still attached below with a quantity of 1, so
        // that every item adds at least one piece.
        if (quantity < 1)
            issue(n, "product_quantity", u"error"_s, u"كمية المنتج لازم تكون أكبر من صفر"_s,
                  u"Product quantity must be greater than zero"_s, waybill);
        for (const auto& [field, text, whole] : {std::tuple{u"product_quantity"_s, cellAt(cells, 2), true},
                                                 std::tuple{u"product_price"_s, cellAt(cells, 3), false}})
            if (readsAsAnotherNumber(text, whole))
                result.issues.append(unreadableNumberIssue(n, field, text, waybill, sheetIndex));
        Json item = Json::object();
        item["product_code"] = code.isEmpty() ? Json(nullptr) : Json(code);
        item["description"] = code.isEmpty() ? trText(u"منتج بدون كود"_s, u"Uncoded Product"_s) : code;
        item["quantity"] = std::max<qint64>(quantity, 1);
        item["price"] = price;
        result.rows[*shipment]["_items"].push_back(std::move(item));
    }
    // Runs after the loop because a shipment's total needs all its items, which may be scattered
    // over the sheet.
    raisePieceCounts(result);
}

}  // namespace tarvo::bulkupload
