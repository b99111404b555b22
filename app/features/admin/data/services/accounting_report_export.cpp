/*
 * Builds the accounting report as a workbook or as a printable document, from one report JSON and
 * a date range. Both are driven by tables: a column names its header, its JSON key and a CellKind,
 * and the builders loop over them. cellOf turns a field into a typed cell for the workbook; textOf
 * reuses it for the document but formats amounts as money. The column tables of the two forms are
 * separate, so a change in one does not reach the other. The summary items are shared, and the
 * document only reorders them.
 */
#include "features/admin/data/services/accounting_report_export.h"

#include "core/network/laravel/laravel_json_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_pdf_frame.h"

#include <vector>

namespace tarvo {

namespace {

// The limits in this note are plain text. accountingReportsWorkbook writes each row that
// accountingSection gives it and cuts nothing itself, so a change of the limits has to be made
// here by hand too.
const QString basisNote =
    u"الفترة بالتوقيت المحلي للشركة؛ الأرصدة الحالية لحظة التقرير؛ التفاصيل حتى 150 صفا و100 مجموعة؛ الملخص كامل. "
    u"COD ناقص الرسوم مشتق وليس مستحق فواتير. الملخص اليومي محسوب غير مجمد."_s;

// The document's row limit is typed out here, while the cut itself uses accountingDocumentRows;
// whoever changes that constant has to change this text as well.
const QString documentNote =
    u"الفترة بالتوقيت المحلي للشركة. الأرصدة الحالية لحظة إصدار التقرير. تفاصيل PDF أول 30 صفا بكل قسم، وExcel حتى "
    u"150 صفا و100 مجموعة نشاط؛ الملخص كامل. COD ناقص الرسوم قيمة مشتقة وليست مستحق الفواتير. الملخص اليومي محسوب "
    u"وليس إقفالا مجمدا."_s;

// Picks how cellOf reads a field. amount is handled a second time in textOf, so a new kind needs a
// case in the first and perhaps one in the second.
enum class CellKind { text, count, amount, day, overLimit };

// The tables fill this struct by position, so reordering its fields would break them. The pointers
// refer to string literals, which live as long as the program.
struct ExportColumn {
    QString header;
    const char* key;
    CellKind kind;
    // Null means that key alone is read; otherwise both keys go to reportFieldOr, as with
    // shipping_activity and shipping_revenue.
    const char* olderKey = nullptr;
};

struct ExportSection {
    QString sheet;
    QString title;  // in the document
    const char* key;
    // The older name of the list itself, separate from the older keys of its columns:
    // profit_by_merchant for shipping_activity_by_merchant, null where the list has one name.
    const char* olderKey;
    std::vector<ExportColumn> columns;
};

// The three activity sheets differ only in what they group by, so just the first column's header
// and key are passed in.
std::vector<ExportColumn> activityColumns(const QString& labelHeader, const char* labelKey) {
    return {{labelHeader, labelKey, CellKind::text},
            {u"عدد الشحنات"_s, "shipments_count", CellKind::count},
            {u"نشاط الشحن"_s, "shipping_activity", CellKind::amount, "shipping_revenue"},
            {u"عمولة مندوب"_s, "courier_commission", CellKind::amount},
            {u"عمولة مبيعات"_s, "sales_commission", CellKind::amount},
            {u"مساهمة تشغيلية"_s, "operational_contribution", CellKind::amount, "gross_profit"}};
}

// The seven data sheets, in workbook order.
const std::vector<ExportSection>& sections() {
    static const std::vector<ExportSection> all{
        {u"merchant_statement"_s,
         u"كشف التجار"_s,
         "merchant_statements",
         nullptr,
         {{u"التاجر"_s, "merchant_name", CellKind::text},
          {u"الهاتف"_s, "phone", CellKind::text},
          {u"المدينة"_s, "city", CellKind::text},
          {u"الشحنات"_s, "total_shipments", CellKind::count},
          {u"تم التسليم"_s, "delivered_shipments", CellKind::count},
          {u"مرتجع"_s, "returned_shipments", CellKind::count},
          {u"COD"_s, "delivered_cod", CellKind::amount},
          {u"مصروف الشحن"_s, "shipping_fees", CellKind::amount},
          {u"COD - رسوم محققة"_s, "net_payout", CellKind::amount},
          {u"رصيد المحفظة الحالي"_s, "open_balance", CellKind::amount}}},
        {u"courier_statement"_s,
         u"كشف المناديب"_s,
         "courier_statements",
         nullptr,
         {{u"المندوب"_s, "courier_name", CellKind::text},
          {u"الهاتف"_s, "phone", CellKind::text},
          {u"المدينة"_s, "city", CellKind::text},
          {u"المسند"_s, "assigned_shipments", CellKind::count},
          {u"تم التسليم"_s, "delivered_shipments", CellKind::count},
          {u"مرتجع"_s, "returned_shipments", CellKind::count},
          {u"محصل"_s, "cash_collected", CellKind::amount},
          {u"مسوى"_s, "cash_settled", CellKind::amount},
          {u"عمولة"_s, "courier_commission", CellKind::amount},
          {u"العهدة"_s, "cash_in_hand", CellKind::amount},
          {u"الحد"_s, "cash_limit", CellKind::amount},
          {u"تجاوز الحد"_s, "over_limit", CellKind::overLimit}}},
        {u"sales_commissions"_s,
         u"عمولات المبيعات"_s,
         "sales_commissions",
         nullptr,
         {{u"مسؤول المبيعات"_s, "sales_agent_name", CellKind::text},
          {u"عدد الحركات"_s, "entries_count", CellKind::count},
          {u"مستني المراجعة"_s, "pending_count", CellKind::count},
          {u"معتمد"_s, "approved_count", CellKind::count},
          {u"مدفوع"_s, "paid_count", CellKind::count},
          {u"أساس الحساب"_s, "commission_base", CellKind::amount},
          {u"إجمالي العمولة"_s, "total_commission", CellKind::amount},
          {u"مفتوح"_s, "open_commission", CellKind::amount},
          {u"مدفوع قيمة"_s, "paid_commission", CellKind::amount}}},
        {u"shipping_activity_by_merchant"_s, u"النشاط التشغيلي حسب التاجر"_s, "shipping_activity_by_merchant",
         "profit_by_merchant", activityColumns(u"التاجر"_s, "merchant_name")},
        {u"shipping_activity_by_area"_s, u"النشاط التشغيلي حسب المنطقة"_s, "shipping_activity_by_area",
         "profit_by_area", activityColumns(u"المنطقة"_s, "area_name")},
        {u"shipping_activity_by_courier"_s, u"النشاط التشغيلي حسب المندوب"_s, "shipping_activity_by_courier",
         "profit_by_courier", activityColumns(u"المندوب"_s, "courier_name")},
        {u"daily_closing"_s,
         u"ملخص يومي محسوب للفترة"_s,
         "daily_closing",
         nullptr,
         {{u"اليوم"_s, "day", CellKind::day},
          {u"شحنات"_s, "shipments_count", CellKind::count},
          {u"تم التسليم"_s, "delivered_shipments", CellKind::count},
          {u"مرتجع"_s, "returned_shipments", CellKind::count},
          {u"COD"_s, "delivered_cod", CellKind::amount},
          {u"إيراد الشحن"_s, "shipping_revenue", CellKind::amount},
          {u"عمولة مندوب"_s, "courier_commission", CellKind::amount},
          {u"عمولة مبيعات"_s, "sales_commission", CellKind::amount},
          {u"محصل"_s, "cash_collected", CellKind::amount},
          {u"مسوى"_s, "cash_settled", CellKind::amount},
          {u"صرف تجار"_s, "merchant_payouts", CellKind::amount},
          {u"صافي"_s, "gross_profit", CellKind::amount}}},
    };
    return all;
}

// The summary's rows after the period and the basis: label, key, and whether it counts.
struct ExportSummaryItem {
    QString label;
    const char* key;
    // True reads the figure with reportInt, false with reportNum; in the document, false also
    // brings money formatting.
    bool count;
};
const std::vector<ExportSummaryItem>& summaryItems() {
    // The first two entries have to stay the cash figures: documentSummaryItems moves them by
    // position, not by key.
    static const std::vector<ExportSummaryItem> items{
        {u"كاش محصل"_s, "courier_cash_collected", false},
        {u"كاش مسوى"_s, "courier_cash_settled", false},
        {u"إجمالي الشحنات"_s, "total_shipments", true},
        {u"تم التسليم"_s, "delivered_shipments", true},
        {u"مرتجعات"_s, "returned_shipments", true},
        {u"COD الشحنات المسلمة"_s, "delivered_cod", false},
        {u"إيراد الشحن"_s, "shipping_revenue", false},
        {u"عمولة مناديب"_s, "courier_commission", false},
        {u"عمولة مبيعات"_s, "sales_commission", false},
        {u"ربح قبل مصروفات التشغيل"_s, "gross_profit", false},
        {u"مصروفات تشغيل"_s, "operating_expenses", false},
        {u"صافي الربح بعد المصروفات"_s, "net_profit", false},
        {u"مستحق فواتير التجار الحالي"_s, "merchant_dues_open", false},
        {u"عهدة مناديب مفتوحة"_s, "courier_cash_open", false},
    };
    return items;
}

// The document's summary, in its order.
const std::vector<ExportSummaryItem>& documentSummaryItems() {
    static const std::vector<ExportSummaryItem> items = [] {
        // Starts from the third entry, so the two cash figures are left out for now and 14 items
        // become 12.
        std::vector<ExportSummaryItem> all(summaryItems().begin() + 2, summaryItems().end());
        // Index 4 lies behind total, delivered, returned and COD, so the cash figures land at 4
        // and 5 and shipping_revenue moves to 6. The range comes from summaryItems() and not from
        // all, because insert must not be given iterators into its own vector.
        all.insert(all.begin() + 4, summaryItems().begin(), summaryItems().begin() + 2);  // after "COD"
        return all;
    }();
    return items;
}

// A section of the document: its heading, its list and columns, and whether only its first rows print.
struct DocumentSection {
    QString title;
    const char* key;
    const char* olderKey;
    // True for the three statement lists and the activity list; the daily summary sets it to false
    // and is passed on uncut.
    bool firstRowsOnly;
    std::vector<ExportColumn> columns;
};

const std::vector<DocumentSection>& documentSections() {
    // These tables have shorter headers and fewer columns than sections(), leaving out phone and
    // city for example. The keys have to match those of the sheets if both forms are to show the
    // same figures. Activity by area and by courier goes into the workbook only.
    static const std::vector<DocumentSection> all{
        {u"كشف التجار"_s,
         "merchant_statements",
         nullptr,
         true,
         {{u"التاجر"_s, "merchant_name", CellKind::text},
          {u"شحنات"_s, "total_shipments", CellKind::count},
          {u"تم"_s, "delivered_shipments", CellKind::count},
          {u"مرتجع"_s, "returned_shipments", CellKind::count},
          {u"COD"_s, "delivered_cod", CellKind::amount},
          {u"رسوم محققة"_s, "shipping_fees", CellKind::amount},
          {u"COD - رسوم"_s, "net_payout", CellKind::amount},
          {u"محفظة حالية"_s, "open_balance", CellKind::amount}}},
        {u"كشف المناديب"_s,
         "courier_statements",
         nullptr,
         true,
         {{u"المندوب"_s, "courier_name", CellKind::text},
          {u"مسند"_s, "assigned_shipments", CellKind::count},
          {u"تم"_s, "delivered_shipments", CellKind::count},
          {u"مرتجع"_s, "returned_shipments", CellKind::count},
          {u"محصل"_s, "cash_collected", CellKind::amount},
          {u"مسوى"_s, "cash_settled", CellKind::amount},
          {u"عمولة"_s, "courier_commission", CellKind::amount},
          {u"عهدة"_s, "cash_in_hand", CellKind::amount},
          {u"الحد"_s, "cash_limit", CellKind::amount}}},
        {u"عمولات المبيعات"_s,
         "sales_commissions",
         nullptr,
         true,
         {{u"مسؤول المبيعات"_s, "sales_agent_name", CellKind::text},
          {u"حركات"_s, "entries_count", CellKind::count},
          {u"أساس الحساب"_s, "commission_base", CellKind::amount},
          {u"إجمالي"_s, "total_commission", CellKind::amount},
          {u"مفتوح"_s, "open_commission", CellKind::amount},
          {u"مدفوع"_s, "paid_commission", CellKind::amount}}},
        {u"النشاط التشغيلي حسب التاجر"_s,
         "shipping_activity_by_merchant",
         "profit_by_merchant",
         true,
         {{u"التاجر"_s, "merchant_name", CellKind::text},
          {u"شحنات"_s, "shipments_count", CellKind::count},
          {u"نشاط الشحن"_s, "shipping_activity", CellKind::amount, "shipping_revenue"},
          {u"مندوب"_s, "courier_commission", CellKind::amount},
          {u"مبيعات"_s, "sales_commission", CellKind::amount},
          {u"مساهمة تشغيلية"_s, "operational_contribution", CellKind::amount, "gross_profit"}}},
        {u"ملخص يومي محسوب قبل مصروفات التشغيل"_s,
         "daily_closing",
         nullptr,
         false,
         {{u"اليوم"_s, "day", CellKind::day},
          {u"شحنات"_s, "shipments_count", CellKind::count},
          {u"تم"_s, "delivered_shipments", CellKind::count},
          {u"مرتجع"_s, "returned_shipments", CellKind::count},
          {u"COD"_s, "delivered_cod", CellKind::amount},
          {u"إيراد"_s, "shipping_revenue", CellKind::amount},
          {u"مندوب"_s, "courier_commission", CellKind::amount},
          {u"مبيعات"_s, "sales_commission", CellKind::amount},
          {u"ربح قبل المصروفات"_s, "gross_profit", CellKind::amount}}},
    };
    return all;
}

const Json* columnValue(const Json& row, const ExportColumn& column) {
    return column.olderKey ? reportFieldOr(row, column.key, column.olderKey) : reportField(row, column.key);
}

CellValue cellOf(const Json& row, const ExportColumn& column) {
    const Json* value = columnValue(row, column);
    switch (column.kind) {
    case CellKind::text:
        // The null test has to come before exportCell, which answers a missing value with an empty
        // string; here a missing name shows as "-" instead.
        return value && !value->is_null() ? exportCell(value) : CellValue(u"-"_s);
    case CellKind::count:
        return reportInt(value);
    case CellKind::amount:
        return reportNum(value);
    case CellKind::day:
        return reportDateText(value, u"yyyy-MM-dd"_s);
    case CellKind::overLimit:
        // Only a JSON true gives the yes text. A missing field, 1 or the string "true" gives the
        // no text, and the is_boolean test keeps get<bool>() from throwing on another type.
        return value && value->is_boolean() && value->get<bool>() ? u"نعم"_s : u"لا"_s;
    }
    // Each CellKind returns above. Since the switch has no default label, a compiler can warn when
    // a new kind is added without a case.
    return {};
}

// The document's text of a cell: amounts with two decimals and the currency.
QString textOf(const Json& row, const ExportColumn& column) {
    if (column.kind == CellKind::amount) return reportPdfMoney(reportNum(columnValue(row, column)));
    const CellValue cell = cellOf(row, column);
    if (const auto* text = std::get_if<QString>(&cell)) return *text;
    if (const auto* whole = std::get_if<qint64>(&cell)) return QString::number(*whole);
    // Amount columns have already returned, so this serves text fields that hold a fraction: 12.5
    // prints as "12.50".
    if (const auto* real = std::get_if<double>(&cell)) return QString::number(*real, 'f', 2);
    return {};
}

QList<Json> sectionRows(const Json& report, const ExportSection& section) {
    return accountingSection(report, section.key, section.olderKey);
}

}  // namespace

CellValue exportCell(const Json* value) {
    if (!value || value->is_null()) return QString();
    if (value->is_number_integer()) {
        // is_number_integer is also true for unsigned values, and one above INT64_MAX would turn
        // negative as a qint64. So 9223372036854775807 stays a number and 9223372036854775808
        // becomes text. The unsigned test comes first because a negative value read as quint64
        // would look huge.
        if (value->is_number_unsigned() && value->get<quint64>() > quint64(INT64_MAX)) return jsonText(*value);
        return value->get<qint64>();
    }
    if (value->is_number_float()) return value->get<double>();
    return jsonText(*value);
}

// Formats the day in the moment's own time zone without converting it, so the caller decides which
// local day is shown.
QString exportDay(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd"_s); }

QString accountingReportsFileName(const AccountingReportRange& range, const QString& extension) {
    // The dot is added here, so the extension is passed without one: "xlsx" ends the name in
    // ".xlsx".
    return u"tarvo-accounting-reports-"_s + exportDay(range.start) + u'-' + exportDay(range.end) + u'.' + extension;
}

Workbook accountingReportsWorkbook(const Json& report, const AccountingReportRange& range) {
    Workbook workbook;
    Sheet& summary = workbook.sheet(u"summary"_s);
    const Json figures = reportMap(reportField(report, "summary"));
    summary.appendRow({u"الفترة من"_s, exportDay(range.start)});
    summary.appendRow({u"الفترة إلى"_s, exportDay(range.end)});
    summary.appendRow({u"أساس التقرير"_s, basisNote});
    for (const ExportSummaryItem& item : summaryItems()) {
        const Json* value = reportField(figures, item.key);
        // Each branch is wrapped in CellValue before the conditional picks one. An integer and a
        // floating-point branch would otherwise be brought to a common type, and a count would no
        // longer be stored as a whole number.
        summary.appendRow({item.label, item.count ? CellValue(reportInt(value)) : CellValue(reportNum(value))});
    }
    for (const ExportSection& section : sections()) {
        // The summary sheet is complete before more sheets are added, and its reference is not
        // used again. Keep it so unless Workbook is known to keep such references valid.
        Sheet& sheet = workbook.sheet(section.sheet);
        QList<CellValue> header;
        for (const ExportColumn& column : section.columns) header << column.header;
        // The header goes in before the rows, so a section without records still gives a sheet
        // with its headings.
        sheet.appendRow(header);
        for (const Json& row : sectionRows(report, section)) {
            QList<CellValue> cells;
            for (const ExportColumn& column : section.columns) cells << cellOf(row, column);
            sheet.appendRow(cells);
        }
    }
    return workbook;
}

pdf::PdfDocument createAccountingReportsDocument(const Json& report, const AccountingReportRange& range,
                                                 const pdf::PdfFonts& fonts) {
    ReportPdf page(fonts);
    page.title(u"تقارير محاسبية - "_s + exportDay(range.start) + u" إلى "_s + exportDay(range.end));
    page.line(documentNote);
    const Json figures = reportMap(reportField(report, "summary"));
    std::vector<QStringList> summaryRows{{u"البند"_s, u"القيمة"_s}};
    for (const ExportSummaryItem& item : documentSummaryItems()) {
        const Json* value = reportField(figures, item.key);
        summaryRows.push_back(
            {item.label, item.count ? QString::number(reportInt(value)) : reportPdfMoney(reportNum(value))});
    }
    page.table(std::move(summaryRows));
    for (const DocumentSection& section : documentSections()) {
        page.space();
        page.subtitle(section.title);
        QStringList heading;
        for (const ExportColumn& column : section.columns) heading << column.header;
        std::vector<QStringList> rows{heading};
        QList<Json> listed = accountingSection(report, section.key, section.olderKey);
        // mid() with a length past the end returns what there is, so a short list needs no check
        // of its own. The cut affects the document only.
        if (section.firstRowsOnly) listed = listed.mid(0, accountingDocumentRows);
        for (const Json& row : listed) {
            QStringList cells;
            for (const ExportColumn& column : section.columns) cells << textOf(row, column);
            rows.push_back(cells);
        }
        // rows holds at least the heading, so an empty section is still passed on with its column
        // names.
        page.table(std::move(rows));
    }
    return page.document(true);
}

}  // namespace tarvo
