/*
 * Holds the chosen report periods and reduces whatever a screen sets to whole local days or to the
 * first of a month. The starting values come from the clock, which is read and not watched, so a
 * replaced clock does not reset a choice.
 */
#include "features/admin/presentation/providers/report_date_providers.h"

#include "core/providers/app_timing_providers.h"

namespace tarvo {

namespace {

// Today is counted too, so the range spans 30 days: with today 30 March it starts on 1 March.
constexpr int executiveKpiDaysBack = 29;

// Converts to local time before taking the date: 22:30 UTC at UTC+2 is already 00:30 of the next
// day.
QDateTime midnightOf(const QDateTime& moment) { return moment.toLocalTime().date().startOfDay(); }

QDate firstDayOf(const QDate& day) { return QDate(day.year(), day.month(), 1); }

}  // namespace

void AdminReportDateController::setDate(const QDateTime& date) { setState(midnightOf(date)); }

QDateTime AdminReportDateController::build() { return midnightOf(ref().read(clockProvider)()); }

const NotifierProvider<AdminReportDateController> adminReportDateProvider;

void ExecutiveKpiRangeController::setRange(const QDateTime& start, const QDateTime& end) {
    setState({midnightOf(start), midnightOf(end)});
}

ExecutiveKpiRange ExecutiveKpiRangeController::build() {
    const QDate today = ref().read(clockProvider)().toLocalTime().date();
    return {today.addDays(-executiveKpiDaysBack).startOfDay(), today.startOfDay()};
}

const NotifierProvider<ExecutiveKpiRangeController> executiveKpiRangeProvider;

void HrReportMonthController::setMonth(const QDate& day) {
    // An invalid date leaves the current month in place.
    if (day.isValid()) setState(firstDayOf(day));
}

QDate HrReportMonthController::build() { return firstDayOf(ref().read(clockProvider)().toLocalTime().date()); }

const NotifierProvider<HrReportMonthController> hrReportMonthProvider;

}  // namespace tarvo
