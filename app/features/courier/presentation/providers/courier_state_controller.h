#pragma once

#include "framework/state/action_outcome.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/state_during_build.h"
#include "framework/view/app_lifecycle.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <memory>
#include <optional>

namespace tarvo {

class PeriodicTicker;
class PositionWatch;
struct GeoPosition;

// Whether the signed-in courier is on duty, and the tracking that goes with it: while on duty the
// position is published at once, every 30 seconds and on every position the device reports. The state
// is loading until the backend's "is_online" of the courier's profile is known (tracking starts then when
// it says on duty). While the application is hidden or closing the tracking stops and the backend hears
// that the courier is offline; on its return it starts again with a publish, as long as the courier
// wishes to be on duty. The state and its tracking belong to the signed-in user: they stop the moment
// another user signs in or the user signs out, and the next courier starts from his own profile.
//
// A start overtaken by a later switch installs no timer or stream and leaves the state to that switch,
// so no position is published off duty; at most one timer and one stream run at any time.
class CourierStateController : public Notifier<AsyncValue<bool>> {
public:
    static constexpr std::chrono::seconds publishPeriod{30};

    CourierStateController();
    ~CourierStateController() override;

    // Goes on or off duty. The state is loading meanwhile (the last value kept), then the outcome: on,
    // off, or the failure beside the last value. The switch's own outcome comes back too: whether it
    // ended on duty, or why not; nothing when a later switch overtook it. Never throws.
    QCoro::Task<std::optional<ActionOutcome<bool>>> toggleOnline(bool online);
    // Stops the tracking and, while the courier wished to be on duty, tells the backend within `limit`,
    // before the session ends. Never fails.
    QCoro::Task<void> goOffDutyBeforeSignOut(std::chrono::milliseconds limit);

    bool isTracking() const;

protected:
    State build() override;

private:
    struct Life;

    QCoro::Task<void> loadInitialState(QString userId);
    QCoro::Task<bool> startTracking();
    void stopTracking();
    QCoro::Task<void> suspendTracking();
    QCoro::Task<void> resumeTrackingIfNeeded();
    void publishInBackground(std::optional<GeoPosition> position);
    void publish(State next);
    const State& currentState() const;

    std::unique_ptr<PeriodicTicker> positionTimer_;
    std::unique_ptr<PositionWatch> positionSubscription_;
    std::shared_ptr<AppLifecycle> lifecycle_;
    std::unique_ptr<AppLifecycle::Listening> lifecycleListener_;
    bool wantsOnline_ = false;
    bool resuming_ = false;
    quint64 switches_ = 0;   // every switch, and every change of user, moves it on
    quint64 trackings_ = 0;  // every start and stop of the tracking moves it on
    StateDuringBuild<State> duringBuild_;
    std::shared_ptr<Life> life_;
};

// The failure of a switch on duty that found no position.
QString courierLocationUnavailableMessage();

extern const NotifierProvider<CourierStateController> courierStateProvider;

}  // namespace tarvo
