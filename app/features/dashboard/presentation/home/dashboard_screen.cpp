/*
 * Lays out the home page as a fixed column of empty regions and fills them from the watched
 * profile, seller mode, statistics and date range. Profile and seller-mode changes go through
 * rebuildForRole, which remakes the role-dependent blocks only when the role or the seller view
 * really changed; statistics and range changes go straight to showStats. The members role_,
 * sellerView_ and built_ record what the blocks were last made for, and nothing but the header is
 * filled until built_ is set. refresh only invalidates providers and leaves the redrawing to the
 * watches.
 */
#include "features/dashboard/presentation/home/dashboard_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/localization/seller_mode_notifier.h"
#include "core/providers/refresh_counters.h"
#include "core/router/router_provider.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/company_setup/presentation/providers/setup_checklist_refresh.h"
#include "features/dashboard/presentation/home/audit_log_block.h"
#include "features/dashboard/presentation/home/company_setup_checklist_card.h"
#include "features/dashboard/presentation/home/dashboard_intent.h"
#include "features/dashboard/presentation/home/guided_workflow.h"
#include "features/dashboard/presentation/home/quick_actions_block.h"
#include "features/dashboard/presentation/home/recent_activity_list.h"
#include "features/dashboard/presentation/home/welcome_header.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/dashboard/presentation/stats/premium_dashboard_stats.h"
#include "features/dashboard/presentation/today/couriers_in_field_section.h"
#include "features/dashboard/presentation/today/today_counter_sections.h"
#include "features/dashboard/presentation/today/today_decision_section.h"
#include "features/operations/presentation/providers/exceptions_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>

namespace tarvo {

namespace {

constexpr int dashboardFieldRows = 6;

// Gates both the staff blocks and the recent activity. No role, merchant and courier come out
// false.
bool dashboardStaffRole(std::optional<UserRole> role) {
    return role && (*role == UserRole::platformOwner || *role == UserRole::admin || *role == UserRole::operation ||
                    *role == UserRole::hubManager || *role == UserRole::customerService);
}

// The profile's last loaded value: none while the first load runs and after a first load that failed.
std::optional<UserProfile> loadedProfile(const AsyncValue<std::optional<UserProfile>>& state) {
    // A loaded state may itself hold an empty profile, so none covers that case as well as a value
    // that never arrived.
    return state.hasValue() ? state.value() : std::nullopt;
}

}  // namespace

DashboardScreen::DashboardScreen(DashboardParts parts, QWidget* parent)
    : ConsumerView(parent),
      parts_(std::move(parts)),
      header_(new RebuiltRegion),
      roleBlocks_(new RebuiltRegion),
      stats_(new RebuiltRegion),
      recentActivity_(new RebuiltRegion),
      closingBlocks_(new RebuiltRegion) {
    setObjectName(u"dashboard-screen"_s);
    // The regions are placed once and only their content changes later, which keeps the order on
    // the page whatever arrives first. The header stands outside the padded column, so it gets
    // neither the outer padding nor the spacing between the blocks.
    auto* body = withKey(new AppPageBody(Column{header_,
                                                Column{roleBlocks_, stats_, recentActivity_, closingBlocks_}
                                                    .spacing(AppSpace::s24)
                                                    .padding(AppSpace::s24),
                                                Stretch{}}
                                             .build(),
                                         AppPageBody::fullWidth),
                         u"dashboard-body"_s);
    Column{body}.attachTo(this);

    auto* refreshAction = new QAction(this);
    // retranslateUi finds the action by this name; a change here has to be made there too, or the
    // action stays without text.
    refreshAction->setObjectName(u"dashboard-refresh-action"_s);
    refreshAction->setShortcut(QKeySequence::Refresh);
    // Limits the key to the time when the focus is on this screen or a widget inside it.
    refreshAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshAction, &QAction::triggered, this, [this] { refresh(); });
    addAction(refreshAction);
    // Makes Qt build the context menu from the widget's own actions, so the one QAction serves
    // both the key and the menu entry.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // A profile event need not mean a new role, for instance when only the wallet balance changed;
    // rebuildForRole tells the cases apart.
    watch(userProfileProvider, [this](const auto&) { rebuildForRole(); });
    watch(sellerModeProvider, [this](bool) { rebuildForRole(); });
    watch(dashboardStatsProvider, [this](const AsyncValue<Json>&) { showStats(); });
    watch(selectedDateRangeProvider, [this](const QString&) { showStats(); });
    retranslateUi();
}

void DashboardScreen::retranslateUi() {
    if (QAction* action = findChild<QAction*>(u"dashboard-refresh-action"_s))
        action->setText(trText(u"تحديث"_s, u"Refresh"_s));
    // Before the first rebuildForRole there is nothing to translate but the action. Afterwards the
    // header has to be made anew, because its texts were fixed when it was created, and showStats
    // replaces the loading or error view with one in the new language.
    if (!built_) return;
    showHeader();
    showStats();
}

void DashboardScreen::refresh() {
    ProviderContainer& providers = container();
    providers.invalidate(userProfileProvider);
    providers.invalidate(dashboardStatsProvider);
    providers.invalidate(exceptionsSummaryProvider);
    notifyOperationalMutation(providers);
    // Uses the role the blocks were last built for, so the checklist's sources are left alone
    // until a profile with one of these roles has loaded.
    if (role_ == UserRole::admin || role_ == UserRole::platformOwner) refreshSetupChecklist(providers);
}

void DashboardScreen::rebuildForRole() {
    const std::optional<UserProfile> profile = loadedProfile(read(userProfileProvider));
    const std::optional<UserRole> role = profile ? std::optional(profile->role) : std::nullopt;
    const bool seller = read(sellerModeProvider);
    // The platform owner is kept out of the seller view even while seller mode is on, and so keeps
    // the operational sections and the guided workflow.
    const bool sellerView = seller && role != UserRole::platformOwner;
    // Runs ahead of the early return because the name or the business wording can change while the
    // role stays the same.
    showHeader();
    // When a reload brings the same administrator back with a new balance, the blocks stay and
    // only the figures are updated. built_ has to be part of the test: role_ and sellerView_ start
    // as none and false, which is also what a profile still loading gives, so without it the first
    // call would leave the page without its blocks.
    if (built_ && role == role_ && sellerView == sellerView_) return showStats();
    built_ = true;
    role_ = role;
    sellerView_ = sellerView;

    std::vector<LayoutItem> blocks;
    if (dashboardStaffRole(role)) {
        // The shell may leave this part and sellerHome unset, and calling an empty std::function
        // throws.
        if (parts_.setupPrompt) blocks.emplace_back(parts_.setupPrompt());
        blocks.emplace_back(new CompanySetupChecklistCard);
        if (sellerView) {
            if (parts_.sellerHome) blocks.emplace_back(parts_.sellerHome());
        } else {
            blocks.emplace_back(new TodayDecisionSection);
            blocks.emplace_back(new TodayFlowSection);
            blocks.emplace_back(new BacklogSection);
            blocks.emplace_back(new CourierDispatchSection);
            blocks.emplace_back(new CouriersInFieldSection(dashboardFieldRows));
        }
    }
    // Stands outside the staff test, so merchants, couriers and users without a loaded role get
    // the workflow too.
    if (!sellerView) blocks.emplace_back(new GuidedWorkflowCard(role));
    roleBlocks_->setContent(Column{std::move(blocks)}.spacing(AppSpace::s24).build());

    std::vector<LayoutItem> closing;
    if (role == UserRole::platformOwner || role == UserRole::admin) closing.emplace_back(new AuditLogBlock);
    closing.emplace_back(new QuickActionsBlock(role, seller));
    closingBlocks_->setContent(Column{std::move(closing)}.spacing(AppSpace::s24).build());
    // Forces showStats to create a new statistics view for the new role instead of feeding the one
    // made for the previous role.
    statsView_ = nullptr;
    showStats();
}

// Takes the role from the provider and not from role_, since rebuildForRole calls this before it
// updates role_. The name has three states: the full name once a profile is there, even during a
// reload; "..." during the first load; "Unspecified" when loading ended without a profile.
void DashboardScreen::showHeader() {
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    const std::optional<UserProfile> loaded = loadedProfile(profile);
    const std::optional<UserRole> role = loaded ? std::optional(loaded->role) : std::nullopt;
    QString name = trText(u"غير محدد"_s, u"Unspecified"_s);
    if (loaded) name = loaded->fullName;
    else if (profile.isLoading()) name = u"..."_s;
    header_->setContent(new WelcomeHeader(dashboardIntent(role, BusinessTerms::isSeller()), name,
                                          read(dashboardClockProvider)().date(),
                                          [this](const QString& route) { read(routerProvider)->go(route); },
                                          [this] { refresh(); }));
}

// Shows one of three views in stats_: loading, error or figures. statsView_ is non-null only while
// the figures are the view on show, so each branch that puts another view there clears it first;
// otherwise a later call would update a view that is no longer displayed.
void DashboardScreen::showStats() {
    if (!built_) return;
    const AsyncValue<Json>& stats = read(dashboardStatsProvider);
    // Applies to the first load only. A reload that still carries earlier figures goes on below
    // and keeps them visible.
    if (stats.isLoading() && !stats.hasValue()) {
        statsView_ = nullptr;
        recentActivity_->clear();
        return stats_->setContent(withKey(
            new AppLoadingView(trText(u"جاري تحميل الإحصائيات"_s, u"Loading analytics..."_s)), u"dashboard-stats-loading"_s));
    }
    // An error takes precedence over figures that may still be held from before. Past this point
    // the state is neither a first load nor an error, which is what makes reading its value below
    // valid.
    if (stats.hasError()) {
        statsView_ = nullptr;
        recentActivity_->clear();
        auto* error = withKey(new AppErrorView(friendlyErrorMessage(stats.error())), u"dashboard-stats-error"_s);
        error->setTitle(AppErrorView::defaultTitle());
        return stats_->setContent(error);
    }
    const Json& figures = stats.value();
    const std::optional<UserProfile> profile = loadedProfile(read(userProfileProvider));
    // The balance comes from the profile, not from the statistics, which is why rebuildForRole
    // ends here even when the role is unchanged. Without a profile it is 0.
    const double balance = profile ? profile->walletBalance : 0;
    const QString range = read(selectedDateRangeProvider);
    // An existing view takes the new inputs in place, so a reload or another range does not
    // replace the widget.
    if (statsView_) {
        statsView_->setInputs(figures, balance, range);
    } else {
        // Choosing a range only writes the provider; its watch then calls showStats, which hands
        // the new range back to this view, so there is one path for the change whoever makes it.
        statsView_ = new PremiumDashboardStats(figures, balance, range, [this](const QString& key) {
            read(selectedDateRangeProvider.notifier()).set(key);
        });
        stats_->setContent(statsView_);
    }
    // The contains test has to come before the lookup: figures is const, and the JSON library's
    // const operator[] is undefined for a missing key. Statistics without the entry, and roles
    // outside the staff, get an empty region instead of an older list.
    if (dashboardStaffRole(role_) && figures.is_object() && figures.contains("recent_activity"))
        recentActivity_->setContent(recentActivityList(figures["recent_activity"]));
    else
        recentActivity_->clear();
}

}  // namespace tarvo
