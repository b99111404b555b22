#pragma once

#include "features/admin/data/models/admin_daily_report.h"
#include "features/admin/data/models/cod_overview.h"
#include "features/admin/presentation/reports/daily_report_sections.h"
#include "features/platform/data/models/platform_company_summary.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

namespace tarvo {

// The parts of the daily report page that the blocks of daily_report_sections.h do not draw, in the
// language in force; the page makes them again on a switch.

// The thirteen tiles of the metric grid, in order.
QList<DailyFigure> dailyMetricFigures(const AdminDailyReport& report);
// The six COD tiles, and the footnote under them.
QList<DailyFigure> codOverviewFigures(const CodOverview& cod);
QString codOverviewFootnote(const CodOverview& cod);

// The company picked in the drop-down: the chosen one while listed, else the first; -1 for none.
int selectedReportCompany(const QList<PlatformCompanySummary>& companies, const std::optional<QString>& chosen);

// The six list sections, each with at most its rows (12 for the capped lists) or its empty text.
QList<QWidget*> dailyListSections(const AdminDailyReport& report);

// The most rows a capped list shows.
inline constexpr int dailyListRows = 12;

}  // namespace tarvo
