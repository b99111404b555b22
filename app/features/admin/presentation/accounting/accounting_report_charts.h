#pragma once

#include "core/utils/json.h"
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"
#include "features/admin/presentation/widgets/charts/trend_chart_layout.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace tarvo {

// The accounting report's charts, from its rows: the daily movements, the period's breakdown and the
// top activity rankings, in the language in force.

// A copy of the day rows sorted by day, oldest first; rows without a readable day come last.
QList<Json> chronological(const QList<Json>& rows);

// The daily shipments, deliveries and returns, oldest day first.
TrendChartData shipmentsTrendData(const QList<Json>& dailyRows);
// The daily cash on delivery, collected and settled amounts.
TrendChartData cashTrendData(const QList<Json>& dailyRows);
// Delivered, returned and the other statuses of the period's shipments, the last kept within 0 .. total.
QList<ChartSlice> periodBreakdownSlices(const Json& summary);
// The eight activity groups with the most shipments, largest first.
BarChartData activityRankingData(const QList<Json>& rows, const char* labelKey);

// The Daily Closing tab's two trend cards.
QWidget* dailyTrendCharts(const QList<Json>& dailyRows);
// The Summary tab's breakdown donut and shipments trend.
QWidget* periodOverviewCharts(const Json& summary, const QList<Json>& dailyRows);
// "Top 8 by shipment count" over the ranking bar chart.
QWidget* activityRankingChart(const QList<Json>& rows, const char* labelKey);

}  // namespace tarvo
