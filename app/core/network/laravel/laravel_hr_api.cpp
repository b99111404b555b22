/*
 * Turns staff, attendance and payroll calls into requests to the Laravel backend and shapes the
 * answers. Most methods build a path, query or body and hand the pending request to an await
 * helper that yields a list or an object. Finding profiles that may still become employees takes
 * two paged reads, employees first, because the profile filter needs the set of profile ids
 * already taken. Methods that suspend themselves bind the backend and build their path before the
 * first co_await, so they do not touch the API object afterwards.
 */
#include "core/network/laravel/laravel_hr_api.h"

#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_path.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

namespace tarvo {

namespace {
const QString kEmployeesPath = u"/api/v1/hr/employees"_s;
constexpr int kEmployeePageSize = 200;

// The field when it holds a text; ids of other kinds name nobody here.
std::optional<QString> textField(const Json& row, const char* field) {
    // On a row that is no object, find gives end(), so such a row also yields nullopt instead of
    // throwing.
    const auto found = row.find(field);
    if (found == row.end() || !found->is_string()) return std::nullopt;
    return QString::fromStdString(found->get<std::string>());
}

// All checks must pass: is_active is the boolean true, role is one of the listed texts, and the id
// is not yet employed. A missing is_active, a 1 or a "true" counts as inactive, and role names
// match case-sensitively, so "Admin" fails.
bool isEligibleStaff(const Json& profile, const QSet<QString>& employedProfileIds) {
    static const QStringList staffRoles = {u"admin"_s, u"operation"_s,
                                           u"courier"_s, u"hub_manager"_s,
                                           u"customer_service"_s};
    const auto active = profile.find("is_active");
    if (active == profile.end() || !active->is_boolean() || !active->get<bool>()) return false;
    const auto role = textField(profile, "role");
    if (!role || !staffRoles.contains(*role)) return false;
    const auto id = textField(profile, "id");
    // A profile without a text id cannot be looked up in the employed set, so it stays in the
    // result.
    return !id || !employedProfileIds.contains(*id);
}

// The closure owns its copy of the path but only refers to the backend, which must therefore
// outlive every fetch made through it.
PageFetcher pagesOf(LaravelTarvoBackend& backend, QString path) {
    return [&backend, path](QueryParams query) { return backend.get(path, std::move(query)); };
}

// Every page of a list, unbounded: the backend may hold more staff than a capped read would reach.
QCoro::Task<QList<Json>> allPages(LaravelTarvoBackend& backend, QString path, PageRows rowsOf) {
    auto fetchPage = pagesOf(backend, std::move(path));
    QueryParams noFilters;
    co_return co_await readAllPages(std::move(fetchPage), std::move(noFilters), kEmployeePageSize, std::nullopt,
                                    std::move(rowsOf));
}

// The two reads run one after the other, and a failure in either fails the whole task, so a
// half-filled set never lets employed profiles through.
QCoro::Task<QList<Json>> eligibleProfilesOf(LaravelTarvoBackend& backend) {
    PageRows employeeRows = &objectList;
    const auto employees = co_await allPages(backend, kEmployeesPath, std::move(employeeRows));
    QSet<QString> employedProfileIds;
    for (const auto& employee : employees) {
        // Employees without a text profile_id add nothing, and the set folds repeated ids.
        if (const auto profileId = textField(employee, "profile_id")) employedProfileIds.insert(*profileId);
    }
    PageRows profileRows = &profileRowsOf;
    auto profilesPath = u"/api/v1/profiles"_s;
    const auto profiles = co_await allPages(backend, std::move(profilesPath), std::move(profileRows));
    QList<Json> eligible;
    for (const auto& profile : profiles) {
        if (isEligibleStaff(profile, employedProfileIds)) eligible.append(profile);
    }
    co_return eligible;
}

QCoro::Task<std::optional<Json>> employeeRecordOrNothing(QCoro::Task<Json> pending) {
    std::optional<Json> answer;
    try {
        answer = co_await std::move(pending);
    } catch (...) {
        // Whatever went wrong, the caller treats the user as having no employee record.
    }
    // Still unset only when the await threw. An answer that comes down to an empty object means no
    // record as well.
    if (!answer) co_return std::nullopt;
    auto record = objectOrEmpty(*answer);
    if (record.empty()) co_return std::nullopt;
    co_return record;
}

// "calculated" wins whenever it is present and not null: {"calculated":0,"count":7} reads
// "calculated", while {"calculated":null,"count":7} reads "count".
QCoro::Task<qint64> calculatedCountOf(QCoro::Task<Json> pending) {
    const auto result = objectOrEmpty(co_await std::move(pending));
    const auto calculated = result.find("calculated");
    const bool hasCalculated = calculated != result.end() && !calculated->is_null();
    co_return countField(result, hasCalculated ? "calculated" : "count");
}
}  // namespace

// Not a coroutine itself: the filters are encoded before it returns, so the reference need not
// outlive the call.
QCoro::Task<QList<Json>> LaravelHrApi::employees(const Json& filters) {
    return awaitObjectList(backend_.get(kEmployeesPath, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelHrApi::createEmployee(Json employee) {
    return awaitObjectOrEmpty(backend_.post(kEmployeesPath, std::move(employee)));
}

// A refused id fails the task, as every other failure does. The backend is taken before the first
// suspension: callers may drop the API object once the request is out.
QCoro::Task<Json> LaravelHrApi::updateEmployee(QString employeeId, Json employee) {
    auto& backend = backend_;
    // Runs inside the coroutine, so a refused id surfaces when the task is awaited, not at the
    // call. The id "a/b" ends the path in "a%2Fb".
    const auto path = kEmployeesPath + u'/' + pathSegment(employeeId);
    co_return objectOrEmpty(co_await backend.patch(path, std::move(employee)));
}

QCoro::Task<QList<Json>> LaravelHrApi::eligibleEmployeeProfiles() {
    return eligibleProfilesOf(backend_);
}

QCoro::Task<std::optional<Json>> LaravelHrApi::employeeMine() {
    return employeeRecordOrNothing(backend_.get(u"/api/v1/employees/mine"_s));
}

QCoro::Task<QList<Json>> LaravelHrApi::attendance(const Json& filters) {
    return awaitObjectList(backend_.get(u"/api/v1/hr/attendance"_s, filtersToQuery(filters)));
}

QCoro::Task<Json> LaravelHrApi::checkIn(Json body) {
    return awaitObjectOrEmpty(backend_.post(u"/api/v1/hr/attendance/check-in"_s, std::move(body)));
}

QCoro::Task<Json> LaravelHrApi::checkOut(Json body) {
    return awaitObjectOrEmpty(backend_.post(u"/api/v1/hr/attendance/check-out"_s, std::move(body)));
}

QCoro::Task<QList<Json>> LaravelHrApi::payroll(const Json& filters) {
    return awaitObjectList(backend_.get(u"/api/v1/hr/payroll"_s, filtersToQuery(filters)));
}

QCoro::Task<qint64> LaravelHrApi::calculateAllPayroll(const QString& payrollMonth) {
    // A pair whose first part is a text makes the Json an object, not a list. The month is sent as
    // given, without a check.
    Json body{{"payroll_month", payrollMonth.toStdString()}};
    return calculatedCountOf(backend_.post(u"/api/v1/hr/payroll/calculate-all"_s, std::move(body)));
}

// As updateEmployee.
QCoro::Task<Json> LaravelHrApi::payrollAction(QString payrollId) {
    auto& backend = backend_;
    const auto path = u"/api/v1/hr/payroll/"_s + pathSegment(payrollId) + u"/approve"_s;
    co_return objectOrEmpty(co_await backend.post(path));  // sends an empty object
}

QCoro::Task<QList<Json>> LaravelHrApi::myPayslips() {
    return awaitObjectList(backend_.get(u"/api/v1/hr/payslips/mine"_s));
}

QCoro::Task<Json> LaravelHrApi::report(const Json& filters) {
    return awaitObjectOrEmpty(backend_.get(u"/api/v1/hr/report"_s, filtersToQuery(filters)));
}

}  // namespace tarvo
