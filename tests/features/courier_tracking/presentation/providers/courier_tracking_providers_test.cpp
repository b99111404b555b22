/*
 * Checks the providers that join the courier directory and the live positions into what the map
 * shows. A test picks a profile, builds a container around it and reads the providers, while both
 * routes answer from the fake backend. The profile's role decides whether the directory is asked
 * for, and its company, or else the session's, decides which channel is watched. The channel
 * clients are kept by the fixture, so a test can see that a watch left its channel when its
 * provider was rebuilt, failed or was destroyed.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_reverb_client.h"
#include "core/utils/type_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier_tracking/data/repositories/courier_tracking_repository.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/courier_tracking/presentation/providers/courier_tracking_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/scoped_language.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

// Sets just what the providers decide on, the role and the company; the id is the same throughout.
UserProfile profileOf(UserRole role, std::optional<QString> companyId) {
    UserProfile profile;
    profile.id = u"u1"_s;
    profile.role = role;
    profile.companyId = std::move(companyId);
    return profile;
}

const QByteArray twoCouriers = R"({"data":[{"id":"c1","full_name":"Omar","phone":"010"},{"id":"c2","full_name":"Hany"}]})";
// c1 is in both answers, c9 has a position but no directory entry, and c2 has an entry but no
// position. One pair of answers thus covers a named courier, an unnamed one and one who does not
// appear on the map.
const QByteArray twoPositions = R"({"data":[
    {"courier_id":"c1","latitude":30,"longitude":31,"is_online":true,"last_seen_at":"2025-03-01T09:00:00Z"},
    {"courier_id":"c9","latitude":30.1,"longitude":31.1,"is_online":false,"last_seen_at":"2025-03-01T10:00:00Z"}]})";

// The tracking providers over the fake backend, for a profile the test picks, with channel clients the
// test can look into.
class CourierTrackingProvidersTest : public ShipmentBackendTest {
protected:
    // Shared with the repository's factory, so the list of clients outlives whichever container
    // made them.
    std::shared_ptr<std::vector<std::shared_ptr<LaravelReverbClient>>> channels =
        std::make_shared<std::vector<std::shared_ptr<LaravelReverbClient>>>();
    std::unique_ptr<ProviderContainer> container_;
    // Both routes are set up with the fixture, so a test has just to queue replies and can count
    // the hits of each route on its own.
    FakeRoute& directory = backend.on("GET", u"/api/v1/couriers"_s);
    FakeRoute& positions = backend.on("GET", u"/api/v1/couriers/locations"_s);
    ScopedLanguage english{u"en"_s};

    void TearDown() override {
        // Destroys the container while the backend is still there, so its watches end before the
        // fixture is torn down.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    // Replaces the container of an earlier call, so providers start afresh and ask the backend
    // again. A reference from an earlier call is no longer valid after this.
    ProviderContainer& containerFor(std::optional<UserProfile> profile) {
        auto repository = std::make_shared<const CourierTrackingRepository>([channels = channels, this] {
            channels->push_back(std::make_shared<LaravelReverbClient>(*client));
            return channels->back();
        });
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile)),
                                          courierTrackingRepositoryProvider.overrideWithValue(repository)});
        return *container_;
    }
    // The live locations once they settle, watched until the test ends.
    const AsyncValue<QList<CourierLiveLocation>>& liveLocations() {
        // Subscribes on the first call; later calls wait for the provider to settle and read it
        // again.
        if (!watching_)
            watching_.emplace(container_->watch(courierLiveLocationsProvider, [](const auto&) {}));
        const auto settled = [this] { return !container_->read(courierLiveLocationsProvider).isLoading(); };
        EXPECT_TRUE(waitUntil(settled));
        // A reference into the container, so it must not be used after the container has been
        // replaced or reset.
        return container_->read(courierLiveLocationsProvider);
    }

private:
    std::optional<ProviderSubscription> watching_;
};

}  // namespace

TEST_F(CourierTrackingProvidersTest, TheDirectoryIsReadForStaffOfTheProfilesCompanyAndNeverForOthers) {
    directory.reply(200, twoCouriers);
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        // Three meanings: no value expects no request, an empty text expects a request without a
        // query, and any other text is the exact query.
        std::optional<QByteArray> query;  // none: no request
        qsizetype couriers;
    } cases[] = {
        {"an administrator", profileOf(UserRole::admin, u"co1"_s), "company_id=co1", 2},
        {"operation staff without a company", profileOf(UserRole::operation, std::nullopt), "", 2},
        {"no profile", std::nullopt, "", 2},
        {"a merchant", profileOf(UserRole::merchant, u"co1"_s), std::nullopt, 0},
        {"a courier", profileOf(UserRole::courier, u"co1"_s), std::nullopt, 0},
        {"finance", profileOf(UserRole::finance, u"co1"_s), std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The route counts hits across all the cases, so each case compares with the count before
        // it.
        const int before = directory.hits();
        // For the roles that may not read it, the provider still completes, with an empty list and
        // not with an error.
        const QList<CourierProfileSummary> couriers =
            waitForTask(containerFor(c.profile).read(courierDirectoryProvider.future()));
        EXPECT_EQ(couriers.size(), c.couriers);
        EXPECT_EQ(directory.hits() - before, c.query ? 1 : 0);
        if (c.query) EXPECT_EQ(backend.requests().last().rawQueryString, *c.query);
    }
}

TEST_F(CourierTrackingProvidersTest, TheMapShowsOneNamedSnapshotNewestFirstAndLeavesItsChannelWhenBuiltAnew) {
    directory.reply(200, twoCouriers);
    positions.reply(200, twoPositions);
    containerFor(profileOf(UserRole::admin, u"co1"_s));
    const AsyncValue<QList<CourierLiveLocation>>& live = liveLocations();
    ASSERT_TRUE(live.hasValue() && !live.hasError());
    // A copy of the list, so the checks below do not depend on the reference that liveLocations()
    // handed out.
    const QList<CourierLiveLocation> locations = live.value();
    ASSERT_EQ(locations.size(), 2);
    // c9 was seen at 10:00 and c1 at 09:00, so the unnamed courier comes first.
    EXPECT_EQ(locations[0].courierName(), u"Courier name not available"_s) << "c9 is not in the directory";
    EXPECT_EQ(locations[1].courierName(), u"Omar"_s);
    EXPECT_EQ(locations[1].phone(), u"010"_s);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/couriers/locations"_s).last().rawQueryString, "company_id=co1");
    ASSERT_EQ(channels->size(), 1);
    EXPECT_EQ((*channels)[0]->channels(), QStringList{u"private-courier-tracking.co1"_s});

    // Invalidating drops the old watch at once, which is why the channel can be checked on the
    // next line without a wait. The new watch makes a second client and asks for the positions
    // again.
    container_->invalidate(courierLiveLocationsProvider);
    EXPECT_TRUE((*channels)[0]->channels().isEmpty()) << "the old watch left its channel";
    ASSERT_TRUE(liveLocations().hasValue());
    EXPECT_EQ(positions.hits(), 2);
    ASSERT_EQ(channels->size(), 2);
    EXPECT_EQ(directory.hits(), 1) << "the directory stays";

    // The client is still held by the fixture's list, so it can be looked at after the container
    // that made it is gone.
    container_.reset();
    EXPECT_TRUE((*channels)[1]->channels().isEmpty()) << "the watch ends with its container";
}

TEST_F(CourierTrackingProvidersTest, AProfileWithoutACompanyWatchesTheSessionsCompanyOrNone) {
    directory.reply(200, twoCouriers);
    positions.reply(200, twoPositions);
    containerFor(profileOf(UserRole::admin, std::nullopt));
    ASSERT_TRUE(liveLocations().hasValue());
    // Having no company to watch is not an error: the map gets an empty list, and the queued
    // positions are not asked for.
    EXPECT_TRUE(liveLocations().value().isEmpty());
    EXPECT_EQ(positions.hits(), 0);

    // The company sits under "profile" here. Once the session knows it, a container for the same
    // kind of profile watches co7 and gets both positions.
    BackendSession::instance().seedMe(Json::parse(R"({"id":"u1","profile":{"company_id":"co7"}})"));
    containerFor(profileOf(UserRole::admin, std::nullopt));
    ASSERT_TRUE(liveLocations().hasValue());
    EXPECT_EQ(liveLocations().value().size(), 2);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/couriers/locations"_s).last().rawQueryString, "company_id=co7");
}

TEST_F(CourierTrackingProvidersTest, AFailureOfTheProfileDirectoryOrARowIsTheMapsError) {
    // Two replies for two containers: the first block needs a good directory so that the row is
    // what fails, and the second block's new container then meets the 500.
    directory.reply(200, twoCouriers).reply(500, R"({"message":"down"})");
    {
        SCOPED_TRACE("a row that does not read");
        // The latitude is a text, which the location model refuses with a TypeError, and that
        // error must reach the map unchanged.
        positions.reply(200, R"({"data":[{"courier_id":"c1","latitude":"30","longitude":31,"last_seen_at":"2025-03-01T09:00:00Z"}]})");
        containerFor(profileOf(UserRole::admin, u"co1"_s));
        ASSERT_TRUE(liveLocations().hasError());
        EXPECT_THROW(std::rethrow_exception(liveLocations().error()), TypeError);
        EXPECT_TRUE(channels->back()->channels().isEmpty()) << "a failed map stops watching";
    }
    {
        SCOPED_TRACE("the directory fails");
        // The first block has already asked for positions once, so what counts is that the number
        // does not grow.
        const int before = positions.hits();
        containerFor(profileOf(UserRole::admin, u"co1"_s));
        ASSERT_TRUE(liveLocations().hasError());
        EXPECT_THROW(std::rethrow_exception(liveLocations().error()), BackendApiException);
        EXPECT_EQ(positions.hits(), before) << "no positions are asked for";
    }
}
