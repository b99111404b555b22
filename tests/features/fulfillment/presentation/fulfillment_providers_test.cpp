/*
 * Checks what the fulfillment providers ask of the backend for different signed-in profiles, and
 * when they ask again. A ProviderContainer is built with the profile overridden, a provider is
 * read or watched in it, and the requests recorded by the fake backend are then counted or their
 * queries compared. The first test covers which merchant a read names; the second covers a refused
 * write, which must cause no reload, and a change of user, which must cause one.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "features/fulfillment/presentation/providers/fulfillment_notifier.h"
#include "features/fulfillment/presentation/providers/fulfillment_providers.h"
#include "fulfillment_screen_fixture.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

class FulfillmentProvidersTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Answers with an empty list by default, so tests need no rows and look only at the
        // requests.
        backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    }
    void TearDown() override {
        // The container goes first, so its providers are gone before the base takes down what they
        // work with.
        container.reset();
        ShipmentBackendTest::TearDown();
    }
    // Replaces the container, which destroys the previous one with its cached values. A reference
    // from an earlier call is invalid after this.
    ProviderContainer& as(std::optional<UserProfile> profile) {
        container = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile))});
        return *container;
    }
    template <typename T>
    T read(const FutureProvider<T>& provider) {
        return waitForTask(container->read(provider.future()));
    }
    qsizetype reads(const char* path) const { return backend.requestsTo("GET", QString::fromLatin1(path)).size(); }
    // Needs at least one request to the path, as last() on an empty list is not allowed.
    Query lastQuery(const char* path) const { return backend.requestsTo("GET", QString::fromLatin1(path)).last().query; }
};

}  // namespace

TEST_F(FulfillmentProvidersTest, AMerchantReadsItsOwnRecordsStaffReadEveryonesAndNobodyReadsNothing) {
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        // An empty Query is a different case: it means a request is made and carries no
        // parameters.
        std::optional<Query> query;  // none: no request at all
    } cases[] = {
        {"a merchant", fulfillmentProfile(UserRole::merchant), Query{{u"merchant_id"_s, u"m1"_s}}},
        {"an administrator", fulfillmentProfile(UserRole::admin), Query{}},
        {"warehouse staff", fulfillmentProfile(UserRole::operation), Query{}},
        {"no profile", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests pile up over the cases, so the case without a profile compares against this
        // count and not against zero.
        const qsizetype before = backend.requests().size();
        as(c.profile);
        EXPECT_TRUE(read(fulfillmentProductsProvider).isEmpty());
        EXPECT_TRUE(read(fulfillmentInboundRequestsProvider).isEmpty());
        EXPECT_TRUE(read(fulfillmentOrdersProvider).isEmpty());
        if (!c.query) {
            EXPECT_EQ(backend.requests().size(), before);
            continue;
        }
        for (const char* path : {"/api/v1/fulfillment/products", "/api/v1/fulfillment/inbound-requests",
                                 "/api/v1/fulfillment/orders"})
            EXPECT_EQ(lastQuery(path), *c.query) << path;
    }
    // Uses a merchant on purpose: it is the profile whose other reads carry merchant_id, so an
    // empty query here says something about the stock.
    as(fulfillmentProfile(UserRole::merchant));
    read(fulfillmentInventoryProvider);
    EXPECT_TRUE(lastQuery("/api/v1/fulfillment/inventory").isEmpty()) << "the stock never names a merchant";
}

TEST_F(FulfillmentProvidersTest, AnotherSignInReadsEveryListAgainAndTheRefusedWriteChangesNone) {
    ProviderContainer& scope = as(fulfillmentProfile(UserRole::merchant));
    // The results of watch are kept until the end of the test, so the lists stay observed and a
    // change of user has something to reload.
    const auto products = scope.watch(fulfillmentProductsProvider, [](const auto&) {});
    const auto stock = scope.watch(fulfillmentInventoryProvider, [](const auto&) {});
    const auto orders = scope.watch(fulfillmentOrdersProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return reads("/api/v1/fulfillment/inventory") == 1 && reads("/api/v1/fulfillment/orders") == 1; }));
    const auto repository = scope.read(fulfillmentRepositoryProvider);

    // The refusal arrives twice, as an outcome that tests false and as an error held by the
    // notifier, but is not thrown out of waitForTask.
    const ActionOutcome<FulfillmentOrder> refused = waitForTask(
        scope.read(fulfillmentNotifierProvider.notifier()).createOrder(FulfillmentOrder{.merchantId = u"m1"_s}));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(scope.read(fulfillmentNotifierProvider).hasError());
    // Turns the event loop for a while. Without it a reload that was merely scheduled would be
    // missed and the counts would pass too early.
    QTest::qWait(30);
    EXPECT_EQ(reads("/api/v1/fulfillment/orders"), 1) << "a refused write reloads nothing";
    EXPECT_EQ(reads("/api/v1/fulfillment/inventory"), 1);

    // The session is changed before the event is sent, so whoever reacts to the event already
    // finds u2 signed in.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    // Two means the first read plus one more after the sign-in.
    ASSERT_TRUE(waitUntil([&] {
        return reads("/api/v1/fulfillment/products") == 2 && reads("/api/v1/fulfillment/inventory") == 2 &&
               reads("/api/v1/fulfillment/orders") == 2;
    }));
    EXPECT_NE(scope.read(fulfillmentRepositoryProvider), repository) << "a repository of the new user's own";
    EXPECT_FALSE(scope.read(fulfillmentNotifierProvider).hasError()) << "the new user starts from done";
}
