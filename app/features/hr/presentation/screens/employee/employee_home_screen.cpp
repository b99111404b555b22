/*
 * Builds the employee's page as a stack of three tab pages above a bottom bar with one button per
 * page. The enum Tab, the order in which pages are added to the stack and the order of the look
 * table must agree, because a single number serves as stack index, button index and Tab value. A
 * button press goes through selectTab, which stores the tab, switches the stack and gives each
 * button a new look.
 */
#include "features/hr/presentation/screens/employee/employee_home_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "features/hr/presentation/screens/employee/employee_attendance_tab.h"
#include "features/hr/presentation/screens/employee/employee_payroll_tab.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

struct TabLook {
    QString key;
    QString ar;
    QString en;
    QString icon;
};

// Rows stand in the order of the Tab enum: a button's tab comes from its position here, so a moved
// row would open another page.
const TabLook tabLooks[] = {
    {u"employee-tab-attendance"_s, u"الحضور"_s, u"Attendance"_s, u"fingerprint"_s},
    {u"employee-tab-requests"_s, u"الطلبات"_s, u"Requests"_s, u"assignment"_s},
    {u"employee-tab-payroll"_s, u"الراتب"_s, u"Payroll"_s, u"payments"_s},
};

ButtonLook bottomTabLook(bool selected) {
    ButtonLook look;
    look.foreground = selected ? AppPalette::blue600 : AppColors::textSubOn();
    look.background = selected ? color_space::withOpacity(AppPalette::blue600, 0.10) : 0;
    look.overlay = AppPalette::blue600;
    look.radius = AppRadius::rMedium;
    look.minHeight = 56;
    look.iconSize = 22;
    look.label = TarvoFonts::ui({.fontSize = 12, .fontWeight = selected ? 800 : 600});
    return look;
}

}  // namespace

EmployeeHomeScreen::EmployeeHomeScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"employee-home-screen"_s);
    tabs_ = withKey(new QStackedWidget, u"employee-tabs"_s);
    attendance_ = new EmployeeAttendanceTab;
    tabs_->addWidget(attendance_);
    tabs_->addWidget(new EmployeeRequestsTab);
    tabs_->addWidget(new EmployeePayrollTab);
    // The bar is built before the first selectTab, which styles the buttons collected in
    // tabButtons_; called earlier, it would find none to mark as selected.
    Column{Flex{1, tabs_}, buildBottomBar()}.attachTo(this);
    selectTab(attendance);
}

QWidget* EmployeeHomeScreen::buildBottomBar() {
    std::vector<LayoutItem> items;
    for (const TabLook& look : tabLooks) {
        auto* button = withKey(new PaintedButton, look.key);
        button->setIcon(materialIcon(look.icon, [button] { return button->contentColor(); }));
        bindText(button, look.ar, look.en);
        // The size is read before this button is appended, so the first button gets 0 (attendance)
        // and the third gets 2 (payroll).
        const Tab tab = Tab(tabButtons_.size());
        button->setOnPressed([this, tab] { selectTab(tab); });
        tabButtons_.append(button);
        items.emplace_back(Flex{1, button});
    }
    auto* bar = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), 0}; });
    Row{std::move(items)}.spacing(AppSpace::s4).padding(AppSpace::s8, AppSpace::s4).attachTo(bar);
    return withKey(bar, u"employee-bottom-bar"_s);
}

void EmployeeHomeScreen::selectTab(Tab tab) {
    tab_ = tab;
    tabs_->setCurrentIndex(tab);
    for (qsizetype index = 0; index < tabButtons_.size(); ++index)
        tabButtons_[index]->setLook([selected = index == tab] { return bottomTabLook(selected); });
}

}  // namespace tarvo
