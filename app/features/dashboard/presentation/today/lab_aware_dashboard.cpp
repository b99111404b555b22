/*
 * Holds one of two home pages and swaps them when the choice changes. Three watched providers lead
 * to choose(), which reads all of them afresh, so it doesn't matter which one changed or in what
 * order.
 */
#include "features/dashboard/presentation/today/lab_aware_dashboard.h"

#include "core/localization/seller_mode_notifier.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/home/dashboard_screen.h"
#include "features/dashboard/presentation/today/lab_today_home_screen.h"
#include "features/labs/presentation/providers/lab_providers.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

LabAwareDashboard::LabAwareDashboard(DashboardParts parts, QWidget* parent)
    : ConsumerView(parent), parts_(std::move(parts)), content_(new RebuiltRegion) {
    setObjectName(u"lab-aware-dashboard"_s);
    // The region is in place before the watches are set up, as choose() puts its page into it.
    Column{content_}.attachTo(this);
    watch(labTodayHomeProvider, [this](bool) { choose(); });
    watch(sellerModeProvider, [this](bool) { choose(); });
    watch(userProfileProvider, [this](const auto&) { choose(); });
}

void LabAwareDashboard::choose() {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    // While the profile is loading, has failed or is empty there is no role, so staff is false and
    // the usual dashboard shows until a profile arrives.
    const std::optional<UserRole> role =
        profile.hasValue() && profile.value() ? std::optional(profile.value()->role) : std::nullopt;
    const bool staff = role && (*role == UserRole::platformOwner || *role == UserRole::admin || *role == UserRole::operation ||
                                *role == UserRole::hubManager || *role == UserRole::customerService);
    const bool labHome = read(labTodayHomeProvider) && !read(sellerModeProvider) && staff;
    // labHome_ starts empty, and an empty optional equals neither true nor false, so the first
    // call builds a page in either case. Later calls with the same outcome stop here, which keeps
    // the current page and what the user has typed in it; a profile update that leaves the outcome
    // alone rebuilds nothing.
    if (labHome_ == labHome) return;
    labHome_ = labHome;
    if (labHome) content_->setContent(new LabTodayHomeScreen(parts_));
    else content_->setContent(new DashboardScreen(parts_));
}

}  // namespace tarvo
