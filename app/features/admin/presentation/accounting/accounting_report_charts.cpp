/*
 * Prepares the accounting charts: daily trends for shipments and cash, a breakdown of the period
 * and a ranking by shipment count. Data functions turn backend rows into labels, series or slices,
 * and the widget functions at the end wrap those in cards and keyed layouts. Daily rows are sorted
 * by day first, and labels and series are then read from that one sorted list, so each value stays
 * under its own day.
 */
#include "features/admin/presentation/accounting/accounting_report_charts.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/report_values.h"
#include "features/admin/presentation/accounting/accounting_report_texts.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"
#include "features/admin/presentation/widgets/charts/report_trend_chart.h"
#include "framework/view/layout_builder.h"

#include <algorithm>

namespace tarvo {

namespace {

// Limits both the ranked rows and the chart's item count. The ranking caption spells out the
// number 8 itself, so the two must change together.
constexpr int mostRanked = 8;

const Json* dayOf(const Json& row) { return reportField(row, "day"); }

// The axis and full labels of the sorted rows.
void dayLabels(const QList<Json>& rows, TrendChartData& data) {
    for (const Json& row : rows) {
        const std::optional<QDateTime> day = reportMoment(dayOf(row));
        // A day that cannot be parsed keeps its raw text as the label. Skipping it would shift the
        // later labels against the series values.
        data.labels << (day ? day->toString(u"MM/dd"_s) : reportText(dayOf(row)));
        data.fullLabels << accountingDayText(dayOf(row));
    }
}

// Gives one value per row, even where the key is missing, so the series is as long as the labels.
// Values are read as whole numbers before becoming doubles for the chart.
ChartSeries countSeries(const QString& label, quint32 colour, const QList<Json>& rows, const char* key) {
    ChartSeries series{label, colour, {}};
    for (const Json& row : rows) series.values << double(reportInt(reportField(row, key)));
    return series;
}

// Works like countSeries but reads with reportNum, so amounts keep their fractions.
ChartSeries amountSeries(const QString& label, quint32 colour, const QList<Json>& rows, const char* key) {
    ChartSeries series{label, colour, {}};
    for (const Json& row : rows) series.values << reportNum(reportField(row, key));
    return series;
}

// Builds a new card on each call, since both the daily and the period chart rows show one.
QWidget* shipmentsCard(const QList<Json>& dailyRows) {
    return new ReportChartCard(trText(u"حركة الشحنات اليومية"_s, u"Daily Shipment Movement"_s), QString(),
                               new ReportTrendChart(shipmentsTrendData(dailyRows)));
}

}  // namespace

QList<Json> chronological(const QList<Json>& rows) {
    // Sorts a copy; the caller's list keeps its order.
    QList<Json> sorted = rows;
    // Rows without a readable day go after the others, in their order: an order that leaves them
    // "equal to any" would not be one a sort can follow.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Json& a, const Json& b) {
        const std::optional<QDateTime> dayA = reportMoment(dayOf(a));
        const std::optional<QDateTime> dayB = reportMoment(dayOf(b));
        // A readable day goes before an unreadable one, and two unreadable days count as equal, so
        // the stable sort keeps their order. Rows with no day, the 3rd and the 1st come out as the
        // 1st, the 3rd and no day.
        if (!dayA || !dayB) return dayA.has_value() && !dayB.has_value();
        return *dayA < *dayB;
    });
    return sorted;
}

TrendChartData shipmentsTrendData(const QList<Json>& dailyRows) {
    const QList<Json> rows = chronological(dailyRows);
    TrendChartData data;
    dayLabels(rows, data);
    data.series = {countSeries(trText(u"شحنات"_s, u"Shipments"_s), 0xFF2563EB, rows, "shipments_count"),
                   countSeries(trText(u"تم التسليم"_s, u"Delivered"_s), 0xFF10B981, rows, "delivered_shipments"),
                   countSeries(trText(u"مرتجع"_s, u"Returned"_s), 0xFFE11D48, rows, "returned_shipments")};
    data.valueKind = ChartValueKind::count;
    return data;
}

TrendChartData cashTrendData(const QList<Json>& dailyRows) {
    const QList<Json> rows = chronological(dailyRows);
    TrendChartData data;
    dayLabels(rows, data);
    data.series = {amountSeries(u"COD"_s, 0xFF3B82F6, rows, "delivered_cod"),
                   amountSeries(trText(u"محصل"_s, u"Collected"_s), 0xFF10B981, rows, "cash_collected"),
                   amountSeries(trText(u"مسوى"_s, u"Settled"_s), 0xFFF59E0B, rows, "cash_settled")};
    data.valueKind = ChartValueKind::money;
    return data;
}

// The third slice is what the total leaves over: a total of 10 with 6 delivered and 1 returned
// gives 3. With 8 delivered and 5 returned it would be -3 and is held at 0. The delivered and
// returned slices are passed on as reported, so in that case the slices add up to more than the
// total.
QList<ChartSlice> periodBreakdownSlices(const Json& summary) {
    const qint64 delivered = reportInt(reportField(summary, "delivered_shipments"));
    const qint64 returned = reportInt(reportField(summary, "returned_shipments"));
    const qint64 total = reportInt(reportField(summary, "total_shipments"));
    // A negative total (never sent) leaves no room for others rather than failing.
    const double others =
        total <= 0 ? 0 : std::clamp(double(total) - double(delivered) - double(returned), 0.0, double(total));
    return {{trText(u"تم التسليم"_s, u"Delivered"_s), double(delivered), 0xFF10B981},
            {trText(u"مرتجعات"_s, u"Returned"_s), double(returned), 0xFFE11D48},
            {trText(u"حالات أخرى"_s, u"Other statuses"_s), others, 0xFF64748B}};
}

BarChartData activityRankingData(const QList<Json>& rows, const char* labelKey) {
    QList<Json> ranked = rows;
    // Sorts from most to fewest shipments; rows with equal counts keep the order they came in.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Json& a, const Json& b) {
        return reportInt(reportField(a, "shipments_count")) > reportInt(reportField(b, "shipments_count"));
    });
    // The cut has to follow the sort to keep the highest counts. A list with fewer than eight rows
    // stays whole.
    ranked = ranked.mid(0, mostRanked);
    BarChartData data;
    ChartSeries shipments{trText(u"شحنات"_s, u"Shipments"_s), 0xFF2563EB, {}};
    for (const Json& row : ranked) {
        // The caller's key chooses which field names a bar, so one function can rank different
        // kinds of rows.
        data.labels << reportText(reportField(row, labelKey));
        shipments.values << double(reportInt(reportField(row, "shipments_count")));
    }
    data.series = {shipments};
    data.valueKind = ChartValueKind::count;
    data.maxItems = mostRanked;
    return data;
}

QWidget* dailyTrendCharts(const QList<Json>& dailyRows) {
    return withKey(
        new ReportChartGrid(
            {shipmentsCard(dailyRows), new ReportChartCard(trText(u"حركة النقدية اليومية"_s, u"Daily Cash Movement"_s),
                                                           QString(), new ReportTrendChart(cashTrendData(dailyRows)))}),
        u"accounting-daily-charts"_s);
}

// The donut reads the period summary while the trend reads the daily rows. Neither is computed
// from the other, so their totals match only if the backend's figures do.
QWidget* periodOverviewCharts(const Json& summary, const QList<Json>& dailyRows) {
    auto* donut =
        new ReportDonutChart(periodBreakdownSlices(summary), ChartValueKind::count,
                             trText(u"إجمالي الشحنات"_s, u"Total Shipments"_s), ReportDonutChart::defaultSize);
    return withKey(
        new ReportChartGrid(
            {new ReportChartCard(trText(u"توزيع شحنات الفترة"_s, u"Period Shipment Breakdown"_s), QString(), donut),
             shipmentsCard(dailyRows)}),
        u"accounting-period-charts"_s);
}

QWidget* activityRankingChart(const QList<Json>& rows, const char* labelKey) {
    auto* caption = new ThemedText(
        u"accounting-ranking-caption"_s, [] { return AppType::caption(); }, 2);
    caption->setText(trText(u"أعلى 8 حسب عدد الشحنات"_s, u"Top 8 by shipment count"_s));
    return withKey(
        Column{caption, Space{AppSpace::s8}, new ReportBarChart(activityRankingData(rows, labelKey))}.build(),
        u"accounting-ranking"_s);
}

}  // namespace tarvo
