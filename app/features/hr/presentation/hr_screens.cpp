/*
 * Gives each HR screen a registration made of its class name as text and a factory, which the HR
 * pages refer to when they open it. Each factory call creates a new widget with no arguments and
 * returns a raw pointer, so whoever calls it must take ownership.
 */
#include "features/hr/presentation/hr_screens.h"

#include "core/router/screen_registration.h"
#include "features/hr/presentation/screens/admin/admin_attendance_dashboard.h"
#include "features/hr/presentation/screens/admin/admin_employee_list_screen.h"
#include "features/hr/presentation/screens/admin/admin_payroll_screen.h"
#include "features/hr/presentation/screens/employee/employee_home_screen.h"

namespace tarvo {

const ScreenRegistration employeeHomeScreen =
    ScreenRegistration::built(u"EmployeeHomeScreen"_s, [] { return new EmployeeHomeScreen; });
const ScreenRegistration adminEmployeeListScreen =
    ScreenRegistration::built(u"AdminEmployeeListScreen"_s, [] { return new AdminEmployeeListScreen; });
const ScreenRegistration adminAttendanceDashboard =
    ScreenRegistration::built(u"AdminAttendanceDashboard"_s, [] { return new AdminAttendanceDashboard; });
const ScreenRegistration adminPayrollScreen =
    ScreenRegistration::built(u"AdminPayrollScreen"_s, [] { return new AdminPayrollScreen; });

}  // namespace tarvo
