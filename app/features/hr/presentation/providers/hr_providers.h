#pragma once

#include "core/utils/json.h"
#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "features/hr/data/models/monthly_payroll.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class HrRepository;

// The HR repository of the signed-in user, on the application's clock: a new one whenever another user
// signs in or the user signs out, which rebuilds every HR provider below and the HR notifier.
extern const Provider<std::shared_ptr<const HrRepository>> hrRepositoryProvider;

// The company's employee records, kept until an employee is created or updated (or a screen reloads).
extern const FutureProvider<QList<EmployeeProfile>> employeesProvider;
// The accounts that may become employees. Loaded when a form first reads it; a form that closes
// releases it, so the next form loads it afresh.
extern const FutureProvider<QList<Json>> eligibleEmployeeProfilesProvider;
// Today's attendance of everyone, today being the local day when it was built; kept until invalidated.
extern const FutureProvider<QList<AttendanceRecord>> allTodayAttendanceProvider;
// One employee's records from the first day of the current month to today, by employee record id.
extern const FutureProviderFamily<QList<AttendanceRecord>, QString> attendanceHistoryProvider;
// One employee's record of today, or none, by employee record id.
extern const FutureProviderFamily<std::optional<AttendanceRecord>, QString> todayAttendanceProvider;
// The signed-in user's own employee record; none without a signed-in user (no request) or a record.
extern const FutureProvider<std::optional<EmployeeProfile>> myEmployeeProfileProvider;

// The payroll month shown, as its first day: the current month at the first read, kept for the run.
class SelectedPayrollMonthNotifier : public Notifier<QDate> {
public:
    // The first day of the day's month.
    void select(const QDate& day);

protected:
    QDate build() override;
};
extern const NotifierProvider<SelectedPayrollMonthNotifier> selectedPayrollMonthProvider;

// The statements of the selected month, in the backend's order; read again when the month changes.
extern const FutureProvider<QList<MonthlyPayroll>> payrollProvider;
// The signed-in employee's statements; empty without a signed-in user (no request).
extern const FutureProvider<QList<MonthlyPayroll>> myPayrollProvider;

// The first day of the month of `day`.
QDate firstDayOfMonth(const QDate& day);

}  // namespace tarvo
