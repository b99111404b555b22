/*
 * Shows the signed-in employee's payroll statements as a column of cards, and also holds the plain
 * requests page. The payroll area is built on myPayrollProvider and covers the loading, empty and
 * filled cases; when there are statements it hands them to showPayroll, which fills the cards
 * region. The refresh key only invalidates the provider, so reloaded statements take the same path
 * as the first ones.
 */
#include "features/hr/presentation/screens/employee/employee_payroll_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/providers/hr_providers.h"
#include "features/hr/presentation/screens/employee/employee_app_bar.h"
#include "features/hr/presentation/screens/employee/widgets/employee_payroll_card.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

EmployeePayrollTab::EmployeePayrollTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"employee-payroll-tab"_s);
    QWidget* bar = employeeAppBar(u"employee-payroll-bar"_s, bilingual(u"الراتب والمستحقات"_s, u"Payroll & Earnings"_s),
                                  {new LanguageSwitcherButton});
    // Created ahead of the area because showPayroll, the area's show callback, writes into this
    // region.
    cards_ = new RebuiltRegion;
    // The stretch under the cards takes the spare height, so a short list stays at the top instead
    // of spreading over the page.
    auto* body = withKey(new AppPageBody(Column{cards_, Stretch{}}.build(), 720), u"employee-payroll-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    auto* area = withKey(
        new AsyncValueView(myPayrollProvider, body,
                           {.show = [this](const QList<MonthlyPayroll>& statements) { showPayroll(statements); },
                            .isEmpty = [](const QList<MonthlyPayroll>& statements) { return statements.isEmpty(); },
                            .empty = {.title = bilingual(u"لسه مفيش مرتبات"_s, u"No Payroll Records Yet"_s),
                                      .message = bilingual(u"أول مرتب يتعتمد هيظهر هنا بالتفاصيل."_s,
                                                           u"Your approved monthly payroll statements will appear here in detail."_s),
                                      .icon = materialIcon(u"account_balance_wallet"_s, [] { return AppColors::textSubOn(); })},
                            .loading = bilingual(u"جاري تحميل المستحقات"_s, u"Loading your earnings"_s)},
                           nullptr, container()),
        u"employee-payroll-area"_s);
    Column{bar, Flex{1, area}}.attachTo(this);
    // Nothing is redrawn directly here: the invalidated provider is the one the area was given,
    // and the new list comes back through showPayroll.
    onRefreshKey(this, [this] { container().invalidate(myPayrollProvider); });
}

// Makes new cards from the whole list on each call. A card starts folded, so a statement the user
// had unfolded is shown folded again after a reload.
void EmployeePayrollTab::showPayroll(const QList<MonthlyPayroll>& statements) {
    std::vector<LayoutItem> cards;
    for (const MonthlyPayroll& statement : statements) cards.emplace_back(new EmployeePayrollCard(statement));
    cards_->setContent(Column{std::move(cards)}.spacing(AppSpace::s12).build());
}

EmployeeRequestsTab::EmployeeRequestsTab(QWidget* parent) : QWidget(parent) {
    setObjectName(u"employee-requests-tab"_s);
    auto* sentence = bindText(
        hrText(u"employee-requests-text"_s,
               [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 15, .fontWeight = 600}; }, 4),
        u"طلبات الإجازات والسلف مش متاحة دلوقتي. كلم إدارة الشركة."_s,
        u"Leave and advance requests are not available yet. Please contact your company's administration."_s);
    sentence->setHorizontalAlignment(Qt::AlignHCenter);
    // Equal stretches above and below keep the sentence in the vertical middle of the tab.
    Column{Stretch{}, sentence, Stretch{}}.padding(AppSpace::s24).attachTo(this);
}

}  // namespace tarvo
