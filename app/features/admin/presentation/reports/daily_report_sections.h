#pragma once

#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/presentation/widgets/charts/chart_models.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace tarvo {

// The blocks the daily report page is assembled from below its header. They only draw the report they
// are given, in the language in force; the page makes them again on a language switch.

// The colours that carry meaning in the daily report.
struct DailyReportColors {
    static constexpr quint32 green = 0xFF10B981;
    static constexpr quint32 amber = 0xFFF59E0B;
    static constexpr quint32 red = 0xFFEF4444;
    static constexpr quint32 blue = 0xFF2563EB;
    static constexpr quint32 lightBlue = 0xFF3B82F6;
    static constexpr quint32 orange = 0xFFF97316;
    static constexpr quint32 sky = 0xFF0EA5E9;
};

// One figure of the health bar or the metric grid.
struct DailyFigure {
    QString label;
    QString value;
    quint32 color = 0;

    friend bool operator==(const DailyFigure&, const DailyFigure&) = default;
};

// The five health chips: deliveries, returns, delayed, open custody and pending items.
QList<DailyFigure> dailyHealthFigures(const AdminDailyReport& report);
// The five status slices of the day's donut, in order, also those at zero.
QList<ChartSlice> dailyStatusSlices(const AdminDailyReport& report);
// The eight zones with the most new shipments, largest first (ties keep their order).
QList<AreaPerformanceSummary> topZones(const QList<AreaPerformanceSummary>& zones);
// The eight couriers holding the most cash, largest first; none at or below zero.
QList<CourierCashSummary> custodyCouriers(const QList<CourierCashSummary>& couriers);

QWidget* dailyReportHealthBar(const AdminDailyReport& report);
QWidget* dailyHealthChip(const DailyFigure& figure);

// Metric tiles in `maxColumns` columns from 900 pixels, else two; a cell under 230 pixels shows its tile
// compact.
QWidget* dailyMetricGrid(const QList<DailyFigure>& metrics, int maxColumns);
QWidget* dailyMetricTile(const DailyFigure& metric, bool compact);

// The status donut and the top zones chart, side by side when there is room.
QWidget* dailyCharts(const AdminDailyReport& report);
// The custody bar chart and 12 pixels under it; nothing when no courier holds cash.
QWidget* courierCustodyChart(const QList<CourierCashSummary>& couriers);

// A titled section card around a body.
QWidget* dailyReportSection(const QString& title, QWidget* child);

// A list row: a dot, the title (shrunk to fit with `fitTitle`, else cut) over a one-line subtitle, and the
// trailing text in the row's colour.
QWidget* dataRowShell(const QString& title, const QString& subtitle, const QString& trailing, quint32 color,
                      bool fitTitle);
QWidget* areaRow(const AreaPerformanceSummary& area);
QWidget* courierCashRow(const CourierCashSummary& courier);
QWidget* delayedShipmentRow(const DelayedShipmentSummary& shipment);
QWidget* shipmentWatchRow(const ShipmentWatchSummary& shipment, bool showAmount);
QWidget* pendingMoneyRow(const PendingMoneySummary& item);

// The text of a section whose list is empty.
QWidget* dailyEmptyText(const QString& text);

}  // namespace tarvo
