#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct AttendanceRecord;
struct EmployeeProfile;
struct MonthlyPayroll;

// Every backend exchange of human resources, through the process's REST client at the moment of each
// call. It holds nothing but its clock, which says what "today" is and names the attendance photos.
// Backend errors reach the caller as BackendApiException; an unreadable record fails its whole list with
// TypeError or FormatError. Days travel as the local calendar day, "YYYY-MM-DD".
class HrRepository {
public:
    using Clock = std::function<QDateTime()>;

    explicit HrRepository(Clock clock = &QDateTime::currentDateTime);

    // One answer of GET hr/employees, without paging.
    QCoro::Task<QList<EmployeeProfile>> getEmployees() const;
    // Active staff accounts without an employee record, flattened: "id", "full_name", "phone", "role".
    QCoro::Task<QList<Json>> getEligibleEmployeeProfiles() const;
    // Both fail when the answer carries no readable record, even if the backend stored the change.
    QCoro::Task<EmployeeProfile> createEmployee(EmployeeProfile employee) const;
    // The record's id goes as one encoded segment.
    QCoro::Task<EmployeeProfile> updateEmployee(EmployeeProfile employee) const;

    // From and to are local calendar days; the employee only when given.
    QCoro::Task<QList<AttendanceRecord>> getAttendance(QDate from, QDate to,
                                                       std::optional<QString> employeeId = std::nullopt) const;
    // Today's first record of the employee, today taken from the clock at the call; none when there is none.
    QCoro::Task<std::optional<AttendanceRecord>> getTodayAttendance(QString employeeId) const;
    // The new record's id as text; empty when the answer names none.
    QCoro::Task<QString> checkIn(QString employeeId, QString photoPath, double latitude, double longitude) const;
    QCoro::Task<bool> checkOut(QString employeeId, QString photoPath, double latitude, double longitude) const;
    // Stores the selfie in "attendance_photos" and gives its stored path.
    QCoro::Task<QString> uploadAttendancePhoto(QString employeeId, QByteArray jpegBytes) const;

    QCoro::Task<QList<MonthlyPayroll>> getPayroll(QDate month) const;
    // How many statements the backend calculated for the month.
    QCoro::Task<qint64> calculateAllPayroll(QDate month) const;
    QCoro::Task<void> approvePayroll(QString payrollId) const;
    QCoro::Task<QList<MonthlyPayroll>> getMyPayroll() const;
    // The signed-in user's record; none when there is none or the look-up fails (a record that is there
    // but unreadable still fails).
    QCoro::Task<std::optional<EmployeeProfile>> getMyEmployeeProfile() const;

    // Today as the clock says, in local time.
    QDate today() const;

private:
    Clock clock_;
};

// The stored name of an attendance selfie: the employee id, "_", the milliseconds since the epoch and
// ".jpg", keeping only ASCII letters, digits, "_", "-" and ".", so no id can reach another folder.
QString attendancePhotoName(const QString& employeeId, const QDateTime& at);

// The day as the backend reads it: "YYYY-MM-DD".
QString hrDayOf(const QDate& day);

}  // namespace tarvo
