/*
 * Turns a daily report and a COD overview into the page's tiles, footnote and list sections. The
 * figure functions return plain label, value and colour triples, which other code draws, while
 * dailyListSections builds finished widgets through listBody and the row functions of the section
 * blocks. Texts and amounts are formatted during the call, so a result keeps the language and
 * currency it was made with.
 */
#include "features/admin/presentation/reports/daily_report_page_parts.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

using C = DailyReportColors;
// These two accents are used only by tiles in this file; the colours shared with the section
// blocks come from DailyReportColors.
constexpr quint32 deepBlue = 0xFF1E3A8A;
constexpr quint32 cyan = 0xFF06B6D4;

QString pageMoney(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// Builds a section's body: one widget per item, or the empty text alone when there are no items. A
// negative `most` means no limit. The widget from `above` goes first and does not count towards
// the limit, so 15 items with a limit of 12 give 13 widgets; it is not requested for an empty
// list, and a null one is left out. Callers name Item explicitly because it cannot be deduced from
// a lambda or function passed as a std::function.
template <typename Item>
QWidget* listBody(const QList<Item>& items, int most, const std::function<QWidget*(const Item&)>& row,
                  const QString& empty, const std::function<QWidget*()>& above = {}) {
    if (items.isEmpty()) return dailyEmptyText(empty);
    QList<QWidget*> rows;
    if (QWidget* first = above ? above() : nullptr) rows << first;
    for (const Item& item : most < 0 ? items : items.mid(0, most)) rows << row(item);
    return Column{layoutItems(rows)}.build();
}

}  // namespace

// Counts and money amounts are mixed here, so each value is turned into text before it enters the
// figure. The undelivered and high-value tiles count their whole lists, while the matching
// sections stop at dailyListRows: with 30 high-value shipments the tile says 30 above 12 rows. The
// out-for-delivery colour is read from the theme during the call, unlike the fixed colours around
// it.
QList<DailyFigure> dailyMetricFigures(const AdminDailyReport& r) {
    const auto count = [](qint64 value) { return QString::number(value); };
    return {{trText(u"إجمالي الشحنات"_s, u"Total Shipments"_s), count(r.totalCreatedShipments), C::blue},
            {trText(u"تم التسليم"_s, u"Delivered"_s), count(r.shownDelivered()), C::green},
            {trText(u"تعثر حالي"_s, u"Failed / Exceptions"_s), count(r.failed), C::red},
            {trText(u"مرتجعات اليوم المحدد"_s, u"Selected Day Returns"_s), count(r.returned), C::amber},
            {trText(u"التحصيل"_s, u"COD Collected"_s), pageMoney(r.codCollected), C::lightBlue},
            {trText(u"عهدة المناديب"_s, u"Courier Cash Custody"_s), pageMoney(r.courierCashOutstanding), C::amber},
            {trText(u"اتسوى"_s, u"Settled Cash"_s), pageMoney(r.courierCashSettled), C::sky},
            {trText(u"رسوم شحن مع التحصيل"_s, u"Collected Shipping Fees"_s), pageMoney(r.shippingFees), deepBlue},
            {trText(u"رسوم فواتير الفترة"_s, u"Invoiced Period Fees"_s), pageMoney(r.invoicedShippingFees), C::blue},
            {trText(u"مع المندوب"_s, u"Out for Delivery"_s), count(r.outForDelivery), AppColors::textSubOn()},
            {trText(u"خرجت وما اتسلمتش"_s, u"Dispatched Undelivered"_s), count(r.outNotDeliveredShipments.size()),
             C::red},
            {trText(u"تحصيل كبير"_s, u"High-Value COD"_s), count(r.highCodShipments.size()), C::lightBlue},
            {trText(u"معاملات مالية معلقة"_s, u"Pending Financial Items"_s), pageMoney(r.pendingMoneyTotal()),
             C::amber}};
}

QList<DailyFigure> codOverviewFigures(const CodOverview& cod) {
    return {{trText(u"التحصيل اللي اتسجل"_s, u"COD Collected (Event Ledger)"_s), pageMoney(cod.codCollected), C::blue},
            {trText(u"عهدة المناديب دلوقتي"_s, u"Live Courier Custody"_s), pageMoney(cod.courierOutstandingCurrent),
             C::amber},
            {trText(u"تسويات المناديب"_s, u"Courier Settlements"_s), pageMoney(cod.courierSettled), C::sky},
            {trText(u"مستحقات التجار (فواتير طلعت)"_s, u"Current Merchant Payables (Invoiced)"_s),
             pageMoney(cod.merchantPayableCurrent), C::lightBlue},
            {trText(u"رسوم الشحن اللي اتحسبت"_s, u"Realized Shipping Fees (Ledger)"_s), pageMoney(cod.shippingFees),
             deepBlue},
            {trText(u"عمولات المناديب"_s, u"Courier Commissions"_s), pageMoney(cod.courierCommission), cyan}};
}

// Both translations must keep the same placeholder meaning: %1 is the finished shipments' COD, %2
// the pending count and %3 the pending amount. The three are filled in by a single arg call, so a
// percent sign inside a formatted amount is not taken for another placeholder.
QString codOverviewFootnote(const CodOverview& cod) {
    return trText(u"تحصيل الشحنات اللي خلصت (مش فلوس اتحصلت فعلا): %1. الحركات المعلقة: %2 (%3)."_s,
                  u"COD on finished shipments (not cash actually collected): %1. Pending transactions: %2 (%3)."_s)
        .arg(pageMoney(cod.terminalCodAmount), QString::number(cod.pendingFinancialCount),
             pageMoney(cod.pendingFinancialAmount));
}

// The result is an index into `companies`, and -1 must be ruled out before it is used. With
// companies A, B and C, choosing C gives 2; choosing D, which is not listed, or nothing at all
// gives 0. The loop condition tests `chosen` first, so an absent choice is not dereferenced.
int selectedReportCompany(const QList<PlatformCompanySummary>& companies, const std::optional<QString>& chosen) {
    if (companies.isEmpty()) return -1;
    for (int i = 0; chosen && i < companies.size(); ++i)
        if (companies[i].companyId == *chosen) return i;
    return 0;
}

// The area and delayed lists pass -1 and show every item; the other four stop at dailyListRows.
// The custody chart is made from all couriers, not just the rows shown, so a courier with a large
// balance can appear in the chart and yet be missing from the rows, which keep the report's order.
// Capturing `r` by reference is enough there because listBody calls the function before it
// returns.
QList<QWidget*> dailyListSections(const AdminDailyReport& r) {
    const auto section = [](const QString& title, QWidget* body) { return dailyReportSection(title, body); };
    return {
        section(trText(u"أداء المناطق"_s, u"Regional Performance"_s),
                listBody<AreaPerformanceSummary>(r.areaPerformance, -1, areaRow,
                                                 trText(u"مفيش حركة في اليوم ده"_s,
                                                        u"No shipment activity for the selected date"_s))),
        section(trText(u"عهدة المناديب"_s, u"Courier Cash Custody"_s),
                listBody<CourierCashSummary>(r.courierCash, dailyListRows, courierCashRow,
                                             trText(u"مفيش مناديب"_s, u"No couriers found"_s),
                                             [&r] { return courierCustodyChart(r.courierCash); })),
        section(trText(u"شحنات متأخرة أكتر من 24 ساعة"_s, u"Shipments Delayed Over 24 Hours"_s),
                listBody<DelayedShipmentSummary>(r.delayedShipments, -1, delayedShipmentRow,
                                                 trText(u"مفيش شحنات متأخرة"_s, u"No delayed shipments"_s))),
        section(trText(u"خرجت وما اتسلمتش"_s, u"Dispatched Undelivered Shipments"_s),
                listBody<ShipmentWatchSummary>(
                    r.outNotDeliveredShipments, dailyListRows,
                    [](const ShipmentWatchSummary& s) { return shipmentWatchRow(s, false); },
                    trText(u"مفيش شحنات خرجت ولسه ما اتسلمتش"_s, u"No pending dispatched shipments"_s))),
        section(trText(u"شحنات تحصيلها كبير"_s, u"High-Value COD Shipments"_s),
                listBody<ShipmentWatchSummary>(
                    r.highCodShipments, dailyListRows,
                    [](const ShipmentWatchSummary& s) { return shipmentWatchRow(s, true); },
                    trText(u"مفيش شحنات بمبالغ كبيرة دلوقتي"_s, u"No high-value COD shipments currently"_s))),
        section(trText(u"معاملات مالية معلقة"_s, u"Pending Financial Items"_s),
                listBody<PendingMoneySummary>(r.pendingMoney, dailyListRows, pendingMoneyRow,
                                              trText(u"مفيش معاملات مالية معلقة"_s,
                                                     u"No pending financial transactions"_s))),
    };
}

}  // namespace tarvo
