/*
 * Turns one daily report held in memory into a workbook, a printable document and a matching file
 * name. Both outputs take their summary from the same list of label and value pairs, so a figure
 * added there reaches both; the workbook stores the value itself, while the document first turns
 * it into text. The workbook writes the detail lists whole, whereas the document cuts the courier,
 * undelivered and pending lists but prints the areas in full. The report is only read, and nothing
 * is kept between calls.
 */
#include "features/admin/data/services/daily_report_export.h"

#include "features/admin/data/services/report_pdf_frame.h"

#include <vector>

namespace tarvo {

namespace {

// Shared by the file name and the document title, so both show the same day. An invalid date gives
// an empty text, and the name would then read "tarvo-daily-report-.pdf".
QString dailyDayOf(const AdminDailyReport& report) { return report.date.toString(u"yyyy-MM-dd"_s); }

// The summary's label and value, a count or an amount.
struct dailySummaryItem {
    QString label;
    // The alternative held here decides the printed form: an integer prints as a count, a real
    // number as money.
    CellValue value;
};

// The order here is the row order in both files. A value's kind follows the type of the report
// member, so turning an integer member into a real one would make the document print it as money.
// The list sizes are cast to qint64, the integer alternative dailyPrinted looks for, and they
// count the whole lists even though the document shows fewer rows.
std::vector<dailySummaryItem> dailySummaryOf(const AdminDailyReport& report) {
    return {{u"إجمالي الشحنات"_s, report.totalCreatedShipments},
            {u"تم التسليم"_s, report.shownDelivered()},
            {u"مرتجعات اليوم المحدد"_s, report.returned},
            {u"تعثر حالي"_s, report.failed},
            {u"كاش محصل"_s, report.codCollected},
            {u"عهدة المناديب"_s, report.courierCashOutstanding},
            {u"رسوم مسجلة بالتحصيل"_s, report.shippingFees},
            {u"رسوم فواتير الفترة"_s, report.invoicedShippingFees},
            {u"خرجت ولم تسلم"_s, qint64(report.outNotDeliveredShipments.size())},
            {u"COD عالي"_s, qint64(report.highCodShipments.size())},
            {u"معاملات مالية معلقة"_s, report.pendingMoneyTotal()}};
}

// Gives the document's text for a summary value: 12 held as qint64 becomes "12", without grouping,
// while 12.0 held as double goes through reportPdfMoney. A value holding none of the three tested
// types becomes an empty text.
QString dailyPrinted(const CellValue& value) {
    if (const auto* whole = std::get_if<qint64>(&value)) return QString::number(*whole);
    if (const auto* real = std::get_if<double>(&value)) return reportPdfMoney(*real);
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    return {};
}

// Serves both watch sheets, which therefore keep the same eight columns. The cells must stay in
// the order of the header row; an empty list leaves the header alone.
void dailyAppendWatch(Sheet& sheet, const QList<ShipmentWatchSummary>& shipments) {
    sheet.appendRow({u"البوليصة"_s, u"العميل"_s, u"المدينة"_s, u"التاجر"_s, u"المندوب"_s, u"الحالة"_s, u"COD"_s,
                     u"آخر تحديث"_s});
    // The last update is written as a day text, and a shipment without one gets "-" because the
    // optional value must be tested before it is read.
    for (const ShipmentWatchSummary& s : shipments)
        sheet.appendRow({s.trackingNumber, s.customerName, s.city, s.merchantName, s.courierName, s.status,
                         s.amountToCollect, s.updatedAt ? s.updatedAt->toString(u"yyyy-MM-dd"_s) : u"-"_s});
}

template <typename Item>
QList<Item> dailyFirstRows(const QList<Item>& items) {
    // mid stops at the end of a shorter list: 45 items give the first 30, 12 items give all 12,
    // and none give an empty list.
    return items.mid(0, dailyDocumentRows);
}

}  // namespace

QString dailyReportFileName(const AdminDailyReport& report, const QString& extension) {
    return u"tarvo-daily-report-"_s + dailyDayOf(report) + u'.' + extension;
}

Workbook dailyReportWorkbook(const AdminDailyReport& report) {
    Workbook workbook;
    // Renaming the sheet a new workbook starts with, instead of adding another, keeps an empty
    // sheet from preceding the summary. front() relies on that first sheet being there.
    workbook.renameSheet(workbook.sheets().front().name(), u"summary"_s);
    Sheet& summary = workbook.sheet(u"summary"_s);
    summary.appendRow({u"البند"_s, u"القيمة"_s});
    for (const dailySummaryItem& item : dailySummaryOf(report)) summary.appendRow({item.label, item.value});
    Sheet& areas = workbook.sheet(u"areas"_s);
    areas.appendRow({u"المنطقة"_s, u"شحنات جديدة"_s, u"تسليمات"_s, u"مرتجعات"_s, u"خارج حاليا"_s});
    for (const AreaPerformanceSummary& a : report.areaPerformance)
        areas.appendRow({a.city, a.total, a.delivered, a.returned, a.outForDelivery});
    Sheet& couriers = workbook.sheet(u"couriers"_s);
    couriers.appendRow({u"المندوب"_s, u"المدينة"_s, u"الهاتف"_s, u"العهدة"_s, u"أونلاين"_s});
    // The balance stays a plain value for calculation, while the online flag becomes an Arabic yes
    // or no text.
    for (const CourierCashSummary& c : report.courierCash)
        couriers.appendRow({c.name, c.city, c.phone, c.walletBalance, c.isOnline ? u"نعم"_s : u"لا"_s});
    dailyAppendWatch(workbook.sheet(u"out_not_delivered"_s), report.outNotDeliveredShipments);
    dailyAppendWatch(workbook.sheet(u"high_cod"_s), report.highCodShipments);
    Sheet& pending = workbook.sheet(u"pending_money"_s);
    pending.appendRow({u"الطرف"_s, u"النوع"_s, u"الحالة"_s, u"المبلغ"_s, u"الوصف"_s});
    for (const PendingMoneySummary& p : report.pendingMoney)
        pending.appendRow({p.partyName, p.type, p.status, p.amount, p.description});
    return workbook;
}

// Sections appear in the order of the calls below. Shipments with a high COD have no table here;
// they show only as a count in the summary.
pdf::PdfDocument createDailyReportDocument(const AdminDailyReport& report, const pdf::PdfFonts& fonts) {
    ReportPdf page(fonts);
    page.title(u"التقرير اليومي - "_s + dailyDayOf(report));
    std::vector<QStringList> summary;
    for (const dailySummaryItem& item : dailySummaryOf(report)) summary.push_back({item.label, dailyPrinted(item.value)});
    page.table(std::move(summary));

    page.space();
    page.subtitle(u"أداء المناطق"_s);
    std::vector<QStringList> areas{{u"المنطقة"_s, u"شحنات جديدة"_s, u"تسليمات"_s, u"مرتجعات"_s, u"خارج حاليا"_s}};
    // Not passed through dailyFirstRows, so the areas table grows with the report.
    for (const AreaPerformanceSummary& a : report.areaPerformance)
        areas.push_back({a.city, QString::number(a.total), QString::number(a.delivered), QString::number(a.returned),
                         QString::number(a.outForDelivery)});
    page.table(std::move(areas));

    page.space();
    page.subtitle(u"عهدة المناديب"_s);
    std::vector<QStringList> couriers{{u"المندوب"_s, u"المدينة"_s, u"الهاتف"_s, u"العهدة"_s}};
    for (const CourierCashSummary& c : dailyFirstRows(report.courierCash))
        couriers.push_back({c.name, c.city, c.phone, reportPdfMoney(c.walletBalance)});
    page.table(std::move(couriers));

    page.space();
    page.subtitle(u"خرجت ولم تسلم"_s);
    std::vector<QStringList> out{{u"البوليصة"_s, u"العميل"_s, u"المنطقة"_s, u"المندوب"_s, u"COD"_s}};
    // A shorter row than in the workbook: merchant, status and last update are left out.
    for (const ShipmentWatchSummary& s : dailyFirstRows(report.outNotDeliveredShipments))
        out.push_back({s.trackingNumber, s.customerName, s.city, s.courierName, reportPdfMoney(s.amountToCollect)});
    page.table(std::move(out));

    page.space();
    page.subtitle(u"معاملات مالية معلقة"_s);
    std::vector<QStringList> pending{{u"الطرف"_s, u"النوع"_s, u"المبلغ"_s, u"الوصف"_s}};
    for (const PendingMoneySummary& p : dailyFirstRows(report.pendingMoney))
        pending.push_back({p.partyName, p.type, reportPdfMoney(p.amount), p.description});
    page.table(std::move(pending));
    return page.document();
}

}  // namespace tarvo
