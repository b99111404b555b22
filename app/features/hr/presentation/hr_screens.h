#pragma once

namespace tarvo {

class ScreenRegistration;

// "/employee": the employee's own page.
extern const ScreenRegistration employeeHomeScreen;
// "/admin/hr": the staff directory.
extern const ScreenRegistration adminEmployeeListScreen;
// "/admin/hr/attendance": today's attendance.
extern const ScreenRegistration adminAttendanceDashboard;
// "/admin/hr/payroll": the monthly payroll sheets.
extern const ScreenRegistration adminPayrollScreen;

}  // namespace tarvo
