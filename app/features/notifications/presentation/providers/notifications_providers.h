#pragma once

#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class NotificationReadStore;
class NotificationSourcesFactory;
class NotificationsCenterController;

// The sources by role (LaravelNotificationSources over the process's client and preference store).
extern const Provider<std::shared_ptr<const NotificationSourcesFactory>> notificationSourcesProvider;
// The one read store of the process, over the preference store.
extern const Provider<std::shared_ptr<NotificationReadStore>> notificationReadStoreProvider;
// The signed-in user's notifications center, rebuilt whenever the profile changes.
extern const NotifierProvider<NotificationsCenterController> notificationsCenterProvider;
// The center's unread count; 0 while it loads or failed.
extern const Provider<int> notificationsUnreadCountProvider;
// True when a profile is loaded and its role has at least one source for its company and user.
extern const Provider<bool> notificationsEnabledProvider;

}  // namespace tarvo
