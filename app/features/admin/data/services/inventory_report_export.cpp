/*
 * Exports a warehouse report by pairing labels with JSON keys and value kinds, then letting shared
 * helpers read the report and fill a workbook or a printable document. Totals come from sections
 * of the report, and the merchant, product and low-stock tables come from its lists. Merchant
 * columns are shared with varying headers, while figures and low-stock columns have a separate
 * version for each output. The product list goes to the workbook only. The day names the file and
 * titles the document but filters nothing.
 */
#include "features/admin/data/services/inventory_report_export.h"

#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_pdf_frame.h"
#include "features/admin/data/services/report_table_columns.h"

namespace tarvo {

namespace {

using Kind = ReportColumnKind;

// Nine figures are read from "summary" and the last three from "order_stats", so a figure must
// name the section it sits in as well as its key. The list is built once, on the first call, and
// the returned reference stays valid for the rest of the program.
const std::vector<ReportFigure>& inventorySheetFigures() {
    static const std::vector<ReportFigure> figures{
        {u"إجمالي المنتجات"_s, "summary", "total_products", Kind::count},
        {u"التجار المخزنين"_s, "summary", "total_merchants", Kind::count},
        {u"الرصيد الفعلي"_s, "summary", "total_quantity_on_hand", Kind::count},
        {u"المتاح"_s, "summary", "total_quantity_available", Kind::count},
        {u"المحجوز"_s, "summary", "total_quantity_allocated", Kind::count},
        {u"مخزون منخفض"_s, "summary", "low_stock_count", Kind::count},
        {u"نفد المخزون"_s, "summary", "out_of_stock_count", Kind::count},
        {u"توريد منتظر"_s, "summary", "pending_inbound", Kind::count},
        {u"طلبات بتتجهز"_s, "summary", "pending_orders", Kind::count},
        {u"طلبات اليوم"_s, "order_stats", "today_orders", Kind::count},
        {u"طلبات الأسبوع"_s, "order_stats", "this_week_orders", Kind::count},
        {u"طلبات الشهر"_s, "order_stats", "this_month_orders", Kind::count},
    };
    return figures;
}

// Half of the sheet's figures: the allocated quantity, the pending inbound and orders, and the
// three order counts are left out. Nothing is read from "order_stats" here.
const std::vector<ReportFigure>& inventoryDocumentFigures() {
    static const std::vector<ReportFigure> figures{
        {u"إجمالي المنتجات"_s, "summary", "total_products", Kind::count},
        {u"التجار المخزنين"_s, "summary", "total_merchants", Kind::count},
        {u"الرصيد الفعلي"_s, "summary", "total_quantity_on_hand", Kind::count},
        {u"المتاح"_s, "summary", "total_quantity_available", Kind::count},
        {u"مخزون منخفض"_s, "summary", "low_stock_count", Kind::count},
        {u"نفد المخزون"_s, "summary", "out_of_stock_count", Kind::count},
    };
    return figures;
}

// The shipped header is the first parameter although its column comes last, and the products
// header is the second although its column comes second in the table too. Both are QString, so a
// swapped call would compile and mislabel two columns.
std::vector<ReportColumn> inventoryMerchantColumns(const QString& shippedHeader, const QString& productsHeader) {
    return {{u"التاجر"_s, "merchant_name", Kind::name},
            {productsHeader, "product_count", Kind::count},
            {u"الرصيد"_s, "total_on_hand", Kind::count},
            {u"المتاح"_s, "total_available", Kind::count},
            {shippedHeader, "shipped_orders", Kind::count}};
}

// The bin location is read as a name like the other texts, so a product without one shows "-".
const std::vector<ReportColumn>& inventoryProductColumns() {
    static const std::vector<ReportColumn> columns{
        {u"المنتج"_s, "product_name", Kind::name}, {u"SKU"_s, "sku", Kind::name},
        {u"التاجر"_s, "merchant_name", Kind::name}, {u"الموقع"_s, "bin_location", Kind::name},
        {u"الرصيد"_s, "on_hand", Kind::count},      {u"محجوز"_s, "allocated", Kind::count},
        {u"متاح"_s, "available", Kind::count}};
    return columns;
}

// The product columns without the allocated quantity; on hand and available remain so the two can
// be compared.
const std::vector<ReportColumn>& inventoryLowStockSheetColumns() {
    static const std::vector<ReportColumn> columns{
        {u"المنتج"_s, "product_name", Kind::name}, {u"SKU"_s, "sku", Kind::name},
        {u"التاجر"_s, "merchant_name", Kind::name}, {u"الموقع"_s, "bin_location", Kind::name},
        {u"الرصيد"_s, "on_hand", Kind::count},      {u"المتاح"_s, "available", Kind::count}};
    return columns;
}

// Leaves out the bin location as well, giving five columns against the sheet's six.
const std::vector<ReportColumn>& inventoryLowStockDocumentColumns() {
    static const std::vector<ReportColumn> columns{
        {u"المنتج"_s, "product_name", Kind::name}, {u"SKU"_s, "sku", Kind::name},
        {u"التاجر"_s, "merchant_name", Kind::name}, {u"الرصيد"_s, "on_hand", Kind::count},
        {u"المتاح"_s, "available", Kind::count}};
    return columns;
}

// Turns an absent or wrongly typed member into an empty list, so the callers need no check before
// they build a table.
QList<Json> inventoryList(const Json& report, const char* key) { return reportList(reportField(report, key)); }

}  // namespace

// Takes the day as given, unlike the staff report, which moves to the first of the month. An
// invalid day leaves that part of the name empty.
QString inventoryReportFileName(const QDate& day, const QString& extension) {
    return u"tarvo-inventory-report-"_s + day.toString(u"yyyy-MM-dd"_s) + u'.' + extension;
}

Workbook inventoryReportWorkbook(const Json& report) {
    Workbook workbook;
    // Takes no day, so the sheets themselves do not show which day the stock figures belong to.
    appendFigureSheet(workbook, staffAndStockFirstSheet, report, inventorySheetFigures());
    appendReportSheet(workbook, u"التجار"_s, inventoryMerchantColumns(u"طلبات مشحونة"_s, u"عدد المنتجات"_s),
                      inventoryList(report, "by_merchant"));
    appendReportSheet(workbook, u"المنتجات"_s, inventoryProductColumns(), inventoryList(report, "top_products"));
    // The sheet name uses an underscore where the document's subtitle for the same list is written
    // with spaces; the two texts are independent.
    appendReportSheet(workbook, u"مخزون_منخفض"_s, inventoryLowStockSheetColumns(), inventoryList(report, "low_stock"));
    return workbook;
}

// The day should be the one the report was fetched for, because it is printed in the title without
// being compared with the data.
pdf::PdfDocument createInventoryReportDocument(const Json& report, const QDate& day, const pdf::PdfFonts& fonts) {
    ReportPdf page(fonts);
    page.title(u"تقرير المخزون والتخزين - "_s + day.toString(u"yyyy-MM-dd"_s));
    page.table(figureDocumentRows(report, inventoryDocumentFigures()));
    page.space();
    page.subtitle(u"المخزون حسب التاجر"_s);
    // All merchants received are passed on; unlike the daily report's courier table, no row limit
    // is applied here, so the table grows with the list.
    page.table(reportDocumentRows(inventoryMerchantColumns(u"مشحون"_s, u"المنتجات"_s), inventoryList(report, "by_merchant")));
    page.space();
    page.subtitle(u"منتجات منخفضة المخزون"_s);
    // Reads the same "low_stock" list as the workbook, so both outputs cover the same products and
    // differ only in columns.
    page.table(reportDocumentRows(inventoryLowStockDocumentColumns(), inventoryList(report, "low_stock")));
    return page.document();
}

}  // namespace tarvo
