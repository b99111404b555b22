/*
 * Writes a KPI answer, received as loose JSON, into a workbook or a printable document and builds
 * the file name for either. Both writers first split the answer into the same sections, then read
 * single values through small typed readers, so a key means the same in both. The workbook keeps
 * rates and amounts as numbers, while the document formats them as percentages and money and shows
 * fewer columns. The range only labels the output: no row is filtered by it, so the caller must
 * pass the range the answer was made for.
 */
#include "features/admin/data/services/executive_kpi_export.h"

#include "features/admin/data/models/report_values.h"
#include "features/admin/data/services/report_pdf_frame.h"

namespace tarvo {

namespace {

// Formats the moment in its own time zone, without conversion, so the day shown depends on the
// zone the range carries.
QString kpiFileDay(const QDateTime& moment) { return moment.toString(u"yyyy-MM-dd"_s); }

// The text tells the reader that courier and area details cover the top 20, yet the loops below
// write every row they receive. The wording therefore rests on what the answer contains and must
// change together with it.
const QString kpiWorkbookBasis =
    u"شحنات أنشئت في الفترة بالتوقيت المحلي للشركة؛ النسب من النتائج النهائية فقط. التحصيل سجل أحداث وليس إيرادا. "
    u"تفاصيل أعلى 20 مندوبا ومنطقة؛ الإجماليات كاملة."_s;
// Says the same as the workbook's note and adds that active shipments are left out of the rates; a
// change of meaning has to be made in both texts.
const QString kpiDocumentBasis =
    u"شحنات أنشئت في الفترة بالتوقيت المحلي للشركة؛ النسب من النتائج النهائية فقط وتستبعد النشط. التحصيل من سجل "
    u"الأحداث وليس إيرادا. تفاصيل أعلى 20 مندوبا ومنطقة؛ الإجماليات كاملة."_s;

// The answer's parts as the files read them.
struct kpiKpiParts {
    Json shipments;
    Json rates;
    Json financial;
    QList<Json> couriers;
    QList<Json> areas;

    // Each section is read on its own, so one that is missing or of the wrong type reads as empty
    // without affecting the others. The writers can then loop and look up keys without checking
    // the shape again.
    explicit kpiKpiParts(const Json& kpis)
        : shipments(reportMap(reportField(kpis, "shipments"))),
          rates(reportMap(reportField(kpis, "rates"))),
          financial(reportMap(reportField(kpis, "financial"))),
          couriers(reportList(reportField(kpis, "couriers"))),
          areas(reportList(reportField(kpis, "areas"))) {}
};

// These three readers fix the kind of the result by the caller's choice: whole for counts, real
// for rates and amounts, text for names. Picking another reader for a key changes the cell type in
// the workbook.
qint64 kpiFileWhole(const Json& row, const char* key) { return reportInt(reportField(row, key)); }
double kpiFileReal(const Json& row, const char* key) { return reportNum(reportField(row, key)); }
QString kpiFileText(const Json& row, const char* key) { return reportText(reportField(row, key)); }

// Expects a value already in percent and does not multiply by 100: 87.46 gives "87.5%" with one
// decimal and "87%" with none.
QString kpiPercent(double value, int decimals) { return QString::number(value, 'f', decimals) + u'%'; }

}  // namespace

QString executiveKpisFileName(const ExecutiveKpiRange& range, const QString& extension) {
    // The hyphen between the two days is the same sign as inside them, so the name holds two full
    // days in a row, start first.
    return u"tarvo-executive-kpis-"_s + kpiFileDay(range.start) + u'-' + kpiFileDay(range.end) + u'.' + extension;
}

Workbook executiveKpisWorkbook(const Json& kpis, const ExecutiveKpiRange& range) {
    const kpiKpiParts parts(kpis);
    Workbook workbook;
    // Uses the workbook's initial sheet for the summary, so no empty sheet is left in front of it.
    workbook.renameSheet(workbook.sheets().front().name(), u"summary"_s);
    Sheet& summary = workbook.sheet(u"summary"_s);
    summary.appendRow({u"الفترة من"_s, kpiFileDay(range.start)});
    summary.appendRow({u"الفترة إلى"_s, kpiFileDay(range.end)});
    summary.appendRow({u"أساس التقرير"_s, kpiWorkbookBasis});
    summary.appendRow({u"إجمالي الشحنات"_s, kpiFileWhole(parts.shipments, "total")});
    // Rates are stored as bare numbers, so 87.46 stays 87.46 with no percent sign and no rounding
    // here.
    summary.appendRow({u"نسبة التسليم"_s, kpiFileReal(parts.rates, "success_rate")});
    summary.appendRow({u"نسبة المرتجعات"_s, kpiFileReal(parts.rates, "return_rate")});
    summary.appendRow({u"نسبة الفشل"_s, kpiFileReal(parts.rates, "failure_rate")});
    // The expected cash sits in the shipments section and the collected cash in the financial one;
    // reading either from the other section would miss the key.
    summary.appendRow({u"كاش متوقع"_s, kpiFileReal(parts.shipments, "cod_expected")});
    summary.appendRow({u"كاش محصل"_s, kpiFileReal(parts.financial, "cod_collected")});
    Sheet& couriers = workbook.sheet(u"couriers"_s);
    couriers.appendRow({u"المندوب"_s, u"المدينة"_s, u"الهاتف"_s, u"المسند"_s, u"تم"_s, u"مرتجع"_s, u"فشل"_s,
                        u"نسبة النجاح"_s});
    // Cells follow the header by position only, so a new column must be added at the same place in
    // both lists.
    for (const Json& c : parts.couriers)
        couriers.appendRow({kpiFileText(c, "full_name"), kpiFileText(c, "city"), kpiFileText(c, "phone"), kpiFileWhole(c, "assigned"),
                            kpiFileWhole(c, "delivered"), kpiFileWhole(c, "returned"), kpiFileWhole(c, "failed"), kpiFileReal(c, "success_rate")});
    Sheet& areas = workbook.sheet(u"areas"_s);
    areas.appendRow(
        {u"المنطقة"_s, u"الإجمالي"_s, u"تم"_s, u"مرتجع"_s, u"مع المندوب"_s, u"COD"_s, u"نسبة النجاح"_s});
    for (const Json& a : parts.areas)
        areas.appendRow({kpiFileText(a, "city"), kpiFileWhole(a, "total"), kpiFileWhole(a, "delivered"), kpiFileWhole(a, "returned"),
                         kpiFileWhole(a, "out_for_delivery"), kpiFileReal(a, "cod"), kpiFileReal(a, "success_rate")});
    return workbook;
}

pdf::PdfDocument createExecutiveKpisDocument(const Json& kpis, const ExecutiveKpiRange& range,
                                             const pdf::PdfFonts& fonts) {
    const kpiKpiParts parts(kpis);
    ReportPdf page(fonts);
    page.title(u"مؤشرات الإدارة العليا"_s);
    page.line(u"الفترة: "_s + kpiFileDay(range.start) + u" إلى "_s + kpiFileDay(range.end));
    page.line(kpiDocumentBasis);
    page.space(14);
    // The six figures match the last six summary rows of the workbook, in the same order, but are
    // formatted as text. Totals use one decimal for rates, while the tables below use none.
    page.table({{u"إجمالي الشحنات"_s, QString::number(kpiFileWhole(parts.shipments, "total"))},
                {u"نسبة التسليم"_s, kpiPercent(kpiFileReal(parts.rates, "success_rate"), 1)},
                {u"نسبة المرتجعات"_s, kpiPercent(kpiFileReal(parts.rates, "return_rate"), 1)},
                {u"نسبة الفشل"_s, kpiPercent(kpiFileReal(parts.rates, "failure_rate"), 1)},
                {u"كاش متوقع"_s, reportPdfMoney(kpiFileReal(parts.shipments, "cod_expected"))},
                {u"كاش محصل"_s, reportPdfMoney(kpiFileReal(parts.financial, "cod_collected"))}});
    page.space();
    page.subtitle(u"أداء المناديب"_s);
    std::vector<QStringList> couriers{{u"المندوب"_s, u"المدينة"_s, u"المسند"_s, u"تم"_s, u"نسبة النجاح"_s}};
    // Leaves out the phone, returned and failed columns that the workbook has.
    for (const Json& c : parts.couriers)
        couriers.push_back({kpiFileText(c, "full_name"), kpiFileText(c, "city"), QString::number(kpiFileWhole(c, "assigned")),
                            QString::number(kpiFileWhole(c, "delivered")), kpiPercent(kpiFileReal(c, "success_rate"), 0)});
    page.table(std::move(couriers));
    page.space();
    page.subtitle(u"أداء المناطق"_s);
    std::vector<QStringList> areas{{u"المنطقة"_s, u"الإجمالي"_s, u"تم"_s, u"مرتجع"_s, u"نسبة النجاح"_s}};
    // Out for delivery and COD appear only in the workbook's area sheet.
    for (const Json& a : parts.areas)
        areas.push_back({kpiFileText(a, "city"), QString::number(kpiFileWhole(a, "total")), QString::number(kpiFileWhole(a, "delivered")),
                         QString::number(kpiFileWhole(a, "returned")), kpiPercent(kpiFileReal(a, "success_rate"), 0)});
    page.table(std::move(areas));
    return page.document();
}

}  // namespace tarvo
