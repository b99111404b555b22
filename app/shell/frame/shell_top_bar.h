#pragma once

#include "core/models/app_update_info.h"
#include "shell/frame/shell_context.h"
#include "shell/frame/sidebar_routes.h"

#include <optional>

class QWidget;

namespace tarvo {

// What the top bar shows besides the context: the page's title, its breadcrumb (wide only) and the
// release the update check offers, if any.
struct TopBarContent {
    QString pageTitle;
    std::optional<SidebarTrail> trail;
    std::optional<AppUpdateInfo> update;
};

// The top bar of the frame. Wide: the page heading with its breadcrumb, then the update, quick search,
// new shipment, assistant and notifications actions, the language, appearance and account menus.
// Narrow: the drawer button, the tenant mark with the company and the page title, and the same actions
// in compact form without the three menus.
QWidget* buildShellTopBar(const ShellContext& context, const ShellActions& actions, const TopBarContent& content,
                          bool wide);

// Who gets the new-shipment action: admins, operation staff, merchants and owners working in a company.
bool showsNewShipmentAction(const ShellContext& context);

// The breadcrumb parts: the section's title and, when it differs from the page title, the entry's label.
QStringList breadcrumbParts(const std::optional<SidebarTrail>& trail, const QString& pageTitle);

}  // namespace tarvo
