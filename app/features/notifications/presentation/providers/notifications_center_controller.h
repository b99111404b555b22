#pragma once

#include "features/notifications/data/sources/notification_sources_factory.h"
#include "features/notifications/presentation/providers/notifications_center_state.h"
#include "features/notifications/presentation/providers/notifications_polling.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier.h"
#include "framework/state/state_during_build.h"

#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

// The notifications center of the signed-in user: built afresh whenever the profile changes. Without a
// profile, or for a role without sources, it holds the empty state and polls nothing. Otherwise it
// collects every source at once (each within the source limit; a failing one keeps its kinds' earlier
// notifications and marks the state partial), then polls on every tick while the window is shown and
// once at once whenever the window comes back. A failed profile read is its error state.
class NotificationsCenterController : public Notifier<AsyncValue<NotificationsCenterState>> {
public:
    static constexpr qsizetype maxNotifications = 50;

    explicit NotificationsCenterController(NotificationsPolling polling = NotificationsPolling::forThisProcess());
    ~NotificationsCenterController() override;

    // Collects again, keeping the list on screen meanwhile; nothing while a refresh runs or without
    // sources. The state it sets carries the read marks made while it ran.
    QCoro::Task<void> refresh();
    // Marks one notification read, unless it already is.
    void markRead(const AppNotification& notification);
    // Marks everything up to the newest listed notification read.
    void markAllRead();

    bool isPolling() const;

protected:
    State build() override;

private:
    struct Life;

    void startPolling();
    void stopPolling();
    void refreshInBackground();
    void publish(State next);
    std::optional<NotificationsCenterState> currentValue() const;
    QCoro::Task<void> collectFirst(NotificationReadState readState);

    NotificationsPolling polling_;
    std::unique_ptr<NotificationsTicker> ticker_;
    std::unique_ptr<WindowActivity> window_;
    NotificationSources sources_;
    std::optional<QString> userId_;
    std::optional<QString> companyId_;
    bool busy_ = false;
    StateDuringBuild<State> duringBuild_;
    std::shared_ptr<Life> life_;
};

}  // namespace tarvo
