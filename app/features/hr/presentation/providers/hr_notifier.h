#pragma once

#include "features/hr/data/models/employee_profile.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The HR changes of every HR screen, over the signed-in user's repository. Each sets the shared state
// to loading, and on success reloads the lists it made stale before the state turns to data; a failure
// ends the state in its error. The state is shared: a second change started meanwhile replaces it, and
// whichever ends last leaves the final state, so each caller hears its own outcome.
class HrNotifier : public Controller<> {
public:
    // Reload employeesProvider; the failure is recorded and thrown to the caller.
    QCoro::Task<EmployeeProfile> createEmployee(EmployeeProfile employee);
    QCoro::Task<EmployeeProfile> updateEmployee(EmployeeProfile employee);
    // Reload the employee's entries of todayAttendanceProvider and attendanceHistoryProvider, and
    // allTodayAttendanceProvider; the failure is recorded and thrown.
    QCoro::Task<QString> checkIn(QString employeeId, QString photoPath, double latitude, double longitude);
    QCoro::Task<void> checkOut(QString employeeId, QString photoPath, double latitude, double longitude);
    // For the month selected when it starts; reload payrollProvider. A failure is only recorded in the
    // state (the outcome also says it); nothing is thrown.
    QCoro::Task<ActionOutcome<>> calculateAllPayroll();
    QCoro::Task<ActionOutcome<>> approvePayroll(QString payrollId);

protected:
    State build() override;
};

extern const NotifierProvider<HrNotifier> hrNotifierProvider;

}  // namespace tarvo
