/*
 * Puts either the branch administration page or a lock notice into one region, according to the
 * user's profile. The constructor watches the profile provider, mayOpenBranchManagement turns each
 * value into a yes or no, and showLocked swaps the region's content. The last decision stays in
 * locked_, so profile updates that give the same answer leave the widgets alone.
 */
#include "features/branches/presentation/management/branch_management_screen.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/management/branch_management_texts.h"
#include "features/branches/presentation/management/management_help_tab.h"
#include "features/branches/presentation/management/management_hubs_tab.h"
#include "features/branches/presentation/management/management_telemetry_tab.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Wraps a tab type in a builder that creates it on demand. The parent is set after construction
// because ManagementHelpTab takes its clock as the first constructor argument, so a parent could
// not be passed in the same position for each tab type.
template <typename Tab>
AppWorkspaceTab managementTab() {
    return {.builder = [](QWidget* parent) -> QWidget* {
        auto* tab = new Tab;
        tab->setParent(parent);
        return tab;
    }};
}

QWidget* managementPage() {
    auto* header = withKey(new AppPageHeader, u"branch-management-header"_s);
    header->setIcon(materialIcon(u"store"_s, [] { return AppColors::textOn(); }));
    bindText(header, &AppPageHeader::setTitle, u"إدارة الفروع"_s, u"Branch Management"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"المديرون الرسميون · المساعدة المؤقتة · مؤشرات التوافق"_s,
             u"Official managers · Temporary help · Parity indicators"_s);
    // The order here fixes the indexes given to tabButton below: 0 for hubs, 1 for help, 2 for
    // telemetry. Move a tab and its title has to move with it.
    auto* tabs = withKey(new AppWorkspaceTabs({managementTab<ManagementHubsTab>(), managementTab<ManagementHelpTab>(),
                                               managementTab<ManagementTelemetryTab>()}),
                         u"branch-management-tabs"_s);
    bindText(tabs->tabButton(0), u"الفروع والمديرون"_s, u"Branches and Managers"_s);
    bindText(tabs->tabButton(1), u"مساعدة مؤقتة"_s, u"Temporary Help"_s);
    bindText(tabs->tabButton(2), u"مؤشرات التوافق"_s, u"Parity Indicators"_s);
    auto* body = withKey(new AppPageBody(Column{tabs, Stretch{}}.build()), u"branch-management-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s24));
    return Column{header, Flex{1, body}}.build();
}

QWidget* lockedPage() {
    return bindText(withKey(new AppEmptyView(QString(), materialIcon(u"lock"_s, [] { return AppPalette::slate400; })),
                            u"branch-management-locked"_s),
                    &AppEmptyView::setTitle, u"هذه الشاشة متاحة للإدارة والتشغيل فقط."_s,
                    u"This screen is available to administration and operations only."_s);
}

}  // namespace

BranchManagementScreen::BranchManagementScreen(QWidget* parent)
    : ConsumerView(parent), region_(withKey(new RebuiltRegion, u"branch-management-region"_s)) {
    setObjectName(u"branch-management-screen"_s);
    Column{Flex{1, region_}}.attachTo(this);
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // A value that arrives together with an error counts as unknown. The rule then receives
        // nullopt, which it answers with an open page.
        const bool known = profile.hasValue() && !profile.hasError();
        showLocked(!mayOpenBranchManagement(known ? profile.value() : std::nullopt));
    });
}

// locked_ starts empty and so differs from both true and false, which makes the first call build
// content whichever way the decision falls.
void BranchManagementScreen::showLocked(bool locked) {
    if (locked_ == locked) return;  // the same decision keeps the page and its selected tab
    locked_ = locked;
    // Each switch builds a new widget tree, so a page that opens again after a lock does not
    // return to the tab selected before.
    region_->setContent(locked ? lockedPage() : managementPage());
}

}  // namespace tarvo
