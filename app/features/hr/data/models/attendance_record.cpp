/*
 * Turns one attendance JSON object into a record and defines when two records count as the same.
 * Strict fields throw from the hr helpers, so a caller gets a whole record or an exception, while
 * hour amounts tolerate bad values.
 */
#include "features/hr/data/models/attendance_record.h"

#include "features/hr/data/models/hr_record_fields.h"

#include <QtCore/QHashFunctions>

namespace tarvo {

AttendanceRecord AttendanceRecord::fromJson(const Json& object) {
    AttendanceRecord record;
    record.id = hrRequiredText(object, "id");
    record.employeeId = hrRequiredText(object, "employee_id");
    // The result is dropped on purpose: the call still rejects a value that is not text.
    hrText(object, "company_id");
    record.attendanceDate = hrRequiredDate(object, "attendance_date");
    record.status = AttendanceStatusX::parse(hrText(object, "status"));
    // Converted to local time, unlike attendance_date, which keeps the zone it was read in.
    record.checkInTime = hrLocalMoment(object, "check_in_time");
    record.checkInPhotoUrl = hrText(object, "check_in_photo_url");
    record.checkOutTime = hrLocalMoment(object, "check_out_time");
    hrText(object, "check_out_photo_url");
    record.totalHours = hrOptionalAmount(object, "total_hours");
    record.overtimeHours = hrAmount(object, "overtime_hours");
    record.isLate = hrFlag(object, "is_late", false);
    record.lateMinutes = hrInteger(object, "late_minutes", 0);
    hrText(object, "deduction_reason");
    hrText(object, "notes");
    return record;
}

bool AttendanceRecord::sameRecordAs(const AttendanceRecord& other) const {
    return id == other.id && employeeId == other.employeeId && attendanceDate == other.attendanceDate &&
           status == other.status;
}

// Hashes the same four members that sameRecordAs compares, so equal records hash alike; change
// both together.
std::size_t AttendanceRecord::recordHash() const {
    return qHashMulti(0, id, employeeId, attendanceDate, int(status));
}

}  // namespace tarvo
