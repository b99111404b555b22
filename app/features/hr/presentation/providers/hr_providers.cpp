/*
 * Supplies the HR screens with backend data through a chain of providers. The repository depends
 * on the current user's id, and each data provider watches the repository, so a user change passes
 * down to all of them. The payroll list also watches the selected month. In each coroutine, ref is
 * used only before the first co_await, and the repository is held in a local so that it outlives
 * the request.
 */
#include "features/hr/presentation/providers/hr_providers.h"

#include "core/providers/app_timing_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/hr/data/repositories/hr_repository.h"

namespace tarvo {

namespace {

// Reads the clock without watching it, so passing midnight does not by itself rebuild a provider.
QDate todayOf(Ref& ref) { return ref.read(clockProvider)().toLocalTime().date(); }

}  // namespace

// 17 March 2024 gives 1 March 2024; an invalid day gives an invalid date.
QDate firstDayOfMonth(const QDate& day) { return QDate(day.year(), day.month(), 1); }

const Provider<std::shared_ptr<const HrRepository>> hrRepositoryProvider([](Ref& ref) {
    // The value is not used; the watch alone ties the repository to the user.
    ref.watch(currentUserIdProvider);
    return std::make_shared<const HrRepository>(ref.read(clockProvider));
});

const FutureProvider<QList<EmployeeProfile>> employeesProvider(
    [](Ref& ref) -> QCoro::Task<QList<EmployeeProfile>> {
        const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
        co_return co_await repository->getEmployees();
    });

const FutureProvider<QList<Json>> eligibleEmployeeProfilesProvider([](Ref& ref) -> QCoro::Task<QList<Json>> {
    const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
    co_return co_await repository->getEligibleEmployeeProfiles();
});

const FutureProvider<QList<AttendanceRecord>> allTodayAttendanceProvider(
    [](Ref& ref) -> QCoro::Task<QList<AttendanceRecord>> {
        const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
        const QDate today = todayOf(ref);
        // The same day at both ends makes a one-day range, and no employee is named, so no
        // employee filter is sent.
        co_return co_await repository->getAttendance(today, today);
    });

const FutureProviderFamily<QList<AttendanceRecord>, QString> attendanceHistoryProvider(
    [](Ref& ref, const QString& employeeId) -> QCoro::Task<QList<AttendanceRecord>> {
        const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
        const QDate today = todayOf(ref);
        // The key arrives by reference, so it is copied into the coroutine frame before the
        // request suspends.
        const QString employee = employeeId;
        // On 17 March this asks for 1 to 17 March; on the first of a month both ends are the same
        // day.
        co_return co_await repository->getAttendance(firstDayOfMonth(today), today, employee);
    });

const FutureProviderFamily<std::optional<AttendanceRecord>, QString> todayAttendanceProvider(
    [](Ref& ref, const QString& employeeId) -> QCoro::Task<std::optional<AttendanceRecord>> {
        const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
        const QString employee = employeeId;
        co_return co_await repository->getTodayAttendance(employee);
    });

const FutureProvider<std::optional<EmployeeProfile>> myEmployeeProfileProvider(
    [](Ref& ref) -> QCoro::Task<std::optional<EmployeeProfile>> {
        const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
        // Watched, not read, so signing in reruns this provider. The early return spares a request
        // that has no user to answer for.
        if (!ref.watch(currentUserProvider)) co_return std::nullopt;
        co_return co_await repository->getMyEmployeeProfile();
    });

// The day is normalised here and in build, so payrollProvider can pass the state on as the month
// without adjusting it.
void SelectedPayrollMonthNotifier::select(const QDate& day) { setState(firstDayOfMonth(day)); }

QDate SelectedPayrollMonthNotifier::build() { return firstDayOfMonth(ref().read(clockProvider)().toLocalTime().date()); }

const NotifierProvider<SelectedPayrollMonthNotifier> selectedPayrollMonthProvider;

const FutureProvider<QList<MonthlyPayroll>> payrollProvider([](Ref& ref) -> QCoro::Task<QList<MonthlyPayroll>> {
    const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
    // Watching the month is what makes select() lead to a new request.
    const QDate month = ref.watch(selectedPayrollMonthProvider);
    co_return co_await repository->getPayroll(month);
});

const FutureProvider<QList<MonthlyPayroll>> myPayrollProvider([](Ref& ref) -> QCoro::Task<QList<MonthlyPayroll>> {
    const std::shared_ptr<const HrRepository> repository = ref.watch(hrRepositoryProvider);
    if (!ref.watch(currentUserProvider)) co_return QList<MonthlyPayroll>();
    co_return co_await repository->getMyPayroll();
});

}  // namespace tarvo
