/*
 * Drives the zone controller through a provider container and watches how its changes affect the
 * cached zone list. Each test loads the list first, so the count of GET requests starts at one and
 * a second GET means the list was reloaded. Refused changes leave the count alone, while accepted
 * ones, and a creation whose answer can't be read, raise it. A change of user also leads to a
 * fresh read, through a new repository.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/utils/friendly_error_message.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_intake/presentation/providers/zone_controller.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

constexpr const char* zoneControllerListAnswer =
    R"({"data":[{"id":1,"name":"Cairo","base_cost":45,"created_at":"2024-05-01T10:00:00Z"}]})";

// The controller and the zone list over a fake backend that lists one zone.
class ZoneControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // This one reply also serves later reads: the restore test reads the list twice and gets
        // one zone both times.
        backend.on("GET", u"/api/v1/zones"_s).reply(200, zoneControllerListAnswer);
    }
    void TearDown() override {
        // The container goes before the base fixture is torn down, so its providers don't outlive
        // the backend set up for them.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    ZoneController& controller() { return container_->read(zoneControllerProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return container_->read(zoneControllerProvider); }
    int listReads() const { return int(backend.requestsTo("GET", u"/api/v1/zones"_s).size()); }
    QList<Zone> zones() { return waitForTask(container_->read(zonesProvider.future())); }
};

TEST_F(ZoneControllerTest, AFailedChangeKeepsTheListAndALaterSuccessReloadsIt) {
    backend.on("POST", u"/api/v1/zones"_s).reply(422, R"({"message":"name taken"})");
    backend.on("PATCH", u"/api/v1/zones/1"_s).reply(200, R"({"data":{}})");
    // Loading the list here gives the refused change something to keep and sets the read count to
    // 1.
    ASSERT_EQ(zones().size(), 1);

    const ActionOutcome<> failed = waitForTask(controller().addZone(u"Cairo"_s, 45, 0, 1));
    ASSERT_FALSE(failed);
    EXPECT_EQ(friendlyErrorMessage(failed.error()), u"name taken"_s);
    EXPECT_TRUE(state().hasError());
    EXPECT_EQ(listReads(), 1);
    EXPECT_EQ(container_->read(zonesProvider).value().size(), 1);

    ASSERT_TRUE(waitForTask(controller().updateZone(1, 50, 5, 2)));
    EXPECT_FALSE(state().hasError());
    EXPECT_FALSE(state().isLoading());
    // The reload may still be under way when the change reports success, so its request is waited
    // for.
    EXPECT_TRUE(waitUntil([&] { return listReads() == 2; }));
}

TEST_F(ZoneControllerTest, AZoneCreatedWithAnUnreadableAnswerFailsYetReloadsTheList) {
    // The 201 says the zone was created, but the body has no zone to read. The caller gets a
    // failure, yet the cached list is out of date and has to be read again.
    backend.on("POST", u"/api/v1/zones"_s).reply(201, R"({"data":{"saved":true}})");
    zones();
    const ActionOutcome<> outcome = waitForTask(controller().addZone(u"Luxor"_s, 30, 0, 1));
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(state().hasError());
    EXPECT_TRUE(waitUntil([&] { return listReads() == 2; }));
}

TEST_F(ZoneControllerTest, DeleteAndRestoreReloadOnlyWhenTheBackendAgreed) {
    backend.on("DELETE", u"/api/v1/zones/1"_s).reply(409, R"({"message":"in use"})");
    backend.on("POST", u"/api/v1/zones/restore"_s).reply(200, "{}");
    zones();
    EXPECT_FALSE(waitForTask(controller().deleteZone(1)));
    EXPECT_EQ(listReads(), 1);
    EXPECT_TRUE(waitForTask(controller().restoreDefaultZones()));
    EXPECT_EQ(zones().size(), 1);
    // One read from the start and one after the restore; the refused delete added none.
    EXPECT_EQ(listReads(), 2);
}

TEST_F(ZoneControllerTest, AnotherUserReadsTheZonesAfresh) {
    zones();
    const auto first = container_->read(zoneRepositoryProvider);
    // The session has to hold the new user before the event is sent, as the event itself carries
    // only the kind of change.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] {
        const auto& user = container_->read(currentUserProvider);
        return user && user->id == u"u2";
    }));
    EXPECT_NE(container_->read(zoneRepositoryProvider), first);
    zones();
    EXPECT_EQ(listReads(), 2);
}

}  // namespace
