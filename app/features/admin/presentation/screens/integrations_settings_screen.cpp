/*
 * Shows a settings page as a header, a strip of four tabs and the content of one of them. The
 * constructor builds the frame once; after that the tab bar's currentChanged signal drives the
 * page, and showTab answers it by destroying the old content and creating the new. The tab
 * constants serve at once as positions in the bar, as the indexes the labels are set by and as the
 * cases of the switch, so a new or moved tab has to agree in all three.
 */
#include "features/admin/presentation/screens/integrations_settings_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/presentation/integration_slots.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/admin/presentation/integrations/api_keys_tab.h"
#include "features/admin/presentation/integrations/api_logs_tab.h"
#include "features/admin/presentation/integrations/webhooks_tab.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QTabBar>

namespace tarvo {

IntegrationsSettingsScreen::IntegrationsSettingsScreen(QWidget* parent)
    : ConsumerView(parent), tabs_(withKey(new QTabBar, u"integrations-tabs"_s)), pages_(new QVBoxLayout) {
    setObjectName(u"integrations-settings-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"إعدادات التكامل"_s, u"Integration Settings"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"مفاتيح API والويبهوك وسجل الطلبات ودليل الربط."_s,
             u"API keys, webhooks, the request log and the integration guide."_s);
    header->setIcon(materialIcon(u"api"_s, [] { return themeInForce().scheme.primary; }));

    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // Adding the first tab already makes it current and emits currentChanged(0), but nothing is
    // connected yet, so the first content comes from the explicit showTab call below. The labels
    // stay empty until retranslateUi fills them.
    for (int i = keysTab; i <= guideTab; ++i) tabs_->addTab(QString());
    auto* strip = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), 0, 0}; });
    Column{tabs_}.padding(QMargins(AppSpace::s16, AppSpace::s4, AppSpace::s16, 0)).attachTo(strip);
    pages_->setContentsMargins(0, 0, 0, 0);
    auto* pages = new QWidget;
    pages->setLayout(pages_);
    Column{header, strip, new ThemeDivider, Flex{1, pages}}.attachTo(this);
    // The tab bar alone changes the tab; the pages cannot be swiped.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { showTab(index); });
    showTab(keysTab);
    retranslateUi();
}

void IntegrationsSettingsScreen::showTab(int index) {
    // The tab left goes at once with what it watched, so its lists are dropped before the next is built.
    delete shown_;
    // Deleting a widget also takes it out of its layout, so pages_ does not collect old tabs; on
    // the first call shown_ is null and the delete does nothing. keysTab has no case of its own
    // and falls to the default.
    switch (index) {
    case webhooksTab: shown_ = new WebhooksTab; break;
    case logsTab: shown_ = new ApiLogsTab; break;
    case guideTab: shown_ = embeddedDeveloperDocumentation(); break;
    default: shown_ = new ApiKeysTab; break;
    }
    pages_->addWidget(shown_);
}

void IntegrationsSettingsScreen::retranslateUi() {
    tabs_->setTabText(keysTab, mnemonicFreeText(trText(u"مفاتيح API"_s, u"API Keys"_s)));
    tabs_->setTabText(webhooksTab, mnemonicFreeText(u"Webhooks"_s));
    tabs_->setTabText(logsTab, mnemonicFreeText(trText(u"سجل API"_s, u"API Log"_s)));
    tabs_->setTabText(guideTab, mnemonicFreeText(trText(u"دليل الربط"_s, u"Integration Guide"_s)));
}

}  // namespace tarvo
