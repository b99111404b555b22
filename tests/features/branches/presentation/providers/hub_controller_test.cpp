/*
 * Counts the requests that reach a fake backend to show when the hub list is read again: after a
 * successful creation, not after a failed one, and after another user signs in. The controller's
 * notifier sends the creation, its AsyncValue keeps the outcome, and awaiting the list provider's
 * future makes a dropped list load. The same fixture, under a second name, checks the returns list
 * for the change of user.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/utils/friendly_error_message.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/hub_controller.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/json_assertions.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

// The controller and the hub list over a fake backend that lists one hub.
class HubControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.on("GET", u"/api/v1/hubs"_s).reply(200, R"({"data":[{"id":1,"name":"Nasr City","city":"Cairo"}]})");
    }
    void TearDown() override {
        // The container is destroyed first, so the providers are gone before the base fixture
        // takes down what it set up for them.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    HubController& controller() { return container_->read(hubControllerProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return container_->read(hubControllerProvider); }
    int listReads() const { return int(backend.requestsTo("GET", u"/api/v1/hubs"_s).size()); }
    // A list that is still held answers without a request, so listReads() grows just when the list
    // had been dropped.
    QList<Hub> hubs() { return waitForTask(container_->read(hubsProvider.future())); }

    // The session is seeded before the event, so whoever reacts to signedIn already finds the new
    // user there. The change may arrive later, hence the wait on currentUserProvider. A timeout
    // ends this helper alone; the calling test runs on with the failure recorded.
    void signInAs(const QString& id) {
        BackendSession::instance().seed(id, id + u"@x.io"_s, std::nullopt);
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] {
            const auto& user = container_->read(currentUserProvider);
            return user && user->id == id;
        }));
    }
};

// The operations lists belong to the signed-in user as the hub list does.
using OperationsListsPerUser = HubControllerTest;

}  // namespace

TEST_F(HubControllerTest, AFailedCreationKeepsTheListAndASuccessReadsItAgain) {
    // The replies are used in order: the first POST gets the 422, the second the 201.
    backend.on("POST", u"/api/v1/hubs"_s)
        .reply(422, R"({"message":"code taken"})")
        .reply(201, R"({"data":{"id":2,"name":"Giza","city":"Giza"}})");
    ASSERT_EQ(hubs().size(), 1);

    const ActionOutcome<> failed = waitForTask(controller().createHub(u"Giza"_s, u"Giza"_s, u"NC"_s, {}));
    ASSERT_FALSE(failed);
    EXPECT_EQ(friendlyErrorMessage(failed.error()), u"code taken"_s);
    EXPECT_TRUE(state().hasError());
    EXPECT_EQ(listReads(), 1);

    EXPECT_TRUE(waitForTask(controller().createHub(u"Giza"_s, u"Giza"_s, {}, {})));
    EXPECT_FALSE(state().hasError());
    // The list is asked for before counting, because the second read is made on demand.
    hubs();
    EXPECT_EQ(listReads(), 2);
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/hubs"_s).last().body, JsonIs(R"({"name":"Giza","city":"Giza"})"));
}

TEST_F(HubControllerTest, AnotherUserReadsTheHubsAfresh) {
    hubs();
    signInAs(u"u2"_s);
    hubs();
    EXPECT_EQ(listReads(), 2);
}

TEST_F(OperationsListsPerUser, AnotherUserReadsThemAfresh) {
    backend.on("GET", u"/api/v1/returns"_s).reply(200, R"({"data":[{"id":"r1"}]})");
    const auto returnReads = [this] { return backend.requestsTo("GET", u"/api/v1/returns"_s).size(); };
    waitForTask(container_->read(returnsProvider.future()));
    waitForTask(container_->read(returnsProvider.future()));
    // Two awaits, one request: the second was answered from the held list, so the later count of 2
    // comes from the change of user.
    EXPECT_EQ(returnReads(), 1);
    signInAs(u"u2"_s);
    waitForTask(container_->read(returnsProvider.future()));
    EXPECT_EQ(returnReads(), 2);
}
