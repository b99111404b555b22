/*
 * Lays out the workspace of an authorized branch: a page header above a strip of tabs. Just the
 * entry for tab_ gets a builder, and choosing another tab changes nothing in this widget but sends
 * the router to that tab's route. The hub and the decision are copies taken at construction and
 * passed on to the tab's content. A refresh does not alter them; it invalidates the branch's
 * providers, and a decision that comes out different reaches the screen when the shell replaces
 * this whole widget.
 */
#include "features/branches/presentation/workspace/branch_workspace_content.h"

#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/workspace_tabs/app_workspace_tab_button.h"
#include "core/widgets/workspace_tabs/app_workspace_tabs.h"
#include "features/branches/presentation/assignments/branch_assignments_tab.h"
#include "features/branches/presentation/couriers/branch_couriers_tab.h"
#include "features/branches/presentation/providers/branch_employee_providers.h"
#include "features/branches/presentation/providers/branch_runsheet_providers.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/branches/presentation/reports/branch_reports_tab.h"
#include "features/branches/presentation/runsheets/branch_runsheets_tab.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/shipments/branch_shipments_tab.h"
#include "features/branches/presentation/staff/branch_employees_tab.h"
#include "features/branches/presentation/transfers/branch_transfers_tab.h"
#include "features/branches/presentation/warehouse/branch_warehouse_tab.h"
#include "features/branches/presentation/workspace/branch_overview_tab.h"
#include "features/branches/presentation/workspace/branch_workspace_texts.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The order here must equal the order of the enumerator values, counted from zero. The constructor
// passes int(tab_) as the selected index and turns a chosen index back into a tab with
// everyTab[index]; if the two orders differed, the strip would mark one tab while another one is
// open. It is also the order of the buttons, and a tab left out here gets none.
constexpr BranchWorkspaceTab everyTab[] = {
    BranchWorkspaceTab::overview,  BranchWorkspaceTab::shipments, BranchWorkspaceTab::transfers,
    BranchWorkspaceTab::warehouse, BranchWorkspaceTab::couriers,  BranchWorkspaceTab::employees,
    BranchWorkspaceTab::runsheets, BranchWorkspaceTab::reports,   BranchWorkspaceTab::assignments,
};

}  // namespace

// Expects a decision that grants access: the status is not tested here, and the header shows the
// "Active" chip without a condition. BranchWorkspaceShell makes that check before it builds this
// widget.
BranchWorkspaceContent::BranchWorkspaceContent(Hub hub, BranchAccessDecision decision, BranchWorkspaceTab tab,
                                               QWidget* parent)
    : ConsumerView(parent), hub_(std::move(hub)), decision_(std::move(decision)), tab_(tab) {
    setObjectName(u"branch-workspace-content"_s);
    auto* header = withKey(new AppPageHeader, u"branch-workspace-header"_s);
    header->setTitle(hub_.name);
    // The binding holds its own copies of the hub and the parity, so it can compose the subtitle
    // again without reaching into this object.
    bindText(header, &AppPageHeader::setSubtitle,
             [hub = hub_, parity = decision_.managerParity] { return branchWorkspaceSubtitle(hub, parity); });
    header
        ->setBack([this] { read(routerProvider)->go(branchDirectoryRoute()); }, u"branch-workspace-back"_s,
                  bilingual(u"العودة إلى دليل الفروع"_s, u"Back to Branch Directory"_s))
        ->setIconColour([] { return AppColors::textOn(); });
    auto* active = withKey(new AppStatusChip, u"branch-workspace-active"_s);
    active->setColor(AppPalette::emerald500);
    bindText(active, &AppStatusChip::setLabel, u"مفعل"_s, u"Active"_s);
    QList<QWidget*> chips{active};
    // A missing code and an empty one are treated alike: the header then carries the state chip
    // alone, not an empty second chip.
    if (hub_.code && !hub_.code->isEmpty())
        chips << toneChip(u"branch-workspace-code"_s, *hub_.code, AppPalette::slate500, false);
    header->setChips(chips);

    QList<AppWorkspaceTab> tabs;
    for (const BranchWorkspaceTab each : everyTab) {
        AppWorkspaceTab entry{.label = branchWorkspaceTabLabel(each)};
        // The builder passes on the parent it is called with, which becomes the owner of the tab's
        // widget.
        if (each == tab_) entry.builder = [this](QWidget* parent) { return tabContent(parent); };
        tabs << entry;
    }
    auto* strip = new AppWorkspaceTabs(tabs, int(tab_), [this](int index) {
        // Only the location changes here. tab_ keeps its value for the life of this widget, so the
        // new tab needs a widget built for the new route.
        read(routerProvider)->go(branchWorkspaceRoute(hub_.id, everyTab[index]));
    });
    // The entries above got their labels as plain strings, so each button is bound as well to
    // follow the interface language. Button i belongs to everyTab[i] because the entries were
    // added in that order. The tab is copied into the callback, since i moves on.
    for (int i = 0; i < int(std::size(everyTab)); ++i)
        bindText(strip->tabButton(i), [each = everyTab[i]] { return branchWorkspaceTabLabel(each); });
    auto* body = withKey(new AppPageBody(strip), u"branch-workspace-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s24));
    // The header keeps its own height and the body takes the rest.
    Column{header, Flex{1, body}}.attachTo(this);
    onRefreshKey(this, [this] { refresh(); });
}

// Makes a new widget for tab_ on each call. The tabs differ in what they need: overview takes the
// manager parity, shipments, transfers, warehouse and assignments take the whole decision, and the
// others take the hub alone.
QWidget* BranchWorkspaceContent::tabContent(QWidget* parent) const {
    QWidget* content = nullptr;
    // Every tab needs a case here, because content starts as null and is used right after the
    // switch.
    switch (tab_) {
    case BranchWorkspaceTab::overview: content = new BranchOverviewTab(hub_, decision_.managerParity); break;
    case BranchWorkspaceTab::shipments: content = new BranchShipmentsTab(hub_, decision_); break;
    case BranchWorkspaceTab::transfers: content = new BranchTransfersTab(hub_, decision_); break;
    case BranchWorkspaceTab::warehouse: content = new BranchWarehouseTab(hub_, decision_); break;
    case BranchWorkspaceTab::couriers: content = new BranchCouriersTab(hub_); break;
    case BranchWorkspaceTab::employees: content = new BranchEmployeesTab(hub_); break;
    case BranchWorkspaceTab::runsheets: content = new BranchRunsheetsTab(hub_); break;
    case BranchWorkspaceTab::reports: content = new BranchReportsTab(hub_); break;
    case BranchWorkspaceTab::assignments: content = new BranchAssignmentsTab(hub_, decision_); break;
    }
    // The tabs are constructed without a parent, so this is the step that gives the widget an
    // owner to delete it.
    content->setParent(parent);
    return content;
}

// Each provider is addressed by this branch's id, so data held for other branches is left alone. A
// provider that a tab reads and that should follow the refresh key has to be added to this list.
void BranchWorkspaceContent::refresh() {
    ProviderContainer& providers = container();
    const qint64 id = hub_.id;
    providers.batch([&] {
        providers.invalidate(branchOverviewStatsProvider(id));
        providers.invalidate(branchEmployeesRosterProvider(id));
        providers.invalidate(branchRunsheetListProvider(id));
        providers.invalidate(branchRunsheetSummaryProvider(id));
        providers.invalidate(branchWarehouseSummaryProvider(id));
        // The shell watches this same decision. If it comes out equal, this widget and its open
        // tab stay; if not, the shell builds a new view in their place.
        providers.invalidate(branchAccessDecisionProvider(id));
    });
}

}  // namespace tarvo
