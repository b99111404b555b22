/*
 * Provides the dashboard's clock, repository, chosen period and statistics. A statistics run waits
 * for the profile, turns the period key and the clock's date into a window, and asks the
 * repository for that user, role and window.
 */
#include "features/dashboard/presentation/providers/dashboard_providers.h"

#include "core/services/preference_store.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/data/models/dashboard_period.h"
#include "features/dashboard/data/repositories/dashboard_repository.h"
#include "framework/state/one_run_per_turn.h"

namespace tarvo {

const Provider<std::function<QDateTime()>> dashboardClockProvider(
    [](Ref&) -> std::function<QDateTime()> { return &QDateTime::currentDateTime; });

const Provider<std::shared_ptr<DashboardRepository>> dashboardRepositoryProvider(
    [](Ref&) { return std::make_shared<DashboardRepository>(&DashboardRepository::defaultRpc); });

QString SelectedDateRangeNotifier::build() {
    // The id is watched only for its effect: a new value runs build again and puts the period
    // back.
    ref().watch(currentUserIdProvider);
    return u"30_days"_s;
}

const NotifierProvider<SelectedDateRangeNotifier> selectedDateRangeProvider;

const FutureProvider<Json> dashboardStatsProvider([](Ref& ref) -> QCoro::Task<Json> {
    const std::optional<AuthUser> user = ref.read(currentUserProvider);
    if (!user) co_return Json::object();
    const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
    if (!profile) co_return Json::object();
    // The period is watched, so a new choice starts another run; the clock is only read, so
    // passing midnight alone does not.
    const DashboardPeriodWindow window =
        dashboardPeriodWindow(ref.watch(selectedDateRangeProvider), ref.read(dashboardClockProvider)().date());
    const std::shared_ptr<DashboardRepository> repository = ref.read(dashboardRepositoryProvider);
    // Several changes in one turn end in a single request.
    co_await oneRunPerTurn(ref);
    co_return co_await repository->getStats(user->id, userRoleText(profile->role), window);
});

}  // namespace tarvo
