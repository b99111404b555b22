/*
 * Declares the HR routes, each tying a path to a screen registration and to its frame: the
 * employee's home opens bare, the administration pages open in the shell under an Arabic and an
 * English title.
 */
#include "features/hr/presentation/hr_pages.h"

#include "core/router/app_page.h"
#include "features/hr/presentation/hr_screens.h"

namespace tarvo {

const AppPage employeeHomePage{
    .path = u"/employee"_s,
    .opens = bare(employeeHomeScreen),
    .access = {.hiddenByEdition = true, .confinedRoles = {UserRole::employee}},
};

const AppPage adminEmployeesPage{
    .path = u"/admin/hr"_s,
    .opens = shell(adminEmployeeListScreen, {u"إدارة الموظفين"_s, u"Human Resources"_s}),
    .icon = u"people_alt"_s,
    .menu = TitlePair{u"إدارة الموظفين"_s, u"Staff Directory"_s},
    .access = {.hiddenByEdition = true},
};

// Has an icon but no menu title of its own, unlike the staff directory.
const AppPage adminAttendancePage{
    .path = u"/admin/hr/attendance"_s,
    .opens = shell(adminAttendanceDashboard, {u"حضور وانصراف"_s, u"Attendance & Shifts"_s}),
    .icon = u"fingerprint"_s,
};

const AppPage adminPayrollPage{
    .path = u"/admin/hr/payroll"_s,
    .opens = shell(adminPayrollScreen, {u"كشوف المرتبات"_s, u"Payroll"_s}),
    .icon = u"payments"_s,
};

}  // namespace tarvo
