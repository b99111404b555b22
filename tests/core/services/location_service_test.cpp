/*
 * Drives LocationService against a fake device and a fake HTTP backend. A call passes the location
 * service and permission checks, reads a position from the device and, when publishing, posts it
 * to the courier endpoint. The tests set up the device, wait for the returned task, then look at
 * the result and at what the device and the backend recorded. The backend is reached through
 * LaravelScope, whose override is set before each test and cleared after it.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/services/location_service.h"
#include "core/services/position_watch.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"
#include "support/fake_location.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"
#include "support/scoped_fake_platform.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

const QString kLocationPath = u"/api/v1/courier/location"_s;
const QString kOfflinePath = u"/api/v1/courier/offline"_s;

// Fills in finite readings of 8, 90 and 4.5, which come back in the expected request bodies below.
GeoPosition positionAt(double latitude, double longitude) {
    GeoPosition position;
    position.latitude = latitude;
    position.longitude = longitude;
    position.accuracy = 8;
    position.heading = 90;
    position.speed = 4.5;
    return position;
}

// Fake device location and a fake backend signed in as the courier.
class LocationServiceTest : public ::testing::Test {
protected:
    ScopedFakePlatform platform;
    FakeBackend backend;
    // The 250 ms are the limit for reading one position; a test below checks that this value
    // reaches the device.
    LocationService service{250ms};

    FakeLocation& device() const { return platform.location(); }

    void SetUp() override {
        // The backend and the scope get the same token store, so both see the courier as signed
        // in.
        auto store = std::make_shared<InMemoryTokenStore>(u"tok"_s);
        LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, 30s), store);
        backend.on("POST", kLocationPath).reply(200, R"({"data": {"stored": true}})");
        backend.on("POST", kOfflinePath).reply(200, R"({"data": {"online": false}})");
    }
    // The override is shared by the whole process, so it is cleared to keep this test's backend
    // out of the next one.
    void TearDown() override { LaravelScope::overrideForTests(nullptr, nullptr); }
};

}  // namespace

TEST_F(LocationServiceTest, ThePermissionIsCheckedAndAskedForOnlyWhenDenied) {
    using P = LocationPermission;
    struct Case {
        const char* name;
        bool serviceEnabled;
        P permission;
        P afterRequest;
        int requests;
        bool gives;
    };
    // Each case gives the permission before and after a request, and how many requests are due.
    // Only denied leads to one; unknown goes straight on to the position. In the "denied forever"
    // case a request would have been granted, so a missing position together with a count of 0
    // shows that nobody was asked.
    const Case cases[] = {
        {"services off", false, P::whileInUse, P::whileInUse, 0, false},
        {"while in use", true, P::whileInUse, P::whileInUse, 0, true},
        {"always", true, P::always, P::always, 0, true},
        {"not determined", true, P::unknown, P::unknown, 0, true},
        {"denied, then granted", true, P::denied, P::whileInUse, 1, true},
        {"denied, then denied again", true, P::denied, P::denied, 1, false},
        {"denied, then denied forever", true, P::denied, P::deniedForever, 1, false},
        {"denied forever is never asked", true, P::deniedForever, P::whileInUse, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform for each case starts the counters at zero. The service belongs to the
        // fixture and is older than this platform, so it has to look the platform up during the
        // call.
        ScopedFakePlatform casePlatform;
        FakeLocation& location = casePlatform.location();
        location.setServiceEnabled(c.serviceEnabled);
        location.setPermission(c.permission);
        location.setPermissionAfterRequest(c.afterRequest);
        location.setCurrentPosition(positionAt(30.04, 31.23));

        const std::optional<GeoPosition> position = waitForTask(service.getCurrentLocation());

        EXPECT_EQ(position.has_value(), c.gives);
        EXPECT_EQ(location.permissionRequests(), c.requests);
        // The device notes a time limit for each position read, so the size of the list is the
        // number of reads: none when the permission checks fail.
        EXPECT_EQ(location.currentPositionLimits().size(), c.gives ? 1 : 0);
    }
}

TEST_F(LocationServiceTest, TheCurrentPositionIsAskedForWithTheServicesTimeLimit) {
    device().setCurrentPosition(positionAt(30.04, 31.23));
    const std::optional<GeoPosition> position = waitForTask(service.getCurrentLocation());
    ASSERT_TRUE(position);
    EXPECT_EQ(position->latitude, 30.04);
    EXPECT_EQ(device().currentPositionLimits(), QList<std::chrono::milliseconds>{250ms});

    device().setCurrentPosition(std::nullopt);  // no fix within the limit
    EXPECT_FALSE(waitForTask(service.getCurrentLocation()));
}

// JSON has no NaN or infinity, so a reading that is not finite must leave its key out of the body
// instead of sending null or zero. The coordinates stay in every case.
TEST_F(LocationServiceTest, UpdateCourierLocationPublishesOnlyFiniteReadings) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        double accuracy, heading, speed;
        const char* body;
    };
    const Case cases[] = {
        {"every reading", 8, 90, 4.5,
         R"({"latitude": 30.5, "longitude": 31.25, "accuracy_meters": 8.0, "speed_mps": 4.5, "heading_degrees": 90.0})"},
        {"speed NaN and heading infinite", 8, inf, nan, R"({"latitude": 30.5, "longitude": 31.25, "accuracy_meters": 8.0})"},
        {"nothing but the coordinates", -inf, nan, inf, R"({"latitude": 30.5, "longitude": 31.25})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeoPosition position = positionAt(30.5, 31.25);
        position.accuracy = c.accuracy;
        position.heading = c.heading;
        position.speed = c.speed;
        // The backend keeps its requests across the cases, so each case counts from where the last
        // one ended.
        const int before = int(backend.requests().size());

        EXPECT_TRUE(waitForTask(service.updateCourierLocation(position)));

        ASSERT_EQ(backend.requests().size(), before + 1);
        EXPECT_EQ(backend.requests().last().path, kLocationPath);
        EXPECT_THAT(backend.requests().last().body, JsonIs(c.body));
    }
    EXPECT_TRUE(device().currentPositionLimits().isEmpty());  // a given position is not read again
}

TEST_F(LocationServiceTest, WithoutAPositionTheCurrentOneIsPublishedOrNothingIsSent) {
    device().setCurrentPosition(positionAt(29.9, 31.1));
    EXPECT_TRUE(waitForTask(service.updateCourierLocation()));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_THAT(backend.requests().first().body,
                JsonIs(R"({"latitude": 29.9, "longitude": 31.1, "accuracy_meters": 8.0, "speed_mps": 4.5, "heading_degrees": 90.0})"));

    device().setServiceEnabled(false);
    EXPECT_FALSE(waitForTask(service.updateCourierLocation()));
    // Location is switched on again so that the second refusal can only come from the missing fix.
    device().setServiceEnabled(true);
    device().setCurrentPosition(std::nullopt);
    EXPECT_FALSE(waitForTask(service.updateCourierLocation()));
    // Still the one request from the first call: without a position the service answers false and
    // posts nothing.
    EXPECT_EQ(backend.requests().size(), 1);
}

TEST_F(LocationServiceTest, MarkCourierOfflineSendsAnEmptyBody) {
    waitForTask(service.markCourierOffline());
    ASSERT_EQ(backend.requestsTo("POST", kOfflinePath).size(), 1);
    // The body is an empty JSON object, not a body of zero length.
    EXPECT_THAT(backend.requestsTo("POST", kOfflinePath).first().body, JsonIs("{}"));
}

TEST_F(LocationServiceTest, BackendFailuresReachTheCaller) {
    FakeBackend failing;
    failing.setDefaultReply(FakeReply(503, R"({"message": "maintenance"})"));
    auto store = std::make_shared<InMemoryTokenStore>(u"tok"_s);
    // Takes the place of the fixture's backend until TearDown clears the override. Every request
    // to this one gets a 503.
    LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(failing.baseUrl(), store, 30s), store);

    // A refusal by the backend is thrown through the task to whoever awaits it, unlike a missing
    // position, which is reported as false.
    EXPECT_THROW(waitForTask(service.updateCourierLocation(positionAt(1, 2))), BackendApiException);
    EXPECT_THROW(waitForTask(service.markCourierOffline()), BackendApiException);
    // One request for each call: a failed one is not sent again.
    EXPECT_EQ(failing.requests().size(), 2);
}

TEST_F(LocationServiceTest, APositionWatchDeliversFixesUntilItGoes) {
    // Declared before the watch, since the callback holds a reference to it and must not outlive
    // it.
    QList<double> latitudes;
    std::unique_ptr<PositionWatch> watch =
        waitForTask(service.watchPositions([&latitudes](const GeoPosition& p) { latitudes.append(p.latitude); }, 30s));
    ASSERT_TRUE(watch);
    // The interval given by the caller is passed on to the device stream unchanged.
    EXPECT_EQ(device().streamIntervals(), QList<std::chrono::milliseconds>{30s});

    device().pushPosition(positionAt(30.1, 31));
    device().pushPosition(positionAt(30.2, 31));
    // Destroying the watch is what ends the stream, so whoever starts one must keep the pointer
    // for as long as fixes are wanted. The fix at 30.3 comes after this and must not arrive.
    watch.reset();
    device().pushPosition(positionAt(30.3, 31));

    EXPECT_EQ(latitudes, (QList<double>{30.1, 30.2}));
    EXPECT_EQ(device().activeStreamCount(), 0);
}

TEST_F(LocationServiceTest, NoWatchStartsWithoutThePermission) {
    device().setPermission(LocationPermission::deniedForever);
    const std::unique_ptr<PositionWatch> watch = waitForTask(service.watchPositions([](const GeoPosition&) {}, 30s));
    // A refused watch is a null pointer, not an exception, so callers have to check it. No stream
    // may have been opened on the device either.
    EXPECT_FALSE(watch);
    EXPECT_TRUE(device().streamIntervals().isEmpty());
}
