#pragma once

#include "core/utils/json.h"
#include "features/hr/data/models/hr_enums.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <cstddef>
#include <optional>

namespace tarvo {

// One employee's attendance on one day, read with the HR rules (hr_record_fields.h).
struct AttendanceRecord {
    QString id;
    QString employeeId;  // the EmployeeProfile id
    QDateTime attendanceDate;
    AttendanceStatus status = AttendanceStatus::present;
    std::optional<QDateTime> checkInTime;  // local time
    std::optional<QString> checkInPhotoUrl;  // as the backend sends it
    std::optional<QDateTime> checkOutTime;  // local time
    std::optional<double> totalHours;  // none when absent or unreadable
    double overtimeHours = 0;
    bool isLate = false;
    qint64 lateMinutes = 0;

    // Throws TypeError or FormatError for an unreadable record: "id", "employee_id" and
    // "attendance_date" are required; "company_id", "check_out_photo_url", "deduction_reason" and "notes"
    // are checked without being kept (the positions and the deduction amount are tolerant, so they
    // never make a record unreadable).
    static AttendanceRecord fromJson(const Json& object);

    // Id, employee, day and status: a check-out changes none of them, so this never decides whether a
    // newer record is shown.
    bool sameRecordAs(const AttendanceRecord& other) const;
    std::size_t recordHash() const;
};

}  // namespace tarvo
