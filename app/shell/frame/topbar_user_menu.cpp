/*
 * Fills the account button and its menu once, in the constructor. The name, role, labels, tab
 * switch and scale summary are read at that moment, and nothing here refreshes them later. Each
 * action either calls one of the frame's callbacks or, for the tabs, changes a preference in the
 * root container. The callbacks are copied into the connections, so the menu does not depend on
 * the ShellActions object outliving the constructor.
 */
#include "shell/frame/topbar_user_menu.h"

#include "core/display/display_scale_scope.h"
#include "core/localization/app_localization_context.h"
#include "core/providers/workspace_providers.h"
#include "core/router/page_routes.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "framework/view/mnemonic_free_text.h"
#include "shell/frame/role_labels.h"

#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace tarvo {

namespace {
// The full name is cut rather than widening the pill past this.
constexpr int userMenuNameWidth = 110;
constexpr int userMenuMinWidth = 280;
}  // namespace

TopbarUserMenu::TopbarUserMenu(const ShellContext& context, const ShellActions& actions, QWidget* parent)
    : QToolButton(parent), menu_(new QMenu(this)) {
    setObjectName(u"topbar-user-menu"_s);
    // Holds the context by reference, so it may be used only inside the constructor; the handlers
    // below must not capture it.
    const auto pick = [&context](const QString& ar, const QString& en) { return context.english ? en : ar; };
    const QString account = pick(u"الحساب"_s, u"Account"_s);
    const QString name = context.profile ? context.profile->fullName.trimmed() : QString();
    setToolTip(account);
    setAccessibleName(account);
    // A missing profile and a blank name look the same: "?" as the initial and the word for the
    // account in place of the name.
    const QString initial = name.isEmpty() ? u"?"_s : name.left(1).toUpper();
    setText(mnemonicFreeText(initial + u"  "_s +
                             fontMetrics().elidedText(name.isEmpty() ? account : name, Qt::ElideRight, userMenuNameWidth) +
                             u"  ▾"_s));
    setCursor(Qt::PointingHandCursor);
    setPopupMode(QToolButton::InstantPopup);
    // setMenu() does not take ownership; the menu is deleted with the button because it was
    // created as its child.
    setMenu(menu_);
    menu_->setMinimumWidth(userMenuMinWidth);

    QAction* header = menu_->addAction(mnemonicFreeText(name.isEmpty() ? account : name));
    header->setEnabled(false);
    if (context.profile) {
        QAction* role = menu_->addAction(roleLabel(context.profile->role, context.english));
        role->setEnabled(false);
    }
    menu_->addSeparator();

    const bool tabsOn = rootContainer().read(workspaceTabsEnabledProvider);
    // QMenu draws what follows the tab character in its right-hand shortcut column, which here
    // holds the explanation.
    QAction* tabs = menu_->addAction(trText(u"فتح الصفحات في تبويبات"_s, u"Open pages in tabs"_s) + u'\t' +
                                     trText(u"للتنقل السريع بين أكثر من صفحة"_s, u"Switch quickly between several pages"_s));
    tabs->setObjectName(u"topbar-workspace-tabs-toggle"_s);
    tabs->setCheckable(true);
    tabs->setChecked(tabsOn);
    QPointer<QWidget> self(this);
    connect(tabs, &QAction::triggered, this, [self] {
        auto& preference = rootContainer().read(workspaceTabsEnabledProvider.notifier());
        // The new value is the opposite of the stored preference, not the action's check mark, and
        // is read before the change so that the message below matches it.
        const bool next = !rootContainer().read(workspaceTabsEnabledProvider);
        preference.setEnabled(next);
        // If the change has destroyed this button, the pointer is null and there is no window left
        // to show the message in.
        if (!self) return;
        AppSnackbars::info(self->window(), next ? trText(u"ستفتح الصفحات في تبويبات أعلى المحتوى."_s,
                                                         u"Pages will now open in tabs above the content."_s)
                                                : trText(u"ستفتح الصفحات مباشرة من القائمة الجانبية."_s,
                                                         u"Pages will now open directly from the sidebar."_s));
    });

    QAction* scale = menu_->addAction(pick(u"حجم الشاشة"_s, u"Screen size"_s) + u'\t' +
                                      displayScaleSummary(context.english));
    scale->setObjectName(u"topbar-display-scale"_s);
    // This callback, like go, changePassword and signOut below, is called without a test for being
    // empty, so all four must be set when the button is built.
    connect(scale, &QAction::triggered, this, [open = actions.openDisplayScale] { open(); });

    // Merchants, finance users and users without a profile fail this test and get no lab entry.
    if (context.hasRole({UserRole::platformOwner, UserRole::admin, UserRole::operation, UserRole::hubManager,
                         UserRole::customerService})) {
        QAction* labs = menu_->addAction(pick(u"مختبر ترفو"_s, u"Tarvo Lab"_s) + u'\t' +
                                         pick(u"جرب الحاجات الجديدة الأول"_s, u"Try new things first"_s));
        labs->setObjectName(u"topbar-labs"_s);
        connect(labs, &QAction::triggered, this, [go = actions.go] { go(labsRoute()); });
    }
    menu_->addSeparator();
    QAction* password = menu_->addAction(pick(u"تغيير كلمة السر"_s, u"Change password"_s));
    password->setObjectName(u"topbar-change-password"_s);
    connect(password, &QAction::triggered, this, [run = actions.changePassword] { run(); });
    QAction* privacy = menu_->addAction(pick(u"سياسة الخصوصية"_s, u"Privacy Policy"_s));
    privacy->setObjectName(u"privacy"_s);
    connect(privacy, &QAction::triggered, this, [go = actions.go] { go(privacyRoute()); });
    menu_->addSeparator();
    QAction* signOut = menu_->addAction(pick(u"تسجيل الخروج"_s, u"Sign Out"_s));
    signOut->setObjectName(u"logout"_s);
    connect(signOut, &QAction::triggered, this, [run = actions.signOut] { run(); });
}

}  // namespace tarvo
