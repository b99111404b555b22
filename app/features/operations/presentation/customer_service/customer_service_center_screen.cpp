#include "features/operations/presentation/customer_service/customer_service_center_screen.h"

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

// The page's own texts are Arabic in both languages.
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
    header->setTitle(u"مركز خدمة العملاء"_s);
    header->setSubtitle(u"تابع الحالات والتذاكر والمكالمات وطلبات العملاء من مكان واحد"_s);
    header->setIcon(materialIcon(u"support_agent"_s, [] { return themeInForce().scheme.primary; }));
    auto* add = withKey(new AppButton(
                            u"تسجيل تواصل"_s, [this] { launch(addInteraction(), "Recording a customer contact"); },
                            AppButtonVariant::primary),
                        u"cs-add-interaction"_s);
    add->setIcon(materialIcon(u"add_comment"_s, [] { return AppPalette::white; }));
    header->setPrimaryAction(add);
    header->setActions({withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }), u"تحديث"_s, [this] { refresh(); }),
                                u"cs-refresh"_s)});

    tabs_ = withKey(new QTabBar, u"cs-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    for (const QString& title : {u"الحالات"_s, u"التذاكر"_s, u"السجل"_s, u"طلبات العميل"_s}) tabs_->addTab(title);
    auto* tabCard = new AppSectionCard(tabs_);
    tabCard->setContentPadding(QMargins(AppSpace::s8, AppSpace::s4, AppSpace::s8, AppSpace::s4));

    cases_ = new RebuiltRegion;
    bodies_ = new QStackedWidget;
    bodies_->addWidget(csTabBody(cases_, u"cs-cases-body"_s));
    bodies_->addWidget(csTabBody(new SupportTicketsTab(std::move(now)), u"cs-tickets-body"_s));
    bodies_->addWidget(csTabBody(new SupportInteractionsTab, u"cs-interactions-body"_s));
    bodies_->addWidget(csTabBody(new CustomerRequestsTab, u"cs-requests-body"_s));
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });
    showTab(0);

    Column{header, Column{tabCard}.padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, 0)), Flex{1, bodies_}}
        .attachTo(this);
}

void CustomerServiceCenterScreen::showTab(int index) {
    // The cases start again on their first page whenever their tab is shown.
    if (index == 0) cases_->setContent(new CsExceptionsQueue);
    else cases_->clear();
    bodies_->setCurrentIndex(index);
}

QCoro::Task<> CustomerServiceCenterScreen::addInteraction() {
    co_await showAddSupportInteractionDialog(this, container());
}

void CustomerServiceCenterScreen::refresh() {
    container().invalidate(supportTicketsProvider);
    container().invalidate(supportInteractionsProvider);
    container().invalidate(customerRequestsProvider);
}

}  // namespace tarvo
