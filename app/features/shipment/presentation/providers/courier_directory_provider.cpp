/*
 * Lists the couriers of the signed-in user's company. The profile is awaited first because both
 * the role check and the company id come from it, and watching it loads the list again when it
 * changes.
 */
#include "features/shipment/presentation/providers/courier_directory_provider.h"

#include "core/network/laravel/laravel_courier_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/providers/auth_providers.h"
#include "features/auth/data/models/user_profile.h"

namespace tarvo {

const FutureProvider<QList<CourierProfileSummary>> courierDirectoryProvider(
    [](Ref& ref) -> QCoro::Task<QList<CourierProfileSummary>> {
        const std::optional<UserProfile> profile = co_await ref.watch(userProfileProvider.future());
        // The excluded roles get an empty list, not an error, and no directory request is made for
        // them.
        if (!profile || profile->role == UserRole::merchant || profile->role == UserRole::courier ||
            profile->role == UserRole::finance)
            co_return QList<CourierProfileSummary>();
        LaravelCourierApi api(LaravelScope::backend());
        const QList<Json> rows = co_await api.directory(profile->companyId);
        QList<CourierProfileSummary> couriers;
        for (const Json& row : rows)
            if (std::optional<CourierProfileSummary> courier = CourierProfileSummary::fromJson(row))
                couriers << *courier;
        co_return couriers;
    });

}  // namespace tarvo
