#pragma once

#include "features/hr/data/models/attendance_record.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

// Where today stands for the employee: nothing recorded yet (a record without a check-in counts as
// nothing), checked in, or checked out.
enum class AttendanceDayState { ready, onDuty, completed };

AttendanceDayState attendanceDayState(const std::optional<AttendanceRecord>& today);

// The month's figures of the employee's records: present counts present and late records, absent the
// absent ones, late every record marked late; leave, day off and holiday count in none.
struct AttendanceMonthFigures {
    int present = 0;
    int absent = 0;
    int late = 0;
    double overtimeHours = 0;
};

AttendanceMonthFigures attendanceMonthFigures(const QList<AttendanceRecord>& records);

}  // namespace tarvo
