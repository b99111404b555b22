#pragma once

#include "features/admin/data/models/executive_kpi_range.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>

namespace tarvo {

// The report dates kept for the whole process (not reset at sign-out): each is a whole local calendar
// day at its midnight, counted back by calendar days, so a day with a change of clocks is neither short
// nor long. Today comes from clockProvider.

// The daily report's day: today at first.
class AdminReportDateController : public Notifier<QDateTime> {
public:
    // The day of `date`, at its local midnight.
    void setDate(const QDateTime& date);

protected:
    QDateTime build() override;
};
extern const NotifierProvider<AdminReportDateController> adminReportDateProvider;

// From 29 days before today to today at first.
class ExecutiveKpiRangeController : public Notifier<ExecutiveKpiRange> {
public:
    // The days of both ends, at their local midnights; no ordering check.
    void setRange(const QDateTime& start, const QDateTime& end);

protected:
    ExecutiveKpiRange build() override;
};
extern const NotifierProvider<ExecutiveKpiRangeController> executiveKpiRangeProvider;

// The HR report's month, held as its first day: the month of today at first.
class HrReportMonthController : public Notifier<QDate> {
public:
    // The first day of `day`'s month; the day itself is dropped.
    void setMonth(const QDate& day);

protected:
    QDate build() override;
};
extern const NotifierProvider<HrReportMonthController> hrReportMonthProvider;

}  // namespace tarvo
