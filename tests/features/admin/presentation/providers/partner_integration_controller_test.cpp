/*
 * Checks what a write through the controller does to the lists a page is showing. SetUp subscribes
 * to the lists and waits for their first loads, then the tests call the controller and count GET
 * requests by path at the fake backend. A success must make the changed list load again, while a
 * failure must leave the loaded rows alone and put the error in the controller's state.
 */
#include "features/admin/presentation/providers/partner_integration_controller.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/admin/presentation/providers/partner_integration_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tarvo;

namespace {

const QString keysPath = u"/api/v1/integrations/api-keys"_s;
const QString endpointsPath = u"/api/v1/integrations/webhook-endpoints"_s;
const QString deliveriesPath = u"/api/v1/integrations/webhook-deliveries"_s;

// The controller over a fake backend with the keys, the endpoints and two members of the delivery log
// watched, as the page watches them.
class PartnerIntegrationControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;
    std::vector<ProviderSubscription> watches_;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.on("GET", keysPath).reply(200, R"({"data":[{"id":"k1"}]})");
        backend.on("GET", endpointsPath).reply(200, R"({"data":[]})");
        backend.on("GET", deliveriesPath).reply(200, R"({"data":[]})");
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            partnerIntegrationRepositoryProvider.overrideWithValue(
                std::make_shared<const PartnerIntegrationRepository>())});
        watches_.push_back(container_->listen(partnerApiKeysProvider, [](const auto&, const auto&) {}));
        watches_.push_back(container_->listen(partnerWebhookEndpointsProvider, [](const auto&, const auto&) {}));
        // The two keys differ in their status, so they are two members of the family with one
        // request each to the same path. That is why the log starts from 2 reads and a full reload
        // adds 2.
        for (const char* status : {"", "failed"}) {
            const WebhookDeliveriesKey key{std::nullopt, *status ? std::optional(QString::fromLatin1(status)) : std::nullopt};
            watches_.push_back(container_->listen(partnerWebhookDeliveriesProvider(key), [](const auto&, const auto&) {}));
        }
        // The tests compare exact totals, so the first loads must be counted before a test acts.
        EXPECT_TRUE(waitUntil([&] { return reads(deliveriesPath) == 2 && reads(keysPath) == 1 && reads(endpointsPath) == 1; }));
    }
    void TearDown() override {
        // The subscriptions go before the container they came from, and the container before the
        // fixture beneath it.
        watches_.clear();
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    PartnerIntegrationController& controller() { return container_->read(partnerIntegrationControllerProvider.notifier()); }
    int reads(const QString& path) const { return int(backend.requestsTo("GET", path).size()); }
    // Lets any reload that was asked go out.
    void settle() {
        // The condition never holds, so the full 150 ms pass. A check that a count has not grown
        // would otherwise succeed before a late request was sent.
        waitUntil([] { return false; }, std::chrono::milliseconds(150));
    }
};

}  // namespace

TEST_F(PartnerIntegrationControllerTest, EachSuccessReloadsOnlyTheListItChanged) {
    backend.on("DELETE", keysPath + u"/k1"_s).reply(204, "");
    backend.on("PATCH", endpointsPath + u"/w1"_s).reply(200, R"({"data":{"id":"w1","is_active":false}})");
    backend.on("POST", deliveriesPath + u"/d1/retry"_s).reply(200, R"({"data":{}})");
    struct Step {
        const char* name;
        std::function<bool()> act;
        // Totals since SetUp, not increases: from 1, 1 and 2, the three steps lead to 2/1/2, 2/2/2
        // and 2/2/4.
        int keys;
        int endpoints;
        int deliveries;
    };
    const Step steps[] = {
        {"a revocation reloads the keys", [&] { return bool(waitForTask(controller().revokeApiKey(u"k1"_s))); }, 2, 1, 2},
        {"a switch reloads the endpoints",
         [&] { return bool(waitForTask(controller().updateWebhookEndpoint(u"w1"_s, {.isActive = false}))); }, 2, 2, 2},
        {"a resend reloads every member of the delivery log",
         [&] { return bool(waitForTask(controller().retryWebhookDelivery(u"d1"_s))); }, 2, 2, 4},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(step.act());
        EXPECT_TRUE(waitUntil([&] {
            return reads(keysPath) == step.keys && reads(endpointsPath) == step.endpoints &&
                   reads(deliveriesPath) == step.deliveries;
        }));
        EXPECT_FALSE(container_->read(partnerIntegrationControllerProvider).hasError());
    }
    // The loop stops waiting as soon as the totals match, so a surplus reload could still be on
    // its way.
    settle();
    EXPECT_EQ(reads(keysPath), 2);
    EXPECT_EQ(reads(deliveriesPath), 4);
}

TEST_F(PartnerIntegrationControllerTest, AFailedRevocationKeepsTheListRecordsTheErrorAndPassesItOn) {
    backend.on("DELETE", keysPath + u"/k1"_s).reply(500, R"({"message":"down"})");
    const ActionOutcome<> outcome = waitForTask(controller().revokeApiKey(u"k1"_s));
    ASSERT_FALSE(outcome);
    // The outcome carries the exception as a pointer, and rethrowing it is how its type can be
    // checked.
    EXPECT_THROW(std::rethrow_exception(outcome.error()), BackendApiException);
    const auto state = container_->read(partnerIntegrationControllerProvider);
    EXPECT_TRUE(state.hasError());
    // Exception pointers are equal when they refer to the same exception object, so an equal copy
    // would not pass.
    EXPECT_EQ(state.error(), outcome.error()) << "the caller gets the same error";
    settle();
    // The one read is the first load from SetUp, whose row k1 must still be there.
    EXPECT_EQ(reads(keysPath), 1);
    ASSERT_TRUE(container_->read(partnerApiKeysProvider).hasValue());
    EXPECT_EQ(container_->read(partnerApiKeysProvider).value().size(), 1);
}
