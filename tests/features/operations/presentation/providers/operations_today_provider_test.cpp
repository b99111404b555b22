/*
 * Checks who reads today's operations backlog and when it is read again. The fixture queues one
 * backlog answer and builds a container with the user profile overridden, so a test picks a role
 * without signing in. Tests then compare the provider's value with the number of GET requests
 * recorded, before and after operational changes are notified.
 */
#include "core/providers/refresh_counters.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/role_profiles.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "framework/state/provider_subscription.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <functional>

using namespace tarvo;

namespace {

// What a controller does after an operational change, from a test.
const Provider<std::function<void()>> operationalMutation([](Ref& ref) -> std::function<void()> {
    // The closure keeps its own copy of ref, and mutable lets that copy be passed on as non-const.
    return [ref]() mutable { notifyOperationalMutation(ref); };
});

const QByteArray backlog = R"({"data":{"backlog":{"awaiting_intake":4,"in_warehouse":9,"processing":2,
                                                   "return_waiting":1}}})";

class OperationsTodayProviderTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.on("GET", u"/api/v1/operations/today"_s).reply(200, backlog);
    }
    void TearDown() override {
        // The container and its providers go before the base fixture tears down what they read
        // from.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    // Replaces the container, so a reference from an earlier call dangles afterwards. A nullopt
    // profile stands for nobody signed in.
    ProviderContainer& containerFor(std::optional<UserProfile> profile) {
        container_.reset();
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile))});
        return *container_;
    }
    OperationsToday today() { return waitForTask(container_->read(operationsTodayProvider.future())); }
    // Counts over the backend's whole life, across containers.
    qsizetype reads() const { return backend.requestsTo("GET", u"/api/v1/operations/today"_s).size(); }
};

}  // namespace

TEST_F(OperationsTodayProviderTest, OnlyTheOperationsRolesAskForTheBacklogTheOthersSeeZeros) {
    const OperationsToday counted{.backlogAwaitingIntake = 4,
                                  .backlogInWarehouse = 9,
                                  .backlogProcessing = 2,
                                  .backlogReturnWaiting = 1};
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        bool asks;
    } cases[] = {
        {"platform owner", roleProfile(UserRole::platformOwner), true},
        {"admin", roleProfile(UserRole::admin), true},
        {"operation", roleProfile(UserRole::operation), true},
        {"hub manager", roleProfile(UserRole::hubManager), true},
        {"customer service", roleProfile(UserRole::customerService), true},
        {"finance", roleProfile(UserRole::finance), false},
        {"merchant", roleProfile(UserRole::merchant), false},
        {"courier", roleProfile(UserRole::courier), false},
        {"employee", roleProfile(UserRole::employee), false},
        {"signed out", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        containerFor(c.profile);
        // The backend is shared by the cases while the container is not, so only the difference
        // tells whether this role asked.
        const qsizetype before = reads();
        // A role that may not ask gets a default value, not an error.
        EXPECT_EQ(today(), c.asks ? counted : OperationsToday());
        EXPECT_EQ(reads() - before, c.asks ? 1 : 0);
    }
}

TEST_F(OperationsTodayProviderTest, AnOperationalChangeReadsTheBacklogAgain) {
    ProviderContainer& container = containerFor(roleProfile(UserRole::operation));
    // The subscription must live to the end of the test: the wait below never reads the provider,
    // so only a watched one sends the second request.
    const ProviderSubscription watched = container.watch(operationsTodayProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(operationsTodayProvider).hasValue(); }));
    ASSERT_EQ(reads(), 1);

    container.read(operationalMutation)();
    EXPECT_TRUE(waitUntil([&] { return reads() == 2; }));
}

TEST_F(OperationsTodayProviderTest, ABurstOfOperationalChangesInOneTurnReadsTheBacklogOnce) {
    ProviderContainer& container = containerFor(roleProfile(UserRole::admin));
    const ProviderSubscription watched = container.watch(operationsTodayProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return container.read(operationsTodayProvider).hasValue(); }));
    ASSERT_EQ(reads(), 1);

    // All hundred notifications are made without going back to the event loop, so they fall into
    // one turn and should merge into a single read: 1 before, 2 after.
    for (int change = 0; change < 100; ++change) notifyOperationalMutation(container);
    ASSERT_TRUE(waitUntil([&] { return reads() == 2 && !container.read(operationsTodayProvider).isLoading(); }));
    // One more turn of the event loop gives a surplus third read the chance to show before the
    // count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(reads(), 2);
    EXPECT_FALSE(container.read(operationsTodayProvider).hasError());
}
