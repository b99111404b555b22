/*
 * Shows the staff directory from a single source, employeesProvider. The async view picks between
 * its loading view, its empty view and the page body, and hands a loaded list to showEmployees,
 * which feeds both the summary region and the lazy list. The summary is drawn later by a callback
 * that reads employees_, so that member has to be filled before the callback is set. The header
 * button, the empty view's button and the rows' edit buttons all end in openForm.
 */
#include "features/hr/presentation/screens/admin/admin_employee_list_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_stat_card.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/screens/admin/employee_dialog.h"
#include "features/hr/presentation/screens/admin/staff_directory_row.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/row_when_wide.h"

namespace tarvo {

namespace {

constexpr int summarySideBySideFrom = 800;

// Headings and employees share one list, so the prefix keeps their keys apart: a department text
// "x" gives "group-x" while an employee id "x" gives "employee-x". Keys stay unique as long as a
// department has one heading and an employee id occurs once.
QString entryKey(const StaffDirectoryEntry& entry) {
    return entry.isHeading ? u"group-"_s + DepartmentTypeX::serverText(entry.department) : u"employee-"_s + entry.employee.id;
}

}  // namespace

AdminEmployeeListScreen::AdminEmployeeListScreen(QWidget* parent) : ConsumerView(parent), entries_(&entryKey) {
    setObjectName(u"admin-employee-list"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"إدارة الموظفين"_s, u"Employee Management"_s);
    header->setIcon(materialIcon(u"people"_s, [] { return themeInForce().scheme.primary; }));
    // The button carries no text of its own, so the tooltip bound below is what names it, in both
    // languages.
    auto* add = withKey(new AppIconButton(materialIcon(u"person_add"_s, [] { return AppPalette::blue600; }), QString(),
                                          [this] { openForm(); }, 22, AppPalette::blue600),
                        u"staff-add"_s);
    bindToolTip(add, u"إضافة موظف"_s, u"Add Employee"_s);
    header->setActions({add});

    summary_ = withKey(new RebuiltRegion, u"staff-summary"_s);
    list_ = withKey(new LazyList, u"staff-list"_s);
    list_->setSpacing(AppSpace::s12);
    list_->setModel(&entries_);
    // The first callback builds a row without data and the second fills it for an index. The index
    // counts headings as well, so it is valid for entries_ and not for employees_.
    list_->setRows<StaffDirectoryRow>(
        [this] { return new StaffDirectoryRow([this](const EmployeeProfile& employee) { openForm(employee); }); },
        [this](StaffDirectoryRow& row, int index) { row.setEntry(entries_.at(index)); });
    auto* body = withKey(new AppPageBody(Column{summary_, list_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"staff-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The body is built once and passed in; a new list goes through .show, which refills the body
    // instead of building another one.
    auto* area = withKey(
        new AsyncValueView(employeesProvider, body,
                           {.show = [this](const QList<EmployeeProfile>& employees) { showEmployees(employees); },
                            .isEmpty = [](const QList<EmployeeProfile>& employees) { return employees.isEmpty(); },
                            .empty = {.title = bilingual(u"لسه مفيش موظفين"_s, u"No Employees Yet"_s),
                                      .message = bilingual(u"ضيف أول موظف عشان تبدأ"_s,
                                                           u"Add your first employee to get started"_s),
                                      .icon = materialIcon(u"groups"_s, [] { return AppColors::textSubOn(); }),
                                      .actionLabel = bilingual(u"إضافة موظف"_s, u"Add Employee"_s),
                                      .action = [this] { openForm(); }},
                            .loading = bilingual(u"جاري تحميل الموظفين..."_s, u"Loading employees..."_s)},
                           nullptr, container()),
        u"staff-area"_s);
    Column{header, Flex{1, area}}.attachTo(this);
}

// The dialog's coroutine is launched and not awaited, so the click handler returns at once. No
// result is read back here: a changed staff list reaches the page through employeesProvider.
void AdminEmployeeListScreen::openForm(const std::optional<EmployeeProfile>& editing) {
    launch(openEmployeeDialog(this, editing), "Opening the employee form");
}

void AdminEmployeeListScreen::showEmployees(const QList<EmployeeProfile>& employees) {
    // Stored first because drawSummary works from this copy, not from the argument.
    employees_ = employees;
    // Turns the flat list into headings followed by their employees, so there are more entries
    // than employees as soon as one heading exists.
    entries_.setItems(staffDirectoryEntries(employees));
    // The callback captures the screen and not the list, so a later redraw counts whatever
    // employees_ holds by then.
    summary_->setDrawn([this] { return drawSummary(); });
}

// Builds new cards on each call. Their titles come from trText, which picks the language at the
// moment of drawing, so a language change needs a redraw and not just a text update.
QWidget* AdminEmployeeListScreen::drawSummary() const {
    const StaffSummary summary = staffSummary(employees_);
    auto* total = withKey(new AppStatCard(trText(u"إجمالي"_s, u"Total"_s), QString::number(summary.total), AppPalette::blue600),
                          u"staff-summary-total"_s);
    auto* active = withKey(new AppStatCard(trText(u"نشط"_s, u"Active"_s), QString::number(summary.active),
                                           AppPalette::emerald500),
                           u"staff-summary-active"_s);
    // The amount is the sum of base salaries from the employee records; no monthly payroll
    // statement enters it, so it can differ from the net total on the payroll page.
    auto* payroll = withKey(new AppStatCard(trText(u"إجمالي الرواتب"_s, u"Total Payroll"_s),
                                            AppCurrencyBuildContext().formatMoney(summary.baseSalaries),
                                            AppPalette::amber500),
                            u"staff-summary-payroll"_s);
    return new RowWhenWide(summarySideBySideFrom, AppSpace::s12, {total, active, payroll});
}

}  // namespace tarvo
