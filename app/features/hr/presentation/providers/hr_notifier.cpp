/*
 * Carries out HR changes and marks the provider data they affect for reloading. Each change takes
 * the repository and a lifetime stamp before its first suspension, then runs the request inside
 * runAction. Invalidation follows a successful request within the same action. The employee and
 * attendance changes then unwrap the outcome and throw its error, while the payroll ones hand the
 * outcome back.
 */
#include "features/hr/presentation/providers/hr_notifier.h"

#include "features/hr/data/repositories/hr_repository.h"
#include "features/hr/presentation/providers/hr_providers.h"

namespace tarvo {

namespace {

// The value of an outcome, or its failure thrown.
template <typename T>
T valueOrThrow(ActionOutcome<T> outcome) {
    // Rethrowing the stored exception keeps its original type, so a caller can still catch
    // BackendApiException.
    if (!outcome) std::rethrow_exception(outcome.error());
    return outcome.value();
}

void throwIfFailed(const ActionOutcome<>& outcome) {
    if (!outcome) std::rethrow_exception(outcome.error());
}

// The lists a change made stale, reloaded in one pass; nothing once the notifier's container has ended
// while the request ran.
void reload(const detail::BuildStamp& lifetime, const std::function<void(ProviderContainer&)>& invalidate) {
    detail::Node* node = lifetime.current();
    if (!node) return;
    ProviderContainer& container = node->container();
    container.batch([&] { invalidate(container); });
}

// Both per-employee providers are invalidated for this id alone; other employees' entries stay as
// they are.
void reloadAttendance(const detail::BuildStamp& lifetime, const QString& employeeId) {
    reload(lifetime, [&](ProviderContainer& container) {
        container.invalidate(todayAttendanceProvider(employeeId));
        container.invalidate(allTodayAttendanceProvider);
        container.invalidate(attendanceHistoryProvider(employeeId));
    });
}

}  // namespace

const NotifierProvider<HrNotifier> hrNotifierProvider;

HrNotifier::State HrNotifier::build() {
    ref().watch(hrRepositoryProvider);  // a new user starts from a clean state
    return State::data({});
}

QCoro::Task<EmployeeProfile> HrNotifier::createEmployee(EmployeeProfile employee) {
    // The local shared pointer keeps this repository alive until the request ends, even if a user
    // change replaces the provider's value meanwhile.
    const auto repository = ref().read(hrRepositoryProvider);
    const detail::BuildStamp lifetime = this->lifetime();
    // Capturing by reference works because this coroutine awaits the action: its parameters and
    // locals stay in the frame until the action is done.
    co_return valueOrThrow(co_await runAction([&]() -> QCoro::Task<EmployeeProfile> {
        // A throw here skips the reload, so a failed request leaves the employee list as it was.
        EmployeeProfile created = co_await repository->createEmployee(employee);
        reload(lifetime, [](ProviderContainer& container) { container.invalidate(employeesProvider); });
        co_return created;
    }));
}

QCoro::Task<EmployeeProfile> HrNotifier::updateEmployee(EmployeeProfile employee) {
    const auto repository = ref().read(hrRepositoryProvider);
    const detail::BuildStamp lifetime = this->lifetime();
    co_return valueOrThrow(co_await runAction([&]() -> QCoro::Task<EmployeeProfile> {
        EmployeeProfile updated = co_await repository->updateEmployee(employee);
        reload(lifetime, [](ProviderContainer& container) { container.invalidate(employeesProvider); });
        co_return updated;
    }));
}

// An empty id is still a success: the repository returns one when the answer carries no id, and
// the attendance data is reloaded all the same.
QCoro::Task<QString> HrNotifier::checkIn(QString employeeId, QString photoPath, double latitude, double longitude) {
    const auto repository = ref().read(hrRepositoryProvider);
    const detail::BuildStamp lifetime = this->lifetime();
    co_return valueOrThrow(co_await runAction([&]() -> QCoro::Task<QString> {
        QString id = co_await repository->checkIn(employeeId, photoPath, latitude, longitude);
        reloadAttendance(lifetime, employeeId);
        co_return id;
    }));
}

QCoro::Task<void> HrNotifier::checkOut(QString employeeId, QString photoPath, double latitude, double longitude) {
    const auto repository = ref().read(hrRepositoryProvider);
    const detail::BuildStamp lifetime = this->lifetime();
    throwIfFailed(co_await runAction([&]() -> QCoro::Task<void> {
        // The returned bool is ignored, since a failed check-out arrives as an exception.
        co_await repository->checkOut(employeeId, photoPath, latitude, longitude);
        reloadAttendance(lifetime, employeeId);
    }));
}

QCoro::Task<ActionOutcome<>> HrNotifier::calculateAllPayroll() {
    const auto repository = ref().read(hrRepositoryProvider);
    const detail::BuildStamp lifetime = this->lifetime();
    // Read before the request, so a later selection does not change what is calculated. If March
    // is selected at the start and April during the request, March is calculated and
    // payrollProvider then reloads for April.
    const QDate month = ref().read(selectedPayrollMonthProvider);
    co_return co_await runAction([&]() -> QCoro::Task<void> {
        co_await repository->calculateAllPayroll(month);
        reload(lifetime, [](ProviderContainer& container) { container.invalidate(payrollProvider); });
    });
}

QCoro::Task<ActionOutcome<>> HrNotifier::approvePayroll(QString payrollId) {
    const auto repository = ref().read(hrRepositoryProvider);
    const detail::BuildStamp lifetime = this->lifetime();
    co_return co_await runAction([&]() -> QCoro::Task<void> {
        co_await repository->approvePayroll(payrollId);
        // The whole selected month is fetched again; the approved statement is not patched in
        // place.
        reload(lifetime, [](ProviderContainer& container) { container.invalidate(payrollProvider); });
    });
}

}  // namespace tarvo
