/*
 * Turns HR calls into backend requests and reduces the answers to lists, objects or counts. Most
 * methods start the request at the call and pass the pending task to a free coroutine, so the
 * returned task needs the backend but not the API object. The two coroutine members,
 * updateEmployee and payrollAction, take their own reference to the backend before they suspend.
 * Eligible profiles need more than one request: the employee list is read first, then the
 * profiles, and the two are matched in memory.
 */
#include "core/network/laravel/apis/laravel_hr_api.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_query_encoding.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

namespace tarvo {

namespace {
// Rows asked for per page for both lists that eligibleProfilesOf reads; 450 employees would fill
// pages of 200, 200 and 50.
constexpr int kEmployeePageSize = 200;

// The field when it holds a text; ids of other kinds name nobody here.
std::optional<QString> textField(const Json& row, const char* field) {
    // A missing field, a null and a number all give nothing, so an id sent as 17 instead of "17"
    // counts as absent.
    const auto found = row.find(field);
    if (found == row.end() || !found->is_string()) return std::nullopt;
    return found->get<QString>();
}

// Passes a profile only when "is_active" is a real boolean true, the role is one of the listed
// texts and the id is not among the employed ones. An "is_active" of 1 or "true" fails the first
// test.
bool isEligibleStaff(const Json& profile, const QSet<QString>& employedProfileIds) {
    // Built once, at the first call. The comparison is case-sensitive, so "Admin" does not match.
    static const QStringList staffRoles = {u"admin"_s, u"operation"_s,
                                           u"courier"_s, u"hub_manager"_s,
                                           u"customer_service"_s};
    const auto active = profile.find("is_active");
    if (active == profile.end() || !active->is_boolean() || !active->get<bool>()) return false;
    const auto role = textField(profile, "role");
    if (!role || !staffRoles.contains(*role)) return false;
    const auto id = textField(profile, "id");
    // A profile without a text id cannot be matched to an employee and therefore stays in the
    // list.
    return !id || !employedProfileIds.contains(*id);
}

PageFetcher pagesOf(LaravelTarvoBackend& backend, QString path) {
    return [&backend, path](QueryParams query) { return backend.get(path, std::move(query)); };
}

// Every page of a list, up to the paged readers' bound or the first page without rows: a backend that
// claims more pages than it fills ends the read there.
QCoro::Task<QList<Json>> allPages(LaravelTarvoBackend& backend, QString path, PageRows rowsOf) {
    auto fetchPage = pagesOf(backend, std::move(path));
    QueryParams noFilters;
    co_return co_await readAllPages(std::move(fetchPage), std::move(noFilters), kEmployeePageSize, std::move(rowsOf),
                                    true);
}

// Collects the profile ids already in use, then keeps the staff profiles outside that set. With
// employees on "a" and "b" and active couriers "a", "b" and "c", only "c" remains. A failure in
// either read fails the whole task, with no partial list.
QCoro::Task<QList<Json>> eligibleProfilesOf(LaravelTarvoBackend& backend) {
    PageRows employeeRows = &objectList;
    const auto employees = co_await allPages(backend, endpoints::hrEmployees.collection(), std::move(employeeRows));
    QSet<QString> employedProfileIds;
    for (const auto& employee : employees) {
        // An employee without a text "profile_id" rules out no profile; a repeated id is stored
        // once.
        if (const auto profileId = textField(employee, "profile_id")) employedProfileIds.insert(*profileId);
    }
    PageRows profileRows = &profileRowsOf;
    // Starts only after the employee read has ended, so a profile hired in between can still show
    // up as eligible.
    const auto profiles = co_await allPages(backend, endpoints::profiles.collection(), std::move(profileRows));
    QList<Json> eligible;
    for (const auto& profile : profiles) {
        if (isEligibleStaff(profile, employedProfileIds)) eligible.append(profile);
    }
    co_return eligible;
}

// Takes the task by value so that the coroutine owns it while waiting. The await sits inside the
// try because that is where a failed request throws.
QCoro::Task<std::optional<Json>> employeeRecordOrNothing(QCoro::Task<Json> pending) {
    std::optional<Json> answer;
    try {
        answer = co_await std::move(pending);
    } catch (...) {
        // Whatever went wrong, the caller treats the user as having no employee record.
    }
    if (!answer) co_return std::nullopt;
    // A "data" that is null or a list becomes an empty object here and so also means no record.
    auto record = objectOrEmpty(*answer);
    if (record.empty()) co_return std::nullopt;
    co_return record;
}

// Prefers "calculated" and turns to "count" only when the former is missing or null. With
// "calculated" 0 and "count" 12 it reads the 0; with "calculated" null it reads the 12.
QCoro::Task<qint64> calculatedCountOf(QCoro::Task<Json> pending) {
    const auto result = objectOrEmpty(co_await std::move(pending));
    const auto calculated = result.find("calculated");
    const bool hasCalculated = calculated != result.end() && !calculated->is_null();
    co_return countField(result, hasCalculated ? "calculated" : "count");
}
}  // namespace

// The filters are read before the method returns, so the caller's object need not outlive the
// call. They serve twice: as the query and as the limit on the rows kept.
QCoro::Task<QList<Json>> LaravelHrApi::employees(const Json& filters) {
    return awaitObjectListUpTo(backend_.get(endpoints::hrEmployees.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<Json> LaravelHrApi::createEmployee(Json employee) {
    return awaitObjectOrEmpty(backend_.post(endpoints::hrEmployees.collection(), std::move(employee)));
}

// A refused id fails the task, as every other failure does. The backend is taken before the first
// suspension: callers may drop the API object once the request is out.
QCoro::Task<Json> LaravelHrApi::updateEmployee(QString employeeId, Json employee) {
    // A QCoro task runs at once up to its first suspension, so this line still has a live API
    // object. The id and body are taken by value because the coroutine frame must keep its own
    // copies.
    auto& backend = backend_;
    const auto path = endpoints::hrEmployees.member(employeeId);
    co_return objectOrEmpty(co_await backend.patch(path, std::move(employee)));
}

QCoro::Task<QList<Json>> LaravelHrApi::eligibleEmployeeProfiles() {
    return eligibleProfilesOf(backend_);
}

QCoro::Task<std::optional<Json>> LaravelHrApi::employeeMine() {
    return employeeRecordOrNothing(backend_.get(endpoints::myEmployeeRecord.collection()));
}

QCoro::Task<QList<Json>> LaravelHrApi::attendance(const Json& filters) {
    return awaitObjectListUpTo(backend_.get(endpoints::hrAttendance.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<Json> LaravelHrApi::checkIn(Json body) {
    return awaitObjectOrEmpty(backend_.post(endpoints::hrAttendance.collectionAction(u"check-in"_s), std::move(body)));
}

QCoro::Task<Json> LaravelHrApi::checkOut(Json body) {
    return awaitObjectOrEmpty(backend_.post(endpoints::hrAttendance.collectionAction(u"check-out"_s), std::move(body)));
}

QCoro::Task<QList<Json>> LaravelHrApi::payroll(const Json& filters) {
    return awaitObjectListUpTo(backend_.get(endpoints::hrPayroll.collection(), filtersToQuery(filters)),
                               askedRows(filters));
}

QCoro::Task<qint64> LaravelHrApi::calculateAllPayroll(const QString& payrollMonth) {
    // A single key and value pair in the braces makes an object, not an array.
    Json body{{"payroll_month", payrollMonth}};
    return calculatedCountOf(backend_.post(endpoints::hrPayroll.collectionAction(u"calculate-all"_s), std::move(body)));
}

// As updateEmployee.
QCoro::Task<Json> LaravelHrApi::payrollAction(QString payrollId) {
    auto& backend = backend_;
    // The action is fixed to approve, although the method name leaves it open.
    const auto path = endpoints::hrPayroll.memberAction(payrollId, u"approve"_s);
    co_return objectOrEmpty(co_await backend.post(path));  // sends an empty object
}

QCoro::Task<QList<Json>> LaravelHrApi::myPayslips() {
    return awaitObjectList(backend_.get(endpoints::myPayslips.collection()));
}

QCoro::Task<Json> LaravelHrApi::report(const Json& filters) {
    return awaitObjectOrEmpty(backend_.get(endpoints::hrReport.collection(), filtersToQuery(filters)));
}

}  // namespace tarvo
