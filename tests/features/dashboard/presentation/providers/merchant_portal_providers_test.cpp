/*
 * Checks when the merchant portal providers go back to the backend and when they share or keep
 * what they have. Providers are watched so that they stay in use, something is changed, and the
 * number of GET requests per path shows which of them reloaded. The triggers are a money change, a
 * new sign-in, a different returns query and a confirmed return sheet. Since reloading runs
 * asynchronously, tests wait for the request count to rise before relying on the provider having
 * settled.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/refresh_counters.h"
#include "core/utils/state_error.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"
#include "features/dashboard/presentation/providers/merchant_returns_controller.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider_container.h"
#include "framework/state/provider_subscription.h"
#include "support/wait_until.h"

#include <functional>

using namespace tarvo;

namespace {

// What a money change elsewhere does, from a test.
const Provider<std::function<void()>> financialMutation([](Ref& ref) -> std::function<void()> {
    // The returned function outlives this call, so it captures its own copy of ref; mutable is
    // needed for that copy to be passed on as non-const.
    return [ref]() mutable { notifyFinancialMutation(ref); };
});

// sheet_id supplies the S1 in the confirm path, and sheet_review_complete is the flag that is
// cleared later to make the controller refuse.
const QByteArray sheetReady = R"({"data":{"return_id":"R1","sheet_id":"S1","sheet_status":"handed_to_merchant",
    "sheet_review_complete":true,"sheet_tracking_numbers":["A1"]}})";

class MerchantPortalProvidersTest : public ShipmentBackendTest {
protected:
    ProviderContainer container;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // One body serves several endpoints: found is for the merchant summary, rows and total are
        // for the returns list. Paths without a scripted reply fall back to it.
        backend.setDefaultReply(FakeReply(200, R"({"data":{"found":true,"rows":[],"total":0}})"));
    }
    qsizetype reads(const QString& path) const { return backend.requestsTo("GET", path).size(); }
    template <typename T>
    bool settled(const FutureProvider<T>& provider) {
        // True after an error as well as after a value, so it says only that no read is in
        // progress.
        const AsyncValue<T>& state = container.read(provider);
        return !state.isLoading();
    }
};

}  // namespace

TEST_F(MerchantPortalProvidersTest, TheHomeDataReadsAgainAfterAMoneyChangeOrAnotherSignIn) {
    const ProviderSubscription home = container.watch(merchantPortalHomeDataProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return settled(merchantPortalHomeDataProvider); }));
    EXPECT_EQ(reads(u"/api/v1/merchant/summary"_s), 1);
    EXPECT_EQ(reads(u"/api/v1/merchant/payout-summary"_s), 1);

    container.read(financialMutation)();
    // The count is awaited first because settled() may still be true of the old value before the
    // reload begins.
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/merchant/payout-summary"_s) == 2; }));
    ASSERT_TRUE(waitUntil([&] { return settled(merchantPortalHomeDataProvider); }));
    EXPECT_EQ(reads(u"/api/v1/merchant/summary"_s), 2);

    // The session must already hold u2 when the event is emitted, so that whatever reacts to it
    // finds the new user.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/merchant/summary"_s) == 3; }));
    ASSERT_TRUE(waitUntil([&] { return settled(merchantPortalHomeDataProvider); }));
    EXPECT_TRUE(container.read(merchantPortalHomeDataProvider).value().summary.found);
}

TEST_F(MerchantPortalProvidersTest, EqualReturnQueriesShareOneReadAndEachNewOneAsksAgain) {
    const MerchantReturnsQuery first{0, std::nullopt, u"inspected"_s};
    const auto a = container.watch(merchantReturnsPageProvider(first), [](const auto&) {});
    // Built separately from first to show that pages are shared by the value of the query and not
    // by the object.
    const auto b = container.watch(merchantReturnsPageProvider(MerchantReturnsQuery{0, std::nullopt, u"inspected"_s}),
                                   [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return settled(merchantReturnsPageProvider(first)); }));
    EXPECT_EQ(reads(u"/api/v1/merchant/returns"_s), 1);

    // An empty search string is a different key from no search, so this adds a second read, and
    // the page 1 query below adds the third.
    const auto c = container.watch(merchantReturnsPageProvider({0, u""_s, u"inspected"_s}), [](const auto&) {});
    const auto d = container.watch(merchantReturnsPageProvider({1, std::nullopt, u"inspected"_s}), [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return reads(u"/api/v1/merchant/returns"_s) == 3; }));
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"20"_s);
}

TEST_F(MerchantPortalProvidersTest, AConfirmedSheetReloadsItsReturnAndEveryCachedPage) {
    backend.on("GET", u"/api/v1/merchant/returns/R1"_s).reply(200, sheetReady);
    backend.on("POST", u"/api/v1/return-sheets/S1/confirm"_s)
        .reply(500, R"({"message":"down"})")
        .reply(200, R"({"data":{}})");
    const auto detail = container.watch(merchantReturnDetailProvider(u"R1"_s), [](const auto&) {});
    // Two pages with different queries are kept watched, so that the reload can be seen to reach
    // both and not just the default one.
    const auto page0 = container.watch(merchantReturnsPageProvider({}), [](const auto&) {});
    const auto page1 = container.watch(merchantReturnsPageProvider({1, u"A1"_s, std::nullopt}), [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] {
        return settled(merchantReturnDetailProvider(u"R1"_s)) && reads(u"/api/v1/merchant/returns"_s) == 2;
    }));
    const MerchantReturnRow row = container.read(merchantReturnDetailProvider(u"R1"_s)).value();
    MerchantReturnsController& controller = container.read(merchantReturnsControllerProvider.notifier());

    // Uses up the scripted 500. The failure comes back as a false outcome and is not thrown at the
    // caller.
    const ActionOutcome<> failed = waitForTask(controller.confirmReturnSheetReceipt(u"R1"_s, row));
    EXPECT_FALSE(failed);
    MerchantReturnRow incomplete = row;
    incomplete.sheetReviewComplete = false;
    // Refused before anything is sent: the confirm path still has a single POST, the failed one
    // above. The reason is a StateError carried in the outcome as an exception pointer, so it has
    // to be rethrown for its type to be checked.
    const ActionOutcome<> refused = waitForTask(controller.confirmReturnSheetReceipt(u"R1"_s, incomplete));
    ASSERT_FALSE(refused);
    EXPECT_THROW(std::rethrow_exception(refused.error()), StateError);
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/return-sheets/S1/confirm"_s).size(), 1);
    // Neither the failed nor the refused attempt reloads anything; the counts are still those of
    // the first load.
    EXPECT_EQ(reads(u"/api/v1/merchant/returns/R1"_s), 1);
    EXPECT_EQ(reads(u"/api/v1/merchant/returns"_s), 2);

    EXPECT_TRUE(waitForTask(controller.confirmReturnSheetReceipt(u"R1"_s, row)));
    // Success reads the detail once more, 1 to 2, and both watched pages once more, 2 to 4.
    ASSERT_TRUE(waitUntil([&] {
        return reads(u"/api/v1/merchant/returns/R1"_s) == 2 && reads(u"/api/v1/merchant/returns"_s) == 4;
    }));
}
