#pragma once

#include "core/utils/json.h"
#include "features/admin/presentation/widgets/charts/bar_chart_layout.h"
#include "features/admin/presentation/widgets/charts/chart_models.h"
#include "features/admin/presentation/widgets/report_kpi_blocks.h"

#include <QtCore/QDate>
#include <QtCore/QList>

class QWidget;

namespace tarvo {

// The blocks of the HR report page, drawn from the report's members; amounts in the currency in force.

// Today's attendance rate on its coloured banner, with `today` (the device's day) in its first line.
QWidget* hrTodayAttendanceBanner(const Json& todayAttendance, const Json& workforce, const QDate& today);
// The five workforce figures.
QList<ReportKpi> hrWorkforceKpis(const Json& workforce);
QWidget* hrWorkforceGrid(const Json& workforce);
// The payroll card: its title with the payslip count and six figures.
QWidget* hrPayrollSummary(const Json& payroll);
// Present, late, absent and the other statuses (clamped within 0 and the records).
QList<ChartSlice> hrAttendanceSlices(const Json& attendance);
// The attendance card: six chips and the donut.
QWidget* hrAttendanceSummary(const Json& attendance);
// The eight departments with the most staff, most first (ties keep their order), labelled.
BarChartData hrDepartmentChart(const QList<Json>& departments);
QWidget* hrDepartmentSection(const QList<Json>& departments);
QWidget* hrSalaryModelSection(const QList<Json>& models);
// The first 15 earners in the order received.
QWidget* hrTopEarnersSection(const QList<Json>& earners);
QWidget* hrPendingLeavesSection(const QList<Json>& leaves);
QWidget* hrPendingAdvancesSection(const QList<Json>& advances);

inline constexpr int hrEarnersShown = 15;

}  // namespace tarvo
