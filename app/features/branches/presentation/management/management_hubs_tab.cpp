/*
 * Draws the branches tab from three sources: the hub list shown through an AsyncValueView, the
 * signed-in profile and the manager-parity rows. Each stores its latest result in a field and then
 * calls rebuild(), which makes the cards anew from the three fields together. The sources may
 * arrive in any order; until the hub list has come once, the other two just store what they got.
 */
#include "features/branches/presentation/management/management_hubs_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/management/assign_official_manager_dialog.h"
#include "features/branches/presentation/management/branch_management_texts.h"
#include "features/branches/presentation/management/management_hub_card.h"
#include "features/branches/presentation/providers/branch_membership_providers.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

ManagementHubsTab::ManagementHubsTab(QWidget* parent) : ConsumerView(parent), cards_(new RebuiltRegion) {
    setObjectName(u"management-hubs-tab"_s);
    auto* area =
        withKey(new AsyncValueView(
                    hubsProvider, cards_,
                    {.show =
                         [this](const QList<Hub>& hubs) {
                             // Kept so that a later profile or parity change can redraw the cards
                             // without the hub list being delivered again.
                             hubs_ = hubs;
                             rebuild();
                         },
                     .isEmpty = [](const QList<Hub>& hubs) { return hubs.isEmpty(); },
                     .empty = {.title = bilingual(u"مفيش فروع لسه."_s, u"No branches yet."_s),
                               .icon = materialIcon(u"storefront_outlined"_s, [] { return AppPalette::slate400; })},
                     .loading = bilingual(u"جاري تحميل الفروع"_s, u"Loading branches"_s),
                     .errorTitle = bilingual(u"الفروع ماتحملتش"_s, u"The branches did not load"_s)},
                    nullptr, container()),
                u"management-hubs-area"_s);
    area->setMinimumHeight(320);
    // The parity is read afresh each time the tab is shown; the hubs stay as the process holds them.
    container().invalidate(branchManagerParityProvider);
    // A value that arrives together with an error is treated as no profile.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        profile_ = profile.hasValue() && !profile.hasError() ? profile.value() : std::nullopt;
        // rebuild() dereferences hubs_, which stays unset until the first list is shown.
        if (hubs_) rebuild();
    });
    watch(branchManagerParityProvider, [this](const AsyncValue<QList<BranchManagerParity>>& rows) {
        // Cleared first, so rows of an earlier load do not linger on the cards during a reload or
        // after a failure.
        parity_.clear();
        if (rows.hasValue() && !rows.isLoading() && !rows.hasError())
            for (const BranchManagerParity& row : rows.value()) parity_.insert(row.hubId, row);
        // Redraws after a cleared map too, so the cards lose their parity at once.
        if (hubs_) rebuild();
    });
    Column{Flex{1, area}}.attachTo(this);
}

void ManagementHubsTab::rebuild() {
    const bool mayAssign = mayAssignOfficialManager(profile_);
    const std::optional<QString> companyId = profile_ ? profile_->companyId : std::nullopt;
    std::vector<LayoutItem> cards;
    // as_const keeps the range loop from detaching the implicitly shared list.
    for (const Hub& hub : std::as_const(*hubs_)) {
        const auto found = parity_.constFind(hub.id);
        const std::optional<BranchManagerParity> parity =
            found == parity_.constEnd() ? std::nullopt : std::optional<BranchManagerParity>(*found);
        // Stays empty for a user who may not appoint, which the card takes as no button.
        std::function<void()> assign;
        if (mayAssign)
            assign = [this, hub, companyId] {
                // The closure holds copies of the hub and the company id, since the loop's hub
                // reference ends before a click can come.
                launch(AssignOfficialManagerDialog::show(this, hub, companyId), "Appointing an official manager");
            };
        cards.emplace_back(new ManagementHubCard(hub, parity, std::move(assign)));
    }
    cards.emplace_back(Stretch{});
    cards_->setContent(Column{std::move(cards)}.spacing(AppSpace::s12).build());
}

}  // namespace tarvo
