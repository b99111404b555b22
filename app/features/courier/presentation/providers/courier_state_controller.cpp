/*
 * Keeps the courier's duty state and, while on duty, publishes the position from both a timer and
 * a position watch. The state is restored from the user's profile, changed by toggleOnline, and
 * tracking is suspended and resumed with the app's lifecycle. Work that was suspended checks three
 * things before it acts: Life says whether the controller still exists, switches_ whether a newer
 * switch or user has taken over, and trackings_ whether tracking was stopped or restarted.
 * wantsOnline_ holds the wish to be on duty, which outlasts a suspension.
 */
#include "features/courier/presentation/providers/courier_state_controller.h"

#include "core/localization/app_localization_context.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/location_service_provider.h"
#include "core/services/location_service.h"
#include "core/services/position_watch.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/async/periodic_ticker.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QScopeGuard>
#include <stdexcept>

namespace tarvo {

// Tells work that outlives a wait whether the controller is still there.
struct CourierStateController::Life {
    // Each coroutine and callback holds its own shared pointer to this, so the flag stays readable
    // after the controller is gone. Check it after a co_await before touching any member.
    bool alive = true;
};

namespace {

// A publish nobody waits for: when it fails, the next tick or position tries again.
QCoro::Task<void> publishQuietly(LocationService* location, std::optional<GeoPosition> position) {
    try {
        co_await location->updateCourierLocation(std::move(position));
    } catch (...) {
    }
}

// Only a JSON true counts as on duty; no profile, a missing key, 1 or "true" all read as off duty.
// The type check comes first because get<bool> throws on other types.
bool profileSaysOnDuty(const std::optional<Json>& profile) {
    if (!profile || !profile->is_object()) return false;
    const auto online = profile->find("is_online");
    return online != profile->end() && online->is_boolean() && online->get<bool>();
}

}  // namespace

QString courierLocationUnavailableMessage() {
    return trText(u"تتبع الموقع مشتغلش. شغل GPS واسمح للتطبيق يستخدم الموقع."_s,
                  u"Unable to start location tracking. Please enable GPS and grant location permission."_s);
}

CourierStateController::CourierStateController() : life_(std::make_shared<Life>()) {}

CourierStateController::~CourierStateController() {
    life_->alive = false;
    stopTracking();
}

CourierStateController::State CourierStateController::build() {
    // A build is a new user's: whatever ran for the previous one stops here.
    stopTracking();
    // Makes a load or switch begun for the previous user see a different number and give up.
    ++switches_;
    wantsOnline_ = false;
    resuming_ = false;
    const std::shared_ptr<Life> life = life_;
    // build runs again for each user, so the listener is added only once; a second one would
    // launch every suspend and resume twice.
    if (!lifecycleListener_) {
        lifecycle_ = ref().read(appLifecycleProvider);
        lifecycleListener_ = lifecycle_->listen([this, life](AppLifecycleState state) {
            if (!life->alive) return;
            if (state == AppLifecycleState::resumed) launch(resumeTrackingIfNeeded(), "Resuming the courier's tracking");
            if (state == AppLifecycleState::paused || state == AppLifecycleState::detached)
                launch(suspendTracking(), "Suspending the courier's tracking");
        });
    }
    const std::optional<QString> userId = ref().watch(currentUserIdProvider);
    // Stops at once, even while no view shows the state, so nothing is published under another session.
    ref().listen(currentUserIdProvider, [this, life](const auto&, const auto&) {
        if (!life->alive) return;
        stopTracking();
        ++switches_;
        // Without this, the next app resume would start tracking again on the former user's wish.
        wantsOnline_ = false;
    });
    if (!userId) return State::data(false);
    // The launched load runs at once up to its first suspension, so it may publish before build
    // has returned. duringBuild_ keeps such a state, where setState would come too early.
    return duringBuild_.run(State::loading(), [&] {
        launch(loadInitialState(*userId), "Reading the courier's duty state");
    });
}

QCoro::Task<void> CourierStateController::loadInitialState(QString userId) {
    const std::shared_ptr<Life> life = life_;
    // Read but not raised, so a toggle wins over the load: if this is 3 and the courier switches
    // meanwhile, the counter is 4 and the profile's answer is dropped.
    const quint64 switches = switches_;
    const std::shared_ptr<AuthRepository> accounts = ref().read(authRepositoryProvider);
    const std::optional<Json> profile = co_await accounts->getUserProfile(userId);
    if (!life->alive || switches_ != switches) co_return;  // a switch or another user came first
    wantsOnline_ = profileSaysOnDuty(profile);
    if (!wantsOnline_) {
        publish(State::data(false));
        co_return;
    }
    try {
        const bool started = co_await startTracking();
        if (!life->alive || switches_ != switches) co_return;
        publish(State::data(started));
    } catch (...) {
        if (life->alive && switches_ == switches) publish(State::error(std::current_exception()));
    }
}

// Answers nothing when a later switch, a new user or the controller's end overtakes this one; the
// newer work then sets the state.
QCoro::Task<std::optional<ActionOutcome<bool>>> CourierStateController::toggleOnline(bool online) {
    const std::shared_ptr<Life> life = life_;
    const quint64 mine = ++switches_;
    wantsOnline_ = online;
    publish(State::loading().withPrevious(currentState()));
    std::exception_ptr failure;
    try {
        if (online) {
            const bool started = co_await startTracking();
            if (!life->alive || switches_ != mine) co_return std::nullopt;
            if (!started) {
                wantsOnline_ = false;
                // Thrown so that a refused start takes the same path as a failing call and carries
                // a message for the courier.
                throw std::runtime_error(courierLocationUnavailableMessage().toStdString());
            }
        } else {
            // Local publishing stops before the offline mark, so no timer tick follows it with a
            // new position.
            stopTracking();
            co_await ref().read(locationServiceProvider)->markCourierOffline();
        }
    } catch (...) {
        // Kept for after the block, so the overtaken check below covers success and failure alike.
        failure = std::current_exception();
    }
    if (!life->alive || switches_ != mine) co_return std::nullopt;
    if (failure) {
        publish(State::error(failure).withPrevious(currentState()));
        co_return ActionOutcome<bool>::failure(failure);
    }
    publish(State::data(online));
    co_return ActionOutcome<bool>::success(online);
}

// Publishes no state, and swallows errors and the timeout, so sign-out waits for the offline mark
// no longer than the limit.
QCoro::Task<void> CourierStateController::goOffDutyBeforeSignOut(std::chrono::milliseconds limit) {
    ++switches_;  // nothing still running may set the state
    // Read before it is cleared; a courier who was not on duty needs no offline mark.
    const bool wished = wantsOnline_;
    wantsOnline_ = false;
    stopTracking();
    if (!wished) co_return;
    try {
        co_await withTimeout(ref().read(locationServiceProvider)->markCourierOffline(), limit);
    } catch (...) {
    }
}

// False while startTracking is still awaiting, because the timer is created only at its end.
bool CourierStateController::isTracking() const { return positionTimer_ && positionTimer_->isActive(); }

// Publishes once first and sets up the watch and timer only if that worked. The answer tells
// whether the first publish succeeded, not whether tracking still runs: an overtaken start can
// answer true.
QCoro::Task<bool> CourierStateController::startTracking() {
    stopTracking();
    // Must be read after stopTracking, which raises the counter. If it is 5 here and another stop
    // makes it 6 during an await, this start leaves no timer or watch behind.
    const quint64 tracking = trackings_;
    const std::shared_ptr<Life> life = life_;
    LocationService* location = ref().read(locationServiceProvider);
    const bool published = co_await location->updateCourierLocation();
    if (!life->alive) co_return published;
    const bool overtaken = trackings_ != tracking;
    if (!published) {
        // An overtaken start leaves the duty mark alone, as the newer start or stop now decides
        // it.
        if (!overtaken) co_await location->markCourierOffline();
        co_return false;
    }
    if (overtaken) co_return true;
    std::unique_ptr<PositionWatch> watch = co_await location->watchPositions([this, life](const GeoPosition& position) {
        if (life->alive) publishInBackground(position);
    });
    if (!life->alive || trackings_ != tracking) co_return true;  // the stream ends with `watch`
    positionTimer_ = ref().read(periodicTickerProvider)();
    positionTimer_->start(publishPeriod, [this, life] {
        if (life->alive) publishInBackground(std::nullopt);
    });
    positionSubscription_ = std::move(watch);
    co_return true;
}

// Raising the counter also cancels a start still waiting, which has no timer or watch to reset
// yet.
void CourierStateController::stopTracking() {
    ++trackings_;
    positionTimer_.reset();
    positionSubscription_.reset();
}

// Leaves wantsOnline_ set, which is how resumeTrackingIfNeeded knows to start again.
QCoro::Task<void> CourierStateController::suspendTracking() {
    stopTracking();
    if (!wantsOnline_) co_return;
    co_await ref().read(locationServiceProvider)->markCourierOffline();
}

QCoro::Task<void> CourierStateController::resumeTrackingIfNeeded() {
    // resuming_ lets a second resumed event pass while the first is still starting, instead of
    // restarting it.
    if (!wantsOnline_ || resuming_) co_return;
    const std::shared_ptr<Life> life = life_;
    const quint64 switches = switches_;
    resuming_ = true;
    // Runs on every way out, including the early returns; the life check is needed because the
    // coroutine may finish after the controller.
    const auto done = qScopeGuard([this, life] {
        if (life->alive) resuming_ = false;
    });
    try {
        const bool started = co_await startTracking();
        if (!life->alive || switches_ != switches) co_return;  // a switch made meanwhile decides
        // Drops the wish, so later resumes do not retry and the courier has to switch on again.
        if (!started) wantsOnline_ = false;
        publish(State::data(started));
    } catch (...) {
        if (!life->alive || switches_ != switches) co_return;
        wantsOnline_ = false;
        publish(State::error(std::current_exception()));
    }
}

void CourierStateController::publishInBackground(std::optional<GeoPosition> position) {
    launch(publishQuietly(ref().read(locationServiceProvider), std::move(position)), "Publishing the position");
}

void CourierStateController::publish(State next) {
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

// While build runs, the state to read is the pending one, matching where publish puts it.
const CourierStateController::State& CourierStateController::currentState() const {
    return duringBuild_.running() ? duringBuild_.pending() : state();
}

const NotifierProvider<CourierStateController> courierStateProvider;

}  // namespace tarvo
