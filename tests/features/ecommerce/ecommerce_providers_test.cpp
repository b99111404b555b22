/*
 * Runs the store list provider in a real container against the fake backend, and counts GET
 * requests to tell a cached answer from a fresh one. The list is read twice under one account,
 * then again once the session is cleared and the sign-out has reached the user id provider.
 */
#include "features/ecommerce/presentation/providers/ecommerce_providers.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <memory>

using namespace tarvo;

namespace {

const QString listedStoresPath = u"/api/v1/integrations/stores"_s;

class EcommerceProvidersTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>();

    // The container is destroyed first, while the base fixture its providers talk to is still
    // standing.
    void TearDown() override {
        container.reset();
        ShipmentBackendTest::TearDown();
    }
    QList<EcommerceIntegration> stores() { return waitForTask(container->read(ecommerceIntegrationsProvider.future())); }
    qsizetype reads() const { return backend.requestsTo("GET", listedStoresPath).size(); }
};

}  // namespace

TEST_F(EcommerceProvidersTest, TheStoresStayCachedUntilTheSignedInAccountChanges) {
    // Replies are served in order, so a non-empty third read could only come from the cache.
    backend.on("GET", listedStoresPath)
        .reply(200, R"({"data":[{"id":"s1","merchant_id":"m1","provider":"shopify"}]})")
        .reply(200, R"({"data":[]})");
    ASSERT_EQ(stores().size(), 1);
    ASSERT_EQ(stores().size(), 1) << "a second read is served from the cache";
    EXPECT_EQ(reads(), 1);

    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    // The stores are read only once the account is seen to be gone.
    ASSERT_TRUE(waitUntil([&] { return !container->read(currentUserIdProvider); }));
    EXPECT_TRUE(stores().isEmpty()) << "another account never sees the last one's stores";
    EXPECT_EQ(reads(), 2);
}
