/*
 * Builds a page from a header, a tab bar and a stack of three tab pages, and reloads the lists
 * behind two of them. The tab bar and the stack are joined only by index: a change of tab passes
 * its number to the stack, so both have to be filled in the same order. The header button and the
 * refresh key end in the same method, which drops the cached lists. Titles are set apart from the
 * tabs, so that they can be set again for another language.
 */
#include "features/admin/presentation/screens/admin_notifications_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/admin/presentation/notifications/notification_alerts_tab.h"
#include "features/admin/presentation/notifications/notification_outbox_tab.h"
#include "features/admin/presentation/notifications/notification_setup_tab.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

// These positions pick the tab that gets each title, so they have to match the order in which the
// pages join the stack: outbox, alerts, set-up.
constexpr int outboxTabIndex = 0;
constexpr int alertsTabIndex = 1;
constexpr int setupTabIndex = 2;

}  // namespace

AdminNotificationsScreen::AdminNotificationsScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"admin-notifications-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الإشعارات والتشغيل الآلي"_s, u"Notifications & Automation"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"سجلات الإرسال والتنبيهات وإعداد القنوات"_s,
             u"Send logs, alerts and channel set-up"_s);
    header->setIcon(materialIcon(u"notifications"_s, [] { return themeInForce().scheme.primary; }));
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                              trText(u"تحديث"_s, u"Refresh"_s), [this] { refreshAll(); }),
                            u"admin-notifications-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    header->setActions({refresh});

    // Tapping switches the tabs, without a swipe or an animation.
    tabs_ = withKey(new QTabBar, u"admin-notifications-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // The tabs start without text; retranslateUi() fills in the titles at the end of the
    // constructor and needs all three to exist by then.
    for (int i = 0; i < 3; ++i) tabs_->addTab(QString());
    outbox_ = new NotificationOutboxTab;
    alerts_ = new NotificationAlertsTab;
    setup_ = new NotificationSetupTab;
    pages_ = new QStackedWidget;
    pages_->addWidget(outbox_);
    pages_->addWidget(alerts_);
    pages_->addWidget(setup_);
    // Both sides already stand at 0 here, since Qt selects the first tab and the first page added,
    // so connecting after filling them misses no change.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    Column{header, Column{tabs_}.padding(QMargins(AppSpace::s16, AppSpace::s8, AppSpace::s16, 0)), new ThemeDivider,
           Flex{1, pages_}}
        .attachTo(this);
    onRefreshKey(this, [this] { refreshAll(); });
    retranslateUi();
}

// Invalidates both providers whichever tab is showing; the set-up tab takes no part.
void AdminNotificationsScreen::refreshAll() {
    container().invalidate(notificationOutboxProvider);
    container().invalidate(operationalAlertsProvider);
}

void AdminNotificationsScreen::retranslateUi() {
    tabs_->setTabText(outboxTabIndex, mnemonicFreeText(trText(u"سجلات الإرسال"_s, u"Send Logs"_s)));
    tabs_->setTabText(alertsTabIndex, mnemonicFreeText(trText(u"تنبيهات"_s, u"Alerts"_s)));
    tabs_->setTabText(setupTabIndex, mnemonicFreeText(trText(u"إعداد القنوات"_s, u"Channel Set-up"_s)));
}

}  // namespace tarvo
