/*
 * Builds the header, a tab bar and a stack with one body per tab, and showTab keeps the bar and
 * the stack in step. The tickets, log and requests tabs are made once and live as long as the
 * screen, while the cases body is just a region that is filled when its tab is shown and emptied
 * when it is left. The lists are renewed through their providers in refresh, not by building the
 * tabs again. The tab labels are set in retranslateUi alone, so the constructor calls it once the
 * tabs exist.
 */
#include "features/operations/presentation/customer_service/customer_service_center_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/operations/presentation/customer_service/add_support_interaction_dialog.h"
#include "features/operations/presentation/customer_service/cs_exceptions_queue.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

// The tab fills the page's height, so its loading, empty and error views stand in the middle of it.
AppPageBody* csTabBody(QWidget* content, const QString& key) {
    auto* body = withKey(new AppPageBody(Column{Flex{1, content}}.build()), key);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return body;
}

}  // namespace

CustomerServiceCenterScreen::CustomerServiceCenterScreen(SupportTicketsTab::Clock now, QWidget* parent)
    : ConsumerView(parent) {
    setObjectName(u"customer-service-center"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"مركز خدمة العملاء"_s, u"Customer Service Center"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"تابع الحالات والتذاكر والمكالمات وطلبات العملاء من مكان واحد"_s,
             u"Follow cases, tickets, calls and customer requests in one place"_s);
    header->setIcon(materialIcon(u"support_agent"_s, [] { return themeInForce().scheme.primary; }));
    // The button is made without text because bindText supplies it below. Its handler is a plain
    // function, so launch starts the coroutine that addInteraction returns.
    auto* add = withKey(
        new AppButton(
            QString(), [this] { launch(addInteraction(), "Recording a customer contact"); }, AppButtonVariant::primary),
        u"cs-add-interaction"_s);
    bindText(add, u"تسجيل تواصل"_s, u"Log Contact"_s);
    add->setIcon(materialIcon(u"add_comment"_s, [] { return AppPalette::white; }));
    header->setPrimaryAction(add);
    header->setActions(
        {bindToolTip(withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                               QString(), [this] { refresh(); }),
                             u"cs-refresh"_s),
                     u"تحديث"_s, u"Refresh"_s)});

    tabs_ = withKey(new QTabBar, u"cs-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // The tabs are added blank and named in retranslateUi. Their order is a contract: the labels
    // there, the bodies added to the stack below and the index 0 tested in showTab all go by
    // position.
    for (int i = 0; i < 4; ++i) tabs_->addTab(QString());
    auto* tabCard = new AppSectionCard(tabs_);
    tabCard->setContentPadding(QMargins(AppSpace::s8, AppSpace::s4, AppSpace::s8, AppSpace::s4));

    cases_ = new RebuiltRegion;
    bodies_ = new QStackedWidget;
    // A body's place in the stack has to equal its tab's index, since showTab passes the index
    // straight on.
    bodies_->addWidget(csTabBody(cases_, u"cs-cases-body"_s));
    bodies_->addWidget(csTabBody(new SupportTicketsTab(std::move(now)), u"cs-tickets-body"_s));
    bodies_->addWidget(csTabBody(new SupportInteractionsTab, u"cs-interactions-body"_s));
    bodies_->addWidget(csTabBody(new CustomerRequestsTab, u"cs-requests-body"_s));
    // Connected only after the tabs, cases_ and bodies_ exist. QTabBar already emits
    // currentChanged when its first tab is added, and showTab would then use members not yet set.
    // As that first signal goes unheard, the first tab is shown by hand on the next line.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });
    showTab(0);

    Column{header, Column{tabCard}.padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, 0)), Flex{1, bodies_}}
        .attachTo(this);
    // A base class constructor cannot reach this override, so the first labels have to be set from
    // here.
    retranslateUi();
}

void CustomerServiceCenterScreen::retranslateUi() {
    tabs_->setTabText(0, trText(u"الحالات"_s, u"Cases"_s));
    tabs_->setTabText(1, trText(u"التذاكر"_s, u"Tickets"_s));
    tabs_->setTabText(2, trText(u"السجل"_s, u"Log"_s));
    tabs_->setTabText(3, trText(u"طلبات العميل"_s, u"Customer Requests"_s));
}

// Runs for the first tab from the constructor and afterwards for each change of the tab bar.
// Leaving the cases drops their queue together with its page index: someone on the third page who
// looks at the tickets and returns gets a new queue at index 0.
void CustomerServiceCenterScreen::showTab(int index) {
    // The cases start again on their first page whenever their tab is shown.
    if (index == 0) cases_->setContent(new CsExceptionsQueue);
    else cases_->clear();
    // Switched last, so the body coming into view already has its content.
    bodies_->setCurrentIndex(index);
}

QCoro::Task<> CustomerServiceCenterScreen::addInteraction() {
    // The result, whether a contact was recorded, is not needed here and is dropped.
    co_await showAddSupportInteractionDialog(this, container());
}

void CustomerServiceCenterScreen::refresh() {
    // showTab does not rebuild the three list tabs, so invalidating the providers they show is
    // what makes their rows be read again.
    container().invalidate(supportTicketsProvider);
    container().invalidate(supportInteractionsProvider);
    container().invalidate(customerRequestsProvider);
}

}  // namespace tarvo
