/*
 * Drives the courier's on-duty switch through its real controller, with a fake backend, a fake
 * location plug-in, hand-ticked timers and a hand-reported application life cycle. Reading the
 * state gives the first answer from the profile; after that, switches, life-cycle reports and
 * sign-in events move it. The tests look at three things together: the state shown, whether one
 * timer and one position stream are running, and the exact order of requests sent. Reply gates
 * hold a position post open so that a second event can overtake a start in progress. Each test
 * scripts its replies before the first read of the state.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/app_timing_providers.h"
#include "core/utils/friendly_error_message.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier/presentation/providers/courier_state_controller.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/fake_location.h"
#include "support/json_assertions.h"
#include "support/manual_tickers.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

using namespace std::chrono_literals;

const QString me = u"/api/v1/me"_s;
const QString location = u"/api/v1/courier/location"_s;
const QString offline = u"/api/v1/courier/offline"_s;

// The role is written after the extras are parsed, so an extra cannot change it and the user is a
// courier in every answer built here.
QByteArray profileAnswer(const char* profileExtra) {
    Json profile = Json::parse(profileExtra);
    profile["role"] = "courier";
    return QByteArray::fromStdString(Json{{"id", "u1"}, {"email", "u1@x.io"}, {"profile", profile}}.dump());
}

// Accuracy, speed and heading are the same for every position; the test of the published body
// expects these values back as 8.0, 2.5 and 90.0.
GeoPosition at(double latitude, double longitude) {
    GeoPosition position;
    position.latitude = latitude;
    position.longitude = longitude;
    position.accuracy = 8;
    position.speed = 2.5;
    position.heading = 90;
    return position;
}

// The duty state over the fake backend and the fake location plug-in, its timers ticked by hand and
// the application's life cycle reported by hand; user "u1" is signed in.
class CourierStateTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    ManualTickers tickers;
    std::shared_ptr<AppLifecycle> lifecycle = std::make_shared<AppLifecycle>();
    // Held by pointer so that a test with several cases can drop it and build a new one, which
    // makes the controller read the profile afresh.
    std::unique_ptr<ProviderContainer> container_;

    // The base fixture goes first because it provides the backend and the signed-in session that
    // the container's providers work with.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // A known fix is in place before any start, so a start fails only where a test takes the
        // service or the permission away.
        platform.location().setCurrentPosition(at(30.05, 31.24));
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            periodicTickerProvider.overrideWithValue(tickers.factory()),
            appLifecycleProvider.overrideWithValue(lifecycle),
            authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())});
    }
    void TearDown() override {
        // The controller has to go while the backend fixture still stands, so the container is
        // released before the base class tears down.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    // Publishing and the offline mark go through, unless a test scripted them first.
    void backendAccepts() {
        backend.on("POST", location).reply(200, "{}");
        backend.on("POST", offline).reply(200, "{}");
    }
    CourierStateController& controller() { return container_->read(courierStateProvider.notifier()); }
    const AsyncValue<bool>& state() { return container_->read(courierStateProvider); }
    // An error counts as settled too; callers that need a value check for it themselves.
    bool settled() { return !state().isLoading(); }
    // The state once the profile has been read and any start has ended.
    const AsyncValue<bool>& firstState() {
        // An EXPECT, because a function that returns a reference cannot use ASSERT. After a
        // timeout the state is still returned, so the caller's own checks show what it was stuck
        // in.
        EXPECT_TRUE(waitUntil([&] { return settled(); }));
        return state();
    }
    // The switch's own outcome; the tests read the state too, which a later switch may change.
    std::optional<ActionOutcome<bool>> toggle(bool online) { return waitForTask(controller().toggleOnline(online)); }
    // The requests in the order they arrived, the profile read included, so one comparison checks
    // both what was sent and what was not.
    QStringList paths() const {
        QStringList sent;
        for (const RecordedRequest& request : backend.requests()) sent << request.path;
        return sent;
    }
    int sentTo(const QString& path) const { return int(backend.requestsTo("POST", path).size()); }
    // One timer ticking every 30 seconds and one position stream: the tracking of one start.
    bool tracksOnce() const {
        // Both counts must be exactly one: a start that ran twice without clearing the first would
        // leave two timers or two streams and fail here.
        return tickers.activeCount() == 1 && tickers.activePeriod() == 30s && platform.location().activeStreamCount() == 1;
    }
    // Not the plain opposite of the check above: one timer without a stream, or the reverse, makes
    // both false.
    bool tracksNothing() const { return tickers.activeCount() == 0 && platform.location().activeStreamCount() == 0; }
    // Meaningful only while the state holds an error.
    QString errorText() { return friendlyErrorMessage(state().error()); }
};

}  // namespace

TEST_F(CourierStateTest, TheFirstStateFollowsTheProfileAndStartsTrackingOnlyForACourierOnDutyWithAPosition) {
    backendAccepts();
    // "online" is the value shown and "tracking" whether the timer and stream run. "sent" is the
    // full request list, so a case that expects just the profile read also proves that no position
    // was published.
    struct Case {
        const char* name;
        int meStatus;
        const char* profile;
        bool serviceEnabled;
        bool online;
        bool tracking;
        QStringList sent;
    } cases[] = {
        {"on duty, position published", 200, R"({"is_online":true})", true, true, true, {me, location}},
        {"on duty, location off: the backend hears offline", 200, R"({"is_online":true})", false, false, false, {me, offline}},
        {"no is_online: off duty, no position asked", 200, R"({})", true, false, false, {me}},
        {"is_online as text is not on duty", 200, R"({"is_online":"true"})", true, false, false, {me}},
        {"is_online 1 is not on duty", 200, R"({"is_online":1})", true, false, false, {me}},
        {"the profile cannot be read: off duty", 500, R"({})", true, false, false, {me}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend of its own for each case keeps the recorded requests and scripted replies of
        // one case out of the next. The container is reset at the end of the loop body, before
        // this backend goes out of scope.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", me).reply(c.meStatus, profileAnswer(c.profile));
        caseBackend.on("POST", location).reply(200, "{}");
        caseBackend.on("POST", offline).reply(200, "{}");
        // The location plug-in is shared by all cases, so the setting is written each time;
        // otherwise the second case's "off" would carry over.
        platform.location().setServiceEnabled(c.serviceEnabled);
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            periodicTickerProvider.overrideWithValue(tickers.factory()),
            appLifecycleProvider.overrideWithValue(lifecycle),
            authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())});

        // This refers to state inside the container, so it must not be used after the reset at the
        // end of the loop.
        const AsyncValue<bool>& first = firstState();
        ASSERT_TRUE(first.hasValue());
        EXPECT_EQ(first.value(), c.online);
        EXPECT_EQ(tracksOnce(), c.tracking);
        // Without tracking, both counts must be zero; a leftover timer or stream alone would slip
        // past the check above.
        if (!c.tracking) EXPECT_TRUE(tracksNothing());
        QStringList sent;
        for (const RecordedRequest& request : caseBackend.requests()) sent << request.path;
        EXPECT_EQ(sent, c.sent);
        container_.reset();
    }
}

TEST_F(CourierStateTest, OnDutyWithLocationOffStartsByItselfOnTheNextReturnWithLocationOn) {
    backend.on("GET", me).reply(200, profileAnswer(R"({"is_online":true})"));
    backendAccepts();
    platform.location().setServiceEnabled(false);
    ASSERT_EQ(firstState().value(), false);
    // The failed start was reported as offline, although the profile said on duty.
    EXPECT_EQ(paths(), (QStringList{me, offline}));

    platform.location().setServiceEnabled(true);
    // The application has to leave before it can return. This pause sends a second offline mark
    // although the state shows off, which is how the test sees that the wish to be on duty is
    // remembered.
    lifecycle->report(AppLifecycleState::paused);
    ASSERT_TRUE(waitUntil([&] { return sentTo(offline) == 2; }));  // the wish to be on duty survived
    lifecycle->report(AppLifecycleState::resumed);
    ASSERT_TRUE(waitUntil([&] { return state().hasValue() && state().value(); }));
    EXPECT_TRUE(tracksOnce());
    // The attempt made while location was off published nothing, so the one position comes from
    // the return.
    EXPECT_EQ(sentTo(location), 1);
}

TEST_F(CourierStateTest, EachSwitchEndsInItsStateWithWhatTheBackendWasTold) {
    backend.on("GET", me).reply(200, profileAnswer(R"({})"));
    backendAccepts();
    struct Case {
        const char* name;
        // What the plug-in holds before the switch. A plain denial leads to one request; a grant
        // or a refusal for good leads to none, since asking again would be of no use.
        LocationPermission permission;
        // What the plug-in holds once it has been asked; it matters only in the cases that count a
        // permission request.
        LocationPermission afterRequest;
        bool online;          // the switch
        int offlineStatus;    // the answer to the offline mark
        bool expectValue;     // the state's value, kept beside an error
        QString expectError;  // empty: no error
        bool tracking;
        QStringList sent;
        int permissionRequests;
    } cases[] = {
        {"on, permission granted", LocationPermission::whileInUse, LocationPermission::whileInUse, true, 200, true, {},
         true, {location}, 0},
        {"on, permission asked and granted", LocationPermission::denied, LocationPermission::always, true, 200, true, {},
         true, {location}, 1},
        {"on, permission asked and refused", LocationPermission::denied, LocationPermission::denied, true, 200, false,
         u"Unable to start location tracking. Please enable GPS and grant location permission."_s, false, {offline}, 1},
        {"on, permission refused for good", LocationPermission::deniedForever, LocationPermission::deniedForever, true,
         200, false, u"Unable to start location tracking. Please enable GPS and grant location permission."_s, false,
         {offline}, 0},
        {"off", LocationPermission::whileInUse, LocationPermission::whileInUse, false, 200, false, {}, false, {offline},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", me).reply(200, profileAnswer(R"({})"));
        caseBackend.on("POST", location).reply(200, "{}");
        caseBackend.on("POST", offline).reply(c.offlineStatus, "{}");
        platform.location().setPermission(c.permission);
        platform.location().setPermissionAfterRequest(c.afterRequest);
        // The plug-in counts requests over the whole test, so each case compares against the count
        // before it.
        const int requestsBefore = platform.location().permissionRequests();
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            periodicTickerProvider.overrideWithValue(tickers.factory()),
            appLifecycleProvider.overrideWithValue(lifecycle),
            authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())});
        // The profile has no on-duty flag, so each case starts from off duty with nothing running.
        ASSERT_EQ(firstState().value(), false);

        const std::optional<ActionOutcome<bool>> outcome = toggle(c.online);
        ASSERT_TRUE(outcome);
        // The outcome converts to true on success, so it must agree with whether an error text is
        // expected.
        EXPECT_EQ(bool(*outcome), c.expectError.isEmpty());
        // The value stays readable beside an error, so the switch can still be drawn in a definite
        // position after a failure.
        ASSERT_TRUE(state().hasValue());
        EXPECT_EQ(state().value(), c.expectValue);
        EXPECT_EQ(state().hasError() ? errorText() : QString(), c.expectError);
        EXPECT_EQ(tracksOnce(), c.tracking);
        QStringList sent;
        // The profile read is the same in each case and is left out; what remains is what the
        // switch itself sent.
        for (const RecordedRequest& request : caseBackend.requests())
            if (request.path != me) sent << request.path;
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(platform.location().permissionRequests() - requestsBefore, c.permissionRequests);
        container_.reset();
    }
}

TEST_F(CourierStateTest, SwitchingOffWithoutNetworkStopsTrackingKeepsShowingOnAndASecondSwitchOffTriesAgain) {
    backend.on("GET", me).reply(200, profileAnswer(R"({"is_online":true})"));
    // Replies are used in order: the first switch-off gets the 500 and the second gets the 200.
    backend.on("POST", offline).reply(500, R"({"message":"down"})").reply(200, "{}");
    backend.on("POST", location).reply(200, "{}");
    ASSERT_EQ(firstState().value(), true);

    // The outcome is not looked at here, because the state has to tell the whole story: an error
    // beside the old value.
    toggle(false);
    EXPECT_TRUE(state().hasError());
    EXPECT_TRUE(state().value());  // still shown on until a switch-off succeeds
    EXPECT_TRUE(tracksNothing());
    // Tracking has ended, so neither this tick nor the pushed position may publish. The request
    // list at the end proves it with its single position, the one from the start.
    tickers.tick();
    platform.location().pushPosition(at(30.1, 31.3));
    toggle(false);
    EXPECT_FALSE(state().hasError());
    EXPECT_FALSE(state().value());
    EXPECT_EQ(paths(), (QStringList{me, location, offline, offline}));
}

TEST_F(CourierStateTest, WhileOnDutyEveryTickAndEveryDevicePositionIsPublishedAndAFailedOneIsDropped) {
    backend.on("GET", me).reply(200, profileAnswer(R"({"is_online":true})"));
    // The three replies answer the start, the tick and the pushed position in turn, so the failure
    // falls in the middle and the last post shows that publishing went on.
    backend.on("POST", location).reply(200, "{}").reply(500, R"({"message":"down"})").reply(200, "{}");
    backend.on("POST", offline).reply(200, "{}");
    ASSERT_EQ(firstState().value(), true);

    tickers.tick();  // a fresh fix, which the backend refuses
    // The count covers all requests: the profile is the first, the start's position the second and
    // this tick's the third.
    ASSERT_TRUE(backend.waitForRequest(3));
    platform.location().pushPosition(at(30.2, 31.4));
    ASSERT_TRUE(backend.waitForRequest(4));
    // The body carries the pushed coordinates, not those of the refused fix: a failed position is
    // dropped, not sent again.
    EXPECT_THAT(backend.requests().last().body, JsonIs(R"({"latitude":30.2,"longitude":31.4,"accuracy_meters":8.0,
                                                         "speed_mps":2.5,"heading_degrees":90.0})"));
    EXPECT_TRUE(state().value());
    // A refused position in between leaves no error on the state, so a short failure does not look
    // like going off duty.
    EXPECT_FALSE(state().hasError());
    EXPECT_TRUE(tracksOnce());
}

TEST_F(CourierStateTest, SwitchingOnTwiceQuicklyPublishesTwiceAndLeavesOneTimerAndOneStream) {
    backend.on("GET", me).reply(200, profileAnswer(R"({})"));
    ReplyGate gate;
    // Only the first position post is held, so the second switch can finish its start while the
    // first still waits for its answer.
    backend.on("POST", location).reply(FakeReply(200, "{}").heldBy(gate)).reply(200, "{}");
    backend.on("POST", offline).reply(200, "{}");
    ASSERT_EQ(firstState().value(), false);

    auto first = controller().toggleOnline(true);
    // Request 2 is the first switch's position, after the profile. Waiting for it makes sure that
    // start is under way before the second begins.
    ASSERT_TRUE(backend.waitForRequest(2));
    auto second = controller().toggleOnline(true);
    ASSERT_TRUE(backend.waitForRequest(3));
    // The older start gets its answer last. It must notice that it has been overtaken and install
    // nothing, or there would be two timers and two streams.
    gate.release();
    EXPECT_EQ(waitForTask(std::move(first)), std::nullopt);  // the second switch reports
    const std::optional<ActionOutcome<bool>> outcome = waitForTask(std::move(second));
    // Checks two layers: that the switch reported at all, then that what it reported is a success.
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_TRUE(outcome->value());
    EXPECT_EQ(sentTo(location), 2);
    EXPECT_TRUE(tracksOnce());
    EXPECT_TRUE(state().value());
    EXPECT_FALSE(state().isLoading());
}

TEST_F(CourierStateTest, AStartOvertakenBySwitchingOffInstallsNothingAndLeavesTheStateOff) {
    backend.on("GET", me).reply(200, profileAnswer(R"({})"));
    ReplyGate gate;
    // Holding the position post keeps the start unfinished while the courier switches off.
    backend.on("POST", location).reply(FakeReply(200, "{}").heldBy(gate));
    backend.on("POST", offline).reply(200, "{}");
    ASSERT_EQ(firstState().value(), false);

    auto on = controller().toggleOnline(true);
    ASSERT_TRUE(backend.waitForRequest(2));
    // The switch-off completes although the start is still waiting, so it does not queue behind
    // it.
    toggle(false);
    EXPECT_FALSE(state().value());
    // The late success must not bring tracking back or turn the state on again.
    gate.release();
    EXPECT_EQ(waitForTask(std::move(on)), std::nullopt);
    EXPECT_TRUE(tracksNothing());
    EXPECT_FALSE(state().value());
    EXPECT_FALSE(state().isLoading());
    // A timer or stream installed late would publish now, and a second position would appear in
    // the list below.
    tickers.tick();
    platform.location().pushPosition(at(30.1, 31.3));
    EXPECT_EQ(paths(), (QStringList{me, location, offline}));
}

TEST_F(CourierStateTest, HidingTheApplicationStopsTrackingAndTellsTheBackendAndItsReturnStartsAgain) {
    backend.on("GET", me).reply(200, profileAnswer(R"({"is_online":true})"));
    backendAccepts();
    ASSERT_EQ(firstState().value(), true);

    lifecycle->report(AppLifecycleState::inactive);  // shown, only not focused: tracking goes on
    EXPECT_TRUE(tracksOnce());
    // The checks right after this line do not wait: tracking has to stop during the report itself,
    // while the offline mark may follow later.
    lifecycle->report(AppLifecycleState::paused);
    EXPECT_TRUE(tracksNothing());
    ASSERT_TRUE(waitUntil([&] { return sentTo(offline) == 1; }));
    EXPECT_TRUE(state().value());  // the wish survives the pause
    lifecycle->report(AppLifecycleState::resumed);
    // Both conditions are awaited together, because the position is sent before the timer and
    // stream are in place.
    ASSERT_TRUE(waitUntil([&] { return sentTo(location) == 2 && tracksOnce(); }));
    EXPECT_TRUE(state().value());
    lifecycle->report(AppLifecycleState::detached);
    EXPECT_TRUE(tracksNothing());
    ASSERT_TRUE(waitUntil([&] { return sentTo(offline) == 2; }));

    toggle(false);
    // With the wish withdrawn, returning starts nothing and hiding has nothing to report; the list
    // below ends with the switch-off's own mark.
    lifecycle->report(AppLifecycleState::resumed);
    lifecycle->report(AppLifecycleState::paused);
    EXPECT_TRUE(tracksNothing());
    // In order: the profile, the start, the pause, the return, the detach and the switch-off.
    EXPECT_EQ(paths(), (QStringList{me, location, offline, location, offline, offline}));
}

TEST_F(CourierStateTest, AnotherUserStopsTheTrackingAtOnceAndStartsFromTheirOwnProfile) {
    // The first profile is for "u1" on duty. The second belongs to "u2" and has no on-duty flag,
    // so that user must begin off duty.
    backend.on("GET", me).reply(200, profileAnswer(R"({"is_online":true})")).reply(200, R"({"id":"u2","profile":{}})");
    backendAccepts();
    ASSERT_EQ(firstState().value(), true);

    // The session has to hold the new user before the event goes out, because the profile is read
    // again in answer to it.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    // The new state may still be loading here, so tracking is awaited first and the state
    // afterwards.
    ASSERT_TRUE(waitUntil([&] { return tracksNothing(); }));
    EXPECT_EQ(firstState().value(), false);
    // No offline mark is sent on the change of user: the session already belongs to someone else
    // by then.
    EXPECT_EQ(paths(), (QStringList{me, location, me}));
}

TEST_F(CourierStateTest, BeforeSigningOutACourierOnDutyIsMarkedOfflineAndOneOffDutyIsNot) {
    backend.on("GET", me).reply(200, profileAnswer(R"({"is_online":true})"));
    backendAccepts();
    ASSERT_EQ(firstState().value(), true);
    waitForTask(controller().goOffDutyBeforeSignOut(5s));
    EXPECT_TRUE(tracksNothing());
    // The second call finds the courier off duty and must send nothing. The pause after it shows
    // that the wish was dropped as well, since it would otherwise send another mark.
    waitForTask(controller().goOffDutyBeforeSignOut(5s));
    lifecycle->report(AppLifecycleState::paused);
    EXPECT_EQ(paths(), (QStringList{me, location, offline}));
}

TEST_F(CourierStateTest, AStartOvertakenByHidingTheWindowInstallsNothingUntilTheWindowReturns) {
    backend.on("GET", me).reply(200, profileAnswer(R"({})"));
    ReplyGate gate;
    // The first position waits at the gate; the second reply serves the start that follows the
    // window's return.
    backend.on("POST", location).reply(FakeReply(200, "{}").heldBy(gate)).reply(200, "{}");
    backend.on("POST", offline).reply(200, "{}");
    ASSERT_EQ(firstState().value(), false);

    auto on = controller().toggleOnline(true);
    ASSERT_TRUE(backend.waitForRequest(2));
    lifecycle->report(AppLifecycleState::paused);
    ASSERT_TRUE(backend.waitForRequest(3));  // offline while hidden
    // The start's answer arrives while the window is hidden, after the backend has been told the
    // courier is offline.
    gate.release();
    const std::optional<ActionOutcome<bool>> outcome = waitForTask(std::move(on));
    // Unlike a start overtaken by a switch-off, this one reports success: the courier still wants
    // to be on duty and only the tracking is put off.
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_TRUE(tracksNothing());  // nothing publishes while the window is hidden
    EXPECT_TRUE(state().value());  // the wish to be on duty stays
    lifecycle->report(AppLifecycleState::resumed);
    ASSERT_TRUE(waitUntil([&] { return tracksOnce(); }));
    // The return publishes a new position; the one sent before the pause does not count for it.
    EXPECT_EQ(paths(), (QStringList{me, location, offline, location}));
}
