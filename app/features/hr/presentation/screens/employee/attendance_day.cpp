/*
 * Reduces attendance records to the state of today and to the figures of a month, both computed
 * from the arguments alone.
 */
#include "features/hr/presentation/screens/employee/attendance_day.h"

namespace tarvo {

AttendanceDayState attendanceDayState(const std::optional<AttendanceRecord>& today) {
    if (!today || !today->checkInTime) return AttendanceDayState::ready;
    return today->checkOutTime ? AttendanceDayState::completed : AttendanceDayState::onDuty;
}

AttendanceMonthFigures attendanceMonthFigures(const QList<AttendanceRecord>& records) {
    AttendanceMonthFigures figures;
    for (const AttendanceRecord& record : records) {
        // Status and the late mark are counted apart. A present, a marked late and an absent
        // record give present 2, absent 1, late 1.
        if (record.status == AttendanceStatus::present || record.status == AttendanceStatus::late) ++figures.present;
        if (record.status == AttendanceStatus::absent) ++figures.absent;
        if (record.isLate) ++figures.late;
        figures.overtimeHours += record.overtimeHours;
    }
    return figures;
}

}  // namespace tarvo
