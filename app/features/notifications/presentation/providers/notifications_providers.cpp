/*
 * Wires the notifications feature into the provider graph: the source factory, the read store, the
 * center and two values derived for display. The unread count follows the center's state, while
 * the enabled flag follows the profile directly and so needs no collection to have run.
 */
#include "features/notifications/presentation/providers/notifications_providers.h"

#include "core/services/preference_store.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/notifications/data/sources/notification_sources_factory.h"
#include "features/notifications/data/stores/notification_read_store.h"
#include "features/notifications/presentation/providers/notifications_center_controller.h"

namespace tarvo {

const Provider<std::shared_ptr<const NotificationSourcesFactory>> notificationSourcesProvider(
    [](Ref&) -> std::shared_ptr<const NotificationSourcesFactory> {
        return std::make_shared<LaravelNotificationSources>();
    });

// The store keeps a reference to the preferences, so they must outlive it.
const Provider<std::shared_ptr<NotificationReadStore>> notificationReadStoreProvider(
    [](Ref&) { return std::make_shared<NotificationReadStore>(preferences()); });

const NotifierProvider<NotificationsCenterController> notificationsCenterProvider;

const Provider<int> notificationsUnreadCountProvider([](Ref& ref) {
    const auto& center = ref.watch(notificationsCenterProvider);
    // The value may be read only past this check.
    if (center.isLoading() || center.hasError() || !center.hasValue()) return 0;
    return center.value().unreadCount();
});

const Provider<bool> notificationsEnabledProvider([](Ref& ref) {
    const auto& profile = ref.watch(userProfileProvider);
    // Two levels are tested: whether the profile has loaded, and whether the loaded value holds a
    // user, as it is an empty optional when there is none.
    if (profile.isLoading() || profile.hasError() || !profile.hasValue() || !profile.value()) return false;
    const UserProfile& user = *profile.value();
    return !ref.read(notificationSourcesProvider)->forRole(user.role, user.companyId, user.id).isEmpty();
});

}  // namespace tarvo
