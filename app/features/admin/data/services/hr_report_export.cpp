/*
 * Describes the staff report as tables of labels, JSON keys and value kinds, and hands these to
 * shared helpers that fill a workbook or a printable document. Figures name a section and a member
 * inside it, while columns name a member of each row in a list. The document has its own shorter
 * figure and payroll tables, so a label or key used in both must be changed in both. The month is
 * used only for the title and the file name; it selects no data.
 */
#include "features/admin/data/services/hr_report_export.h"

#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/inventory_report_export.h"
#include "features/admin/data/services/report_pdf_frame.h"
#include "features/admin/data/services/report_table_columns.h"

namespace tarvo {

namespace {

using Kind = ReportColumnKind;

// Each entry gives the label, the section of the report, the member in it and how to read the
// value. The static list is built on the first call and lives until the program ends, so returning
// a reference is sound.
const std::vector<ReportFigure>& hrSheetFigures() {
    static const std::vector<ReportFigure> figures{
        {u"إجمالي الموظفين"_s, "workforce", "total_employees", Kind::count},
        {u"نشط"_s, "workforce", "active", Kind::count},
        {u"موقوف"_s, "workforce", "suspended", Kind::count},
        {u"في إجازة"_s, "workforce", "on_leave", Kind::count},
        {u"أيام حضور"_s, "attendance_summary", "present_days", Kind::count},
        {u"أيام تأخير"_s, "attendance_summary", "late_days", Kind::count},
        {u"أيام غياب"_s, "attendance_summary", "absent_days", Kind::count},
        {u"ساعات عمل إضافي"_s, "attendance_summary", "total_overtime_hours", Kind::hours},
        {u"صافي المرتبات"_s, "payroll_summary", "total_net_salary", Kind::amount},
        {u"إجمالي الاستحقاقات"_s, "payroll_summary", "total_earnings", Kind::amount},
        {u"إجمالي الخصومات"_s, "payroll_summary", "total_deductions", Kind::amount},
        {u"العمولات"_s, "payroll_summary", "total_commission", Kind::amount},
    };
    return figures;
}

// Repeats the sheet's labels and keys without suspended, on leave and commission, which leaves
// nine of the twelve.
const std::vector<ReportFigure>& hrDocumentFigures() {
    static const std::vector<ReportFigure> figures{
        {u"إجمالي الموظفين"_s, "workforce", "total_employees", Kind::count},
        {u"نشط"_s, "workforce", "active", Kind::count},
        {u"أيام حضور"_s, "attendance_summary", "present_days", Kind::count},
        {u"أيام تأخير"_s, "attendance_summary", "late_days", Kind::count},
        {u"أيام غياب"_s, "attendance_summary", "absent_days", Kind::count},
        {u"ساعات عمل إضافي"_s, "attendance_summary", "total_overtime_hours", Kind::hours},
        {u"صافي المرتبات"_s, "payroll_summary", "total_net_salary", Kind::amount},
        {u"إجمالي الاستحقاقات"_s, "payroll_summary", "total_earnings", Kind::amount},
        {u"إجمالي الخصومات"_s, "payroll_summary", "total_deductions", Kind::amount},
    };
    return figures;
}

// The keys and kinds are shared and only two headers differ between the files, so the list is
// built anew for each call and returned by value. Both parameters are QString, so swapping them
// would compile and put the headers over the wrong columns.
std::vector<ReportColumn> hrDepartmentColumns(const QString& activeHeader, const QString& averageHeader) {
    return {{u"القسم"_s, "department", Kind::key},
            {u"العدد"_s, "employee_count", Kind::count},
            {activeHeader, "active_count", Kind::count},
            {u"إجمالي الرواتب"_s, "total_base_salary", Kind::amount},
            {averageHeader, "avg_salary", Kind::amount}};
}

// The department is read as a key and not as a name, so it appears as the report sends it.
const std::vector<ReportColumn>& hrPayrollSheetColumns() {
    static const std::vector<ReportColumn> columns{
        {u"الموظف"_s, "employee_name", Kind::name},  {u"القسم"_s, "department", Kind::key},
        {u"المسمى"_s, "job_title", Kind::name},      {u"صافي المرتب"_s, "net_salary", Kind::amount},
        {u"عمولة"_s, "commission", Kind::amount},    {u"عمل إضافي"_s, "overtime_pay", Kind::amount},
        {u"حضور"_s, "days_worked", Kind::count},     {u"غياب"_s, "days_absent", Kind::count}};
    return columns;
}

// Six of the sheet's eight columns; job title and overtime pay are left out.
const std::vector<ReportColumn>& hrPayrollDocumentColumns() {
    static const std::vector<ReportColumn> columns{
        {u"الموظف"_s, "employee_name", Kind::name}, {u"القسم"_s, "department", Kind::key},
        {u"صافي المرتب"_s, "net_salary", Kind::amount}, {u"عمولة"_s, "commission", Kind::amount},
        {u"حضور"_s, "days_worked", Kind::count},    {u"غياب"_s, "days_absent", Kind::count}};
    return columns;
}

// A missing key or a value that is no list gives an empty list, so its table ends up with headers
// and no rows.
QList<Json> hrList(const Json& report, const char* key) { return reportList(reportField(report, key)); }

// Lets the caller pass any day of the month: the 17th becomes the 1st. An invalid date is returned
// unchanged, and its text is then empty.
QDate hrFirstOfMonth(const QDate& day) { return day.isValid() ? QDate(day.year(), day.month(), 1) : day; }

}  // namespace

QString hrReportFileName(const QDate& month, const QString& extension) {
    // Normalised in the same way as the document title, so two exports of one month get the same
    // name whichever day was passed.
    return u"tarvo-hr-report-"_s + hrFirstOfMonth(month).toString(u"yyyy-MM-dd"_s) + u'.' + extension;
}

Workbook hrReportWorkbook(const Json& report) {
    Workbook workbook;
    // The sheet name comes from the inventory export's header, which is why that header is
    // included here. No month is written into the sheets, so within this code only the file name
    // tells which month a workbook covers.
    appendFigureSheet(workbook, staffAndStockFirstSheet, report, hrSheetFigures());
    appendReportSheet(workbook, u"الأقسام"_s, hrDepartmentColumns(u"النشط"_s, u"متوسط الراتب"_s),
                      hrList(report, "by_department"));
    // The payroll sheet is filled from "top_earners", and this function sets no limit on the rows;
    // the document's payroll table reads the same list.
    appendReportSheet(workbook, u"المرتبات"_s, hrPayrollSheetColumns(), hrList(report, "top_earners"));
    return workbook;
}

pdf::PdfDocument createHrReportDocument(const Json& report, const QDate& month, const pdf::PdfFonts& fonts) {
    ReportPdf page(fonts);
    page.title(u"تقرير شؤون الموظفين - "_s + hrFirstOfMonth(month).toString(u"yyyy-MM-dd"_s));
    page.table(figureDocumentRows(report, hrDocumentFigures()));
    page.space();
    page.subtitle(u"التوزيع حسب القسم"_s);
    // Uses shorter headers for the active count and the average than the sheet does, over the same
    // members.
    page.table(reportDocumentRows(hrDepartmentColumns(u"نشط"_s, u"المتوسط"_s), hrList(report, "by_department")));
    page.space();
    page.subtitle(u"كشف المرتبات"_s);
    page.table(reportDocumentRows(hrPayrollDocumentColumns(), hrList(report, "top_earners")));
    return page.document();
}

}  // namespace tarvo
