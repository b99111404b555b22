/*
 * Derives the figures, chart data and rankings of the daily report and builds the widgets that
 * show them. The health bar draws the figures of dailyHealthFigures as chips, and dailyCharts
 * feeds dailyStatusSlices and topZones to a donut and a bar chart. The list rows differ only in
 * their texts and colour and share dataRowShell for their layout. Nothing is kept between calls:
 * each one formats its texts afresh and hands back a new widget for the caller to place.
 */
#include "features/admin/presentation/reports/daily_report_sections.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/reports/daily_report_texts.h"
#include "features/admin/presentation/widgets/charts/chart_frame.h"
#include "features/admin/presentation/widgets/charts/report_bar_chart.h"
#include "features/admin/presentation/widgets/charts/report_donut_chart.h"
#include "features/admin/presentation/widgets/report_adaptive_layout.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"

#include <algorithm>

namespace tarvo {

namespace {

using C = DailyReportColors;

constexpr int dotSize = 8;
// This limit applies to both the zones and the custody chart. The subtitle of the zones chart
// spells out the 8 in both languages, so the texts must change together with it.
constexpr int mostCharted = 8;
constexpr qreal wideGridFrom = 900;
// This is compared with the width of one cell, not of the grid. Four columns in a grid 900 wide
// get at most 900 / 4 = 225 each, so their tiles are compact although the grid counts as wide.
constexpr qreal compactBelow = 230;

QString money(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

ThemedText* shown(const QString& key, const QString& text, std::function<TextStyle()> style, int lines = 1) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(text);
    return label;
}

}  // namespace

// Full and partial deliveries are added up, so 40 and 3 show as 43. The colours of the last three
// figures follow their values: any delayed shipment turns its chip red, and a custody or pending
// total other than zero, negative ones included, turns amber. The pending total is computed once
// so that its text and colour come from the same number.
QList<DailyFigure> dailyHealthFigures(const AdminDailyReport& report) {
    const qsizetype delayed = report.delayedShipments.size();
    const double pending = report.pendingMoneyTotal();
    return {
        {trText(u"تسليمات اليوم المحدد"_s, u"Selected Day Deliveries"_s),
         QString::number(report.delivered + report.partialDelivered), C::green},
        {trText(u"مرتجعات اليوم المحدد"_s, u"Selected Day Returns"_s), QString::number(report.returned), C::blue},
        {trText(u"متأخر"_s, u"Delayed"_s), QString::number(delayed), delayed > 0 ? C::red : C::green},
        {trText(u"عهدة مفتوحة"_s, u"Open Custody"_s), money(report.courierCashOutstanding),
         report.courierCashOutstanding != 0 ? C::amber : C::green},
        {trText(u"معاملات معلقة"_s, u"Pending Items"_s), money(pending), pending != 0 ? C::amber : C::green},
    };
}

// Partial deliveries have a slice of their own here, whereas the health bar merges them into
// deliveries.
QList<ChartSlice> dailyStatusSlices(const AdminDailyReport& report) {
    return {
        {trText(u"تم التسليم"_s, u"Delivered"_s), double(report.delivered), C::green},
        {trText(u"تسليم جزئي"_s, u"Partially Delivered"_s), double(report.partialDelivered), C::orange},
        {trText(u"مرتجعات"_s, u"Returns"_s), double(report.returned), C::amber},
        {trText(u"تعثر حالي"_s, u"Failed / Exceptions"_s), double(report.failed), C::red},
        {trText(u"مع المندوب"_s, u"Out for Delivery"_s), double(report.outForDelivery), C::sky},
    };
}

// Sorts a copy, so the report's own order stays as it is for the area rows. New-shipment totals of
// 5, 9, 5 and 7 come out as 9, 7, 5, 5, with the earlier 5 still ahead. The comparison has to stay
// a strict `>`, as sorting needs equal zones to compare as neither before the other. Fewer than
// eight zones are all returned.
QList<AreaPerformanceSummary> topZones(const QList<AreaPerformanceSummary>& zones) {
    QList<AreaPerformanceSummary> sorted = zones;
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const AreaPerformanceSummary& a, const AreaPerformanceSummary& b) { return a.total > b.total; });
    return sorted.mid(0, mostCharted);
}

// Filtering comes before sorting and cutting, so balances of 300, 0, -50 and 900 leave 900 and
// 300. An empty result is normal and tells courierCustodyChart to draw nothing.
QList<CourierCashSummary> custodyCouriers(const QList<CourierCashSummary>& couriers) {
    QList<CourierCashSummary> holding;
    for (const CourierCashSummary& courier : couriers)
        if (courier.walletBalance > 0) holding << courier;
    std::stable_sort(holding.begin(), holding.end(), [](const CourierCashSummary& a, const CourierCashSummary& b) {
        return a.walletBalance > b.walletBalance;
    });
    return holding.mid(0, mostCharted);
}

QWidget* dailyHealthChip(const DailyFigure& figure) {
    auto* chip = tintedReportBox(u"daily-health-chip"_s, figure.color, 0.08, 0.22);
    Row{Align{Qt::AlignVCenter, colourDot(figure.color, dotSize, u"daily-health-dot"_s)}, Space{AppSpace::s8},
        shown(u"daily-health-label"_s, figure.label, reportSecondaryStyle(12), 2), Space{AppSpace::s6},
        shown(u"daily-health-value"_s, figure.value, reportTextStyle(13, 800, [] { return AppColors::textOn(); }))}
        .padding(AppSpace::s12, AppSpace::s10)
        .attachTo(chip);
    // A Maximum width policy makes the size hint the upper limit, so a chip stays as wide as its
    // content instead of stretching across the bar.
    chip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return chip;
}

QWidget* dailyReportHealthBar(const AdminDailyReport& report) {
    QList<QWidget*> chips;
    for (const DailyFigure& figure : dailyHealthFigures(report)) chips << dailyHealthChip(figure);
    auto* bar = reportBox(u"daily-health-bar"_s);
    Column{Wrap{layoutItems(chips)}.spacing(AppSpace::s10)}.padding(AppSpace::s14).attachTo(bar);
    return bar;
}

QWidget* dailyMetricTile(const DailyFigure& metric, bool compact) {
    auto* tile = reportBox(u"daily-metric-tile"_s);
    // The style function may be called after this function has returned, so it holds a copy of the
    // colour and not a reference to `metric`.
    const quint32 colour = metric.color;
    // Long amounts must stay readable in narrow cells, so the value is shrunk to fit; the label
    // below may take two lines instead.
    auto* value =
        new ReportFitText(u"daily-metric-value"_s, metric.value,
                          reportTextStyle(compact ? 18 : 20, 700, [colour] { return colour; }), Qt::AlignLeading);
    // The stretches at both ends keep the content vertically centred when the tile is given more
    // height than it needs.
    Column{Stretch{},
           Align{Qt::AlignLeading, colourDot(colour, dotSize, u"daily-metric-dot"_s)},
           Space{compact ? AppSpace::s6 : AppSpace::s8},
           value,
           Space{AppSpace::s2},
           shown(u"daily-metric-label"_s, metric.label, reportSecondaryStyle(12), 2),
           Stretch{}}
        .padding(compact ? AppSpace::s12 : AppSpace::s14)
        .attachTo(tile);
    // The layout choice is already made above; the property only records it on the widget, where
    // it can be read back.
    tile->setProperty("compact", compact);
    return tile;
}

// Both functions are kept by the grid and may run after this call, so they capture the metrics and
// column count by value. The column choice looks at the whole grid's width, the compact choice at
// the width of the cell: at 899 there are two columns whatever `maxColumns` says.
QWidget* dailyMetricGrid(const QList<DailyFigure>& metrics, int maxColumns) {
    return withKey(
        new ReportAdaptiveGrid(
            int(metrics.size()), [maxColumns](qreal width) { return width >= wideGridFrom ? maxColumns : 2; },
            [metrics](int index, qreal itemWidth) { return dailyMetricTile(metrics[index], itemWidth < compactBelow); },
            AppSpace::s10, AppSpace::s10),
        u"daily-metric-grid"_s);
}

QWidget* dailyCharts(const AdminDailyReport& report) {
    auto* donut = new ReportDonutChart(dailyStatusSlices(report), ChartValueKind::count,
                                       trText(u"مجموع الحالات"_s, u"Total statuses"_s), ReportDonutChart::defaultSize);
    const QList<AreaPerformanceSummary> zones = topZones(report.areaPerformance);
    BarChartData bars;
    bars.valueKind = ChartValueKind::count;
    ChartSeries created{trText(u"شحنات جديدة"_s, u"New"_s), C::blue, {}};
    ChartSeries delivered{trText(u"تم التسليم"_s, u"Delivered"_s), C::green, {}};
    ChartSeries returned{trText(u"مرتجع"_s, u"Returned"_s), C::amber, {}};
    for (const AreaPerformanceSummary& zone : zones) {
        // Each pass adds one label and one value to every series, so the same index stands for the
        // same zone throughout; skipping one of them would shift the bars against their labels.
        bars.labels << zone.city;
        created.values << double(zone.total);
        delivered.values << double(zone.delivered);
        returned.values << double(zone.returned);
    }
    // The series are copied into the chart data, so this has to follow the loop that fills them.
    bars.series = {created, delivered, returned};
    return withKey(
        new ReportChartGrid(
            {new ReportChartCard(
                 trText(u"توزيع حالات اليوم المحدد"_s, u"Selected Day Status Breakdown"_s),
                 trText(u"نسبة كل حالة من مجموع الحالات المعروضة"_s, u"Share of each status among the counts shown"_s),
                 donut),
             new ReportChartCard(trText(u"أعلى المناطق حركة"_s, u"Top Zones by Activity"_s),
                                 trText(u"أعلى 8 مناطق حسب الشحنات الجديدة"_s, u"Top 8 zones by new shipments"_s),
                                 new ReportBarChart(bars))}),
        u"daily-charts"_s);
}

// Takes the unfiltered couriers and picks the holders itself. With none, it still returns a keyed
// widget, fixed at height 0, so a caller can lay out the result without checking for null. The
// space below the chart is part of the box and so goes away with it.
QWidget* courierCustodyChart(const QList<CourierCashSummary>& couriers) {
    const QList<CourierCashSummary> holding = custodyCouriers(couriers);
    auto* box = withKey(new QWidget, u"courier-custody-chart"_s);
    if (holding.isEmpty()) {
        box->setFixedHeight(0);
        return box;
    }
    BarChartData bars;
    bars.valueKind = ChartValueKind::money;
    ChartSeries custody{trText(u"العهدة"_s, u"Custody"_s), C::amber, {}};
    for (const CourierCashSummary& courier : holding) {
        bars.labels << courier.name;
        custody.values << courier.walletBalance;
    }
    bars.series = {custody};
    Column{new ReportBarChart(bars), Space{AppSpace::s12}}.attachTo(box);
    return box;
}

QWidget* dailyReportSection(const QString& title, QWidget* child) {
    return reportSectionCard(u"daily-report-section"_s, title, child, AppSpace::s10);
}

// The heading column takes the flexible width, which pushes the trailing text to the far edge.
// Shipment rows ask for `fitTitle` because a tracking number that is cut off can no longer be told
// from others; names of zones, couriers and parties are left at full size.
QWidget* dataRowShell(const QString& title, const QString& subtitle, const QString& trailing, quint32 color,
                      bool fitTitle) {
    const auto titleStyle = reportTextStyle(14, 700, [] { return AppColors::textOn(); });
    // The two label classes have different pointer types, so one branch is cast to QWidget* to
    // give the conditional a common type.
    QWidget* heading =
        fitTitle ? static_cast<QWidget*>(new ReportFitText(u"data-row-title"_s, title, titleStyle, Qt::AlignLeading))
                 : shown(u"data-row-title"_s, title, titleStyle);
    auto* row = withKey(Row{Align{Qt::AlignVCenter, colourDot(color, dotSize, u"data-row-dot"_s)}, Space{AppSpace::s10},
                            Flex{1, Column{heading, shown(u"data-row-subtitle"_s, subtitle, reportSecondaryStyle(12))}},
                            Space{AppSpace::s8},
                            Align{Qt::AlignVCenter, shown(u"data-row-trailing"_s, trailing,
                                                          reportTextStyle(14, 700, [color] { return color; }))}}
                            .padding(0, AppSpace::s6)
                            .build(),
                        u"data-row"_s);
    return row;
}

QWidget* areaRow(const AreaPerformanceSummary& area) {
    return dataRowShell(area.city, areaRowSubtitle(area), areaRowTrailing(area), C::blue, false);
}

// Amber uses the same test as custodyCouriers, a balance above zero, so a courier in the custody
// chart has an amber row; zero and negative balances are green.
QWidget* courierCashRow(const CourierCashSummary& courier) {
    return dataRowShell(courier.name, courierCashRowSubtitle(courier), money(courier.walletBalance),
                        courier.walletBalance > 0 ? C::amber : C::green, false);
}

QWidget* delayedShipmentRow(const DelayedShipmentSummary& shipment) {
    return dataRowShell(shipment.trackingNumber, delayedShipmentSubtitle(shipment), trText(u"متأخرة"_s, u"Delayed"_s),
                        C::red, true);
}

// `showAmount` switches the trailing text and its colour together: the amount to collect in light
// blue for the high-value list, or the status label in red for shipments dispatched but not
// delivered.
QWidget* shipmentWatchRow(const ShipmentWatchSummary& shipment, bool showAmount) {
    return dataRowShell(
        shipment.trackingNumber, watchedShipmentSubtitle(shipment),
        showAmount ? money(shipment.amountToCollect) : ShipmentStatusLabel::forAnyValue(shipment.status),
        showAmount ? C::lightBlue : C::red, true);
}

QWidget* pendingMoneyRow(const PendingMoneySummary& item) {
    return dataRowShell(item.partyName, pendingMoneySubtitle(item), money(item.amount), C::amber, false);
}

// Stands in for the rows inside a section, so an empty list still shows its titled card. The text
// may take up to three lines, centred.
QWidget* dailyEmptyText(const QString& text) {
    auto* label = shown(u"daily-empty-text"_s, text, reportSecondaryStyle(12), 3);
    label->setHorizontalAlignment(Qt::AlignHCenter);
    return Column{label}.padding(0, AppSpace::s10).build();
}

}  // namespace tarvo
