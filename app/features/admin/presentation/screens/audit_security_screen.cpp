/*
 * Builds three tabs over a stack of three pages and keeps the tab titles in the language in force.
 * The tab bar drives the stack by index alone, so the tabs, the pages and the index constants have
 * to keep one order. The header's button and the refresh key both end in refreshAll, which
 * invalidates the three providers and reads nothing itself.
 */
#include "features/admin/presentation/screens/audit_security_screen.h"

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
#include "features/admin/presentation/audit/access_log_tab.h"
#include "features/admin/presentation/audit/audit_log_tab.h"
#include "features/admin/presentation/audit/permissions_tab.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/mnemonic_free_text.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

namespace tarvo {

namespace {

// These name the tabs when their titles are set. The pages are added to the stack without them, so
// a change here needs the same change in the order of the addWidget calls.
constexpr int auditTabIndex = 0;
constexpr int permissionsTabIndex = 1;
constexpr int accessTabIndex = 2;

}  // namespace

AuditSecurityScreen::AuditSecurityScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"audit-security-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الأمان وسجل التعديلات"_s, u"Security & Audit Log"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"سجل التعديلات والصلاحيات ومرات الدخول"_s,
             u"Audit log, permissions and sign-ins"_s);
    header->setIcon(materialIcon(u"shield"_s, [] { return themeInForce().scheme.primary; }));
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                              trText(u"تحديث"_s, u"Refresh"_s), [this] { refreshAll(); }),
                            u"audit-security-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    header->setActions({refresh});

    tabs_ = withKey(new QTabBar, u"audit-security-tabs"_s);
    tabs_->setDocumentMode(true);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    // The tabs start without titles; retranslateUi fills them in at the end of the constructor.
    // Adding the first one makes it current at index 0, as the first widget added to the stack is,
    // so both agree before they are connected.
    for (int i = 0; i < 3; ++i) tabs_->addTab(QString());
    audit_ = new AuditLogTab;
    permissions_ = new PermissionsTab;
    access_ = new AccessLogTab;
    pages_ = new QStackedWidget;
    pages_->addWidget(audit_);
    pages_->addWidget(permissions_);
    pages_->addWidget(access_);
    // The link runs one way: a page set directly on the stack would leave the tab bar on the old
    // tab.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    Column{header, Column{tabs_}.padding(QMargins(AppSpace::s16, AppSpace::s8, AppSpace::s16, 0)), new ThemeDivider,
           Flex{1, pages_}}
        .attachTo(this);
    onRefreshKey(this, [this] { refreshAll(); });
    retranslateUi();
}

// Invalidates all three lists whichever tab is shown, so no tab keeps rows from before the
// refresh.
void AuditSecurityScreen::refreshAll() {
    container().invalidate(auditLogsProvider);
    container().invalidate(rolePermissionsProvider);
    container().invalidate(userAccessLogsProvider);
}

// Header texts are bound and follow the language by themselves, but a tab title is set by index
// and has to be written again here. Qt takes an ampersand in a tab title as a shortcut mark, hence
// mnemonicFreeText.
void AuditSecurityScreen::retranslateUi() {
    tabs_->setTabText(auditTabIndex, mnemonicFreeText(trText(u"سجل التعديلات"_s, u"Audit Log"_s)));
    tabs_->setTabText(permissionsTabIndex, mnemonicFreeText(trText(u"الصلاحيات"_s, u"Permissions"_s)));
    tabs_->setTabText(accessTabIndex, mnemonicFreeText(trText(u"الدخول"_s, u"Sign-ins"_s)));
}

}  // namespace tarvo
