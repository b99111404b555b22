/*
 * Awaits the profile first, because it decides both whether a request is made and for which
 * company. The role check stands before the once-per-turn wait, so the excluded roles finish
 * without it.
 */
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"

#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier_tracking/data/repositories/courier_tracking_repository.h"
#include "features/courier_tracking/presentation/providers/courier_tracking_providers.h"
#include "framework/state/one_run_per_turn.h"

namespace tarvo {

const FutureProvider<QList<CourierProfileSummary>> courierDirectoryProvider(
    [](Ref& ref) -> QCoro::Task<QList<CourierProfileSummary>> {
        const auto repository = ref.read(courierTrackingRepositoryProvider);
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        if (profile && (profile->role == UserRole::merchant || profile->role == UserRole::courier ||
                        profile->role == UserRole::finance))
            co_return QList<CourierProfileSummary>();
        // A new profile and a refresh in the same turn (the dashboard's) read it once.
        co_await oneRunPerTurn(ref);
        // Without a profile, or with one that names no company, nothing is passed and the request
        // carries no company filter.
        co_return co_await repository->getCourierDirectory(profile ? profile->companyId : std::nullopt);
    });

}  // namespace tarvo
