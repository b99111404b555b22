/*
 * Chooses the notification sources that a user's role polls. The default constructor takes the
 * context, preferences and backend mode from the process, while the other lets the caller supply
 * them. forRole builds new sources on every call, and gives the merchant and courier ones a memory
 * store with a key made from the user and company.
 */
#include "features/notifications/data/sources/notification_sources_factory.h"

#include "core/config/backend_mode_config.h"
#include "core/services/preference_store.h"
#include "features/notifications/data/sources/remembering_notification_sources.h"
#include "features/notifications/data/sources/staff_notification_sources.h"
#include "features/notifications/data/stores/notification_memory_store.h"

namespace tarvo {

LaravelNotificationSources::LaravelNotificationSources(NotificationSourceContext context, PreferenceStore& store,
                                                       bool restMode)
    : context_(std::move(context)), store_(store), restMode_(restMode) {}

LaravelNotificationSources::LaravelNotificationSources()
    : LaravelNotificationSources(NotificationSourceContext::forThisProcess(), preferences(),
                                 !BackendModeConfig::isSupabase()) {}

NotificationSources LaravelNotificationSources::forRole(UserRole role, const std::optional<QString>& companyId,
                                                        const QString& userId) const {
    // Besides ending the cases with nothing to poll, this check is what allows companyId to be
    // dereferenced for the keys below.
    if (!restMode_ || !companyId || companyId->isEmpty()) return {};
    // Shared, so that a source can hold the store after this function has returned.
    const auto memory = std::make_shared<NotificationMemoryStore>(store_);
    switch (role) {
    case UserRole::admin:
        return {merchantJoinRequestsSource(context_), courierJoinRequestsSource(context_),
                customerRequestsSource(context_)};
    case UserRole::operation:
    case UserRole::hubManager:
        return {customerRequestsSource(context_)};
    case UserRole::customerService:
        return {customerRequestsSource(context_), openComplaintsSource(context_)};
    case UserRole::merchant:
        // The key is made from the source's name, the user and the company, to keep apart what is
        // remembered for different users or companies in the same preferences.
        return {merchantShipmentChangesSource(
            context_, memory, NotificationMemoryStore::keyFor(u"merchant_shipments"_s, userId, *companyId))};
    case UserRole::courier:
        return {courierAssignmentsSource(
            context_, memory, NotificationMemoryStore::keyFor(u"courier_assignments"_s, userId, *companyId))};
    // Listed by name instead of under a default label, so that compilers can point out a newly
    // added role that has no case here.
    case UserRole::platformOwner:
    case UserRole::finance:
    case UserRole::employee:
        return {};
    }
    return {};
}

}  // namespace tarvo
