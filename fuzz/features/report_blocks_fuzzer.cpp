// The report blocks' readers of backend answers and the chart layouts drawn from them: the daily report
// with its rows, pending total, health figures, top zones, custody couriers and row texts, laid out as
// its bar and donut charts; and the executive KPI answer's eight tiles. A malformed daily item refuses
// the report with a reading error, which is all an answer may do. The first byte picks the answer; the
// rest is its JSON.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/presentation/reports/daily_report_sections.h"
#include "features/admin/presentation/reports/daily_report_texts.h"
#include "features/admin/presentation/reports/executive_kpi_widgets.h"
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"
#include "features/admin/presentation/widgets/charts/donut_chart_layout.h"
#include "features/admin/presentation/widgets/charts/trend_chart_layout.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

qreal textWidth(const QString& text) { return 6.0 * text.size(); }

void layOutCharts(const AdminDailyReport& report) {
    BarChartData bars;
    ChartSeries created{u"New"_s, 1, {}};
    TrendChartData trend;
    for (const AreaPerformanceSummary& zone : topZones(report.areaPerformance)) {
        bars.labels << zone.city;
        created.values << double(zone.total);
        trend.labels << zone.city;
    }
    bars.series = {created};
    trend.series = {created};
    if (BarChartRules::hasEnoughData(bars)) {
        const BarChartLayout layout = layOutBarChart(bars, 600, true, textWidth, 13);
        fuzz::require(layout.ticks.size() <= ChartScale::mostTicks, "a bounded number of ticks");
        BarChartRules::semanticSummary(bars);
    }
    if (TrendChartRules::hasEnoughData(trend)) {
        const TrendChartLayout layout = layOutTrendChart(trend, 600, false, textWidth, 13);
        fuzz::require(layout.ticks.size() <= ChartScale::mostTicks, "a bounded number of trend ticks");
        TrendChartRules::semanticSummary(trend);
    }
    const QList<ChartSlice> slices = dailyStatusSlices(report);
    fuzz::require(slices.size() == 5, "five status slices");
    layOutDonut(slices, 0, 176);
    DonutRules::semanticSummary(slices, ChartValueKind::count);
}

void readDailyReport(const Json& answer) {
    AdminDailyReport report;
    try {
        report = AdminDailyReport::fromJson(answer, QDate(2025, 3, 9));
    } catch (const TypeError&) {
        return;  // a malformed item refuses the whole report
    } catch (const FormatError&) {
        return;
    }
    double sum = 0;
    for (const PendingMoneySummary& item : report.pendingMoney) {
        sum += item.amount;
        pendingMoneySubtitle(item);
    }
    if (!report.totalPendingMoney && std::isfinite(sum))
        fuzz::require(report.pendingMoneyTotal() == sum, "the pending total adds up the items");
    fuzz::require(dailyHealthFigures(report).size() == 5, "five health chips");
    const QList<AreaPerformanceSummary> top = topZones(report.areaPerformance);
    fuzz::require(top.size() <= 8, "at most eight zones charted");
    for (int i = 0; i + 1 < top.size(); ++i) fuzz::require(top[i].total >= top[i + 1].total, "zones largest first");
    for (const CourierCashSummary& courier : custodyCouriers(report.courierCash))
        fuzz::require(courier.walletBalance > 0, "only couriers holding cash are charted");
    for (const AreaPerformanceSummary& zone : report.areaPerformance) areaRowSubtitle(zone);
    for (const CourierCashSummary& courier : report.courierCash) courierCashRowSubtitle(courier);
    for (const DelayedShipmentSummary& shipment : report.delayedShipments) delayedShipmentSubtitle(shipment);
    for (const ShipmentWatchSummary& shipment : report.highCodShipments) watchedShipmentSubtitle(shipment);
    layOutCharts(report);
}

void readExecutiveKpis(const Json& answer) {
    fuzz::require(executiveMetrics(answer).size() == 8, "eight headline tiles");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(2);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    if (reader == 0)
        readDailyReport(*answer);
    else
        readExecutiveKpis(*answer);
    return 0;
}
