#pragma once

namespace tarvo {

struct AppPage;

// Human resources: the employee's own home and the administration of staff, attendance and payroll, all
// hidden in this edition.
extern const AppPage employeeHomePage;
extern const AppPage adminEmployeesPage;
extern const AppPage adminAttendancePage;
extern const AppPage adminPayrollPage;

}  // namespace tarvo
