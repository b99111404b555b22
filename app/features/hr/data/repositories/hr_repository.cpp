/*
 * Turns each HR operation into one backend request and its JSON answer into model values. A call
 * creates its API object for the backend scope, builds a body or filters, awaits the answer and
 * parses it through the model's fromJson. No results are kept between calls, so caching and
 * reloading belong to the callers. The clock is the single source of the current time, used for
 * today's filter and for photo names.
 */
#include "features/hr/data/repositories/hr_repository.h"

#include "core/network/laravel/apis/laravel_hr_api.h"
#include "core/network/laravel/apis/laravel_storage_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/json_record_fields.h"
#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "features/hr/data/models/monthly_payroll.h"

namespace tarvo {

namespace {

const QString attendanceBucket = u"attendance_photos"_s;

// Keeps the backend's row order. When fromJson throws for a row, the records already read are
// dropped with the local list.
template <typename T>
QList<T> recordsOf(const QList<Json>& rows) {
    QList<T> records;
    records.reserve(rows.size());
    for (const Json& row : rows) records.append(T::fromJson(row));
    return records;
}

// Check-in and check-out send the same four fields; the stored photo path travels under
// "photo_url".
Json attendanceBody(const QString& employeeId, const QString& photoPath, double latitude, double longitude) {
    return Json{{"employee_id", employeeId}, {"photo_url", photoPath}, {"latitude", latitude}, {"longitude", longitude}};
}

// The ranges are spelled out because QChar's own letter and digit tests also accept non-ASCII
// characters, such as Arabic letters. A slash or a space is refused.
bool photoNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
           c == u'-' || c == u'.';
}

}  // namespace

HrRepository::HrRepository(Clock clock) : clock_(std::move(clock)) {}

// The conversion comes before the date is taken: 22:30 UTC on 4 March is already 5 March in a
// UTC+3 zone.
QDate HrRepository::today() const { return clock_().toLocalTime().date(); }

QCoro::Task<QList<EmployeeProfile>> HrRepository::getEmployees() const {
    LaravelHrApi api(LaravelScope::backend());
    co_return recordsOf<EmployeeProfile>(co_await api.employees(Json::object()));
}

QCoro::Task<QList<Json>> HrRepository::getEligibleEmployeeProfiles() const {
    LaravelHrApi api(LaravelScope::backend());
    co_return co_await api.eligibleEmployeeProfiles();
}

// The employee is taken by value so the coroutine frame owns it while the request is suspended.
// The result is parsed from the backend's answer, not copied from the argument.
QCoro::Task<EmployeeProfile> HrRepository::createEmployee(EmployeeProfile employee) const {
    LaravelHrApi api(LaravelScope::backend());
    co_return EmployeeProfile::fromJson(co_await api.createEmployee(employee.toJson()));
}

QCoro::Task<EmployeeProfile> HrRepository::updateEmployee(EmployeeProfile employee) const {
    LaravelHrApi api(LaravelScope::backend());
    co_return EmployeeProfile::fromJson(co_await api.updateEmployee(employee.id, employee.toJson()));
}

QCoro::Task<QList<AttendanceRecord>> HrRepository::getAttendance(QDate from, QDate to,
                                                                 std::optional<QString> employeeId) const {
    Json filters = Json::object();
    // Without an employee the key is left out altogether, not sent with an empty value.
    if (employeeId) filters["employee_id"] = *employeeId;
    filters["from"] = hrDayOf(from);
    filters["to"] = hrDayOf(to);
    LaravelHrApi api(LaravelScope::backend());
    co_return recordsOf<AttendanceRecord>(co_await api.attendance(filters));
}

QCoro::Task<std::optional<AttendanceRecord>> HrRepository::getTodayAttendance(QString employeeId) const {
    // The day is read once, so both ends of the range agree even if midnight passes while the
    // filters are built.
    const QDate day = today();
    Json filters{{"employee_id", employeeId}, {"from", hrDayOf(day)}, {"to", hrDayOf(day)}};
    LaravelHrApi api(LaravelScope::backend());
    const QList<Json> rows = co_await api.attendance(filters);
    if (rows.isEmpty()) co_return std::nullopt;
    // Only the first row is parsed; an unreadable later row does not fail this call.
    co_return AttendanceRecord::fromJson(rows.first());
}

QCoro::Task<QString> HrRepository::checkIn(QString employeeId, QString photoPath, double latitude,
                                           double longitude) const {
    LaravelHrApi api(LaravelScope::backend());
    const Json answer = co_await api.checkIn(attendanceBody(employeeId, photoPath, latitude, longitude));
    co_return anyTextField(presentField(answer, "id")).value_or(QString());
}

QCoro::Task<bool> HrRepository::checkOut(QString employeeId, QString photoPath, double latitude,
                                         double longitude) const {
    LaravelHrApi api(LaravelScope::backend());
    // The answer's content is not used. A failure arrives as an exception, so a normal return
    // gives true.
    co_await api.checkOut(attendanceBody(employeeId, photoPath, latitude, longitude));
    co_return true;
}

QCoro::Task<QString> HrRepository::uploadAttendancePhoto(QString employeeId, QByteArray jpegBytes) const {
    const QString name = attendancePhotoName(employeeId, clock_());
    LaravelStorageApi storage(LaravelScope::backend());
    co_return co_await storage.upload(attendanceBucket, std::move(jpegBytes), name);
}

QCoro::Task<QList<MonthlyPayroll>> HrRepository::getPayroll(QDate month) const {
    LaravelHrApi api(LaravelScope::backend());
    // The month is sent as the day it was given, not moved to the first: 1 March 2024 goes as
    // "2024-03-01". Callers pass the first day themselves.
    co_return recordsOf<MonthlyPayroll>(co_await api.payroll(Json{{"payroll_month", hrDayOf(month)}}));
}

QCoro::Task<qint64> HrRepository::calculateAllPayroll(QDate month) const {
    LaravelHrApi api(LaravelScope::backend());
    co_return co_await api.calculateAllPayroll(hrDayOf(month));
}

QCoro::Task<void> HrRepository::approvePayroll(QString payrollId) const {
    LaravelHrApi api(LaravelScope::backend());
    co_await api.payrollAction(std::move(payrollId));
}

QCoro::Task<QList<MonthlyPayroll>> HrRepository::getMyPayroll() const {
    LaravelHrApi api(LaravelScope::backend());
    co_return recordsOf<MonthlyPayroll>(co_await api.myPayslips());
}

QCoro::Task<std::optional<EmployeeProfile>> HrRepository::getMyEmployeeProfile() const {
    LaravelHrApi api(LaravelScope::backend());
    const std::optional<Json> record = co_await api.employeeMine();
    if (!record) co_return std::nullopt;
    co_return EmployeeProfile::fromJson(*record);
}

// Refused characters are dropped, not replaced: "emp 7/a" at 1700000000000 ms becomes
// "emp7a_1700000000000.jpg".
QString attendancePhotoName(const QString& employeeId, const QDateTime& at) {
    QString name;
    for (const QChar c : employeeId)
        if (photoNameCharacter(c)) name.append(c);
    return name + u'_' + QString::number(at.toMSecsSinceEpoch()) + u".jpg"_s;
}

// An invalid date gives an empty string, so callers need a valid day.
QString hrDayOf(const QDate& day) { return day.toString(u"yyyy-MM-dd"_s); }

}  // namespace tarvo
