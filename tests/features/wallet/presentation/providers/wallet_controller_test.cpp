/*
 * Checks the wallet's company filter and what its money actions do to the lists and refresh
 * counters around them, with the backend faked at the HTTP level. Each container replaces the
 * profile provider, so a test picks the role and company without signing in. An action's task
 * gives true or false, and the settlement's error is read from the controller's state. Reloads
 * show up as further requests, which the tests count.
 */
#include "features/wallet/presentation/providers/wallet_controller.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/today_refresh_provider.h"
#include "features/auth/data/models/user_profile.h"
#include "features/finance/presentation/providers/finance_refresh_provider.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/wallet/presentation/providers/wallet_providers.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

std::optional<UserProfile> profileOf(UserRole role) { return UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt}; }

class WalletControllerTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;
    FakeRoute* transactions_ = nullptr;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Paths a test doesn't set up answer with an empty list, so loading them can succeed.
        backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    }
    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    // Each call replaces the container and with it the cached lists, so the same provider fetches
    // again under the new profile. References taken from the previous container are dead after
    // that.
    ProviderContainer& containerWith(std::optional<UserProfile> profile) {
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile))});
        return *container_;
    }
    // Needs a containerWith call first, as container_ starts out null.
    WalletController& controller() { return container_->read(walletControllerProvider.notifier()); }
    qsizetype requestsTo(const char* method, const char* path) const {
        return backend.requestsTo(method, QString::fromUtf8(path)).size();
    }
};

}  // namespace

TEST_F(WalletControllerTest, TheCompanyListsFilterByTheProfilesCompanyExceptForThePlatformOwner) {
    containerWith(profileOf(UserRole::admin));
    waitForTask(container_->read(merchantsProvider.future()));
    EXPECT_EQ(backend.requests().last().queryValue(u"company_id"_s), u"co1"_s);
    containerWith(profileOf(UserRole::platformOwner));
    waitForTask(container_->read(merchantsProvider.future()));
    EXPECT_TRUE(backend.requests().last().queryValue(u"company_id"_s).isNull());
    // Without a profile there is no company to filter by, so the parameter is left out as it is
    // for the platform owner.
    containerWith(std::nullopt);
    waitForTask(container_->read(allTransactionsProvider.future()));
    EXPECT_TRUE(backend.requests().last().queryValue(u"company_id"_s).isNull());
}

TEST_F(WalletControllerTest, ASettledDebtReloadsTheListsItChangedAndTellsTheMoneyViews) {
    ProviderContainer& container = containerWith(profileOf(UserRole::finance));
    // The subscriptions are kept until the test ends, so the lists stay in use and their reload
    // can be seen as a second request.
    const auto merchants = container.watch(merchantsProvider, [](const auto&) {});
    const auto invoices = container.watch(merchantInvoicesProvider, [](const auto&) {});
    // The preview covers the same merchant and period that are settled below. A null QTime with a
    // valid date means midnight.
    const auto preview = container.watch(
        merchantSettlementPreviewProvider({u"m1"_s, QDateTime(QDate(2024, 5, 1), QTime()), QDateTime(QDate(2024, 5, 31), QTime())}),
        [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/profiles") == 1 && requestsTo("GET", "/api/v1/invoices") == 1 &&
               requestsTo("GET", "/api/v1/merchants/m1/settlement-preview") == 1;
    }));
    // The replies are used in turn: the first attempt is refused with 422, the second goes
    // through.
    backend.on("POST", u"/api/v1/merchant-debt-settlements"_s).reply(422, R"({"message":"stale amount"})").reply(201, "{}");

    const auto failed = waitForTask(controller().settleMerchantDebt(u"k1"_s, u"m1"_s, {}, QDateTime(QDate(2024, 5, 1), QTime()),
                                                                    QDateTime(QDate(2024, 5, 31), QTime()), 300));
    EXPECT_FALSE(failed);
    EXPECT_TRUE(container.read(walletControllerProvider).hasError());
    EXPECT_EQ(container.read(financeRefreshProvider), 0);

    const auto settled = waitForTask(controller().settleMerchantDebt(u"k1"_s, u"m1"_s, {}, QDateTime(QDate(2024, 5, 1), QTime()),
                                                                     QDateTime(QDate(2024, 5, 31), QTime()), 300));
    EXPECT_TRUE(settled);
    EXPECT_FALSE(container.read(walletControllerProvider).hasError());
    EXPECT_EQ(container.read(financeRefreshProvider), 1);
    EXPECT_EQ(container.read(todayRefreshProvider), 1);
    // Waiting for these two first gives an unwanted invoice reload a chance to show before its
    // count is checked.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/profiles") == 2 && requestsTo("GET", "/api/v1/merchants/m1/settlement-preview") == 2;
    }));
    EXPECT_EQ(requestsTo("GET", "/api/v1/invoices"), 1);  // a debt settlement issues no invoice
}

TEST_F(WalletControllerTest, EachActionReportsItsOwnOutcomeWhileAnotherRuns) {
    ProviderContainer& container = containerWith(profileOf(UserRole::merchant));
    backend.on("GET", u"/api/v1/me"_s).reply(200, R"({"id":"u1","profile":{"role":"merchant"}})");
    transactions_ = &backend.on("GET", u"/api/v1/finance/transactions"_s).reply(200, R"({"rows":[]})");
    backend.on("POST", u"/api/v1/invoices"_s).reply(500, R"({"message":"boom"})");
    backend.on("POST", u"/api/v1/withdrawals"_s).reply(201, "{}");

    // Both tasks are created before either is awaited, and the withdrawal, started second, is
    // awaited first. The statement fails with 500 and the withdrawal succeeds with 201, so an
    // outcome taken from state shared by the two could come out wrong for one of them.
    auto statement = controller().generateMerchantInvoice(u"m1"_s, QDateTime(QDate(2024, 5, 1), QTime()),
                                                          QDateTime(QDate(2024, 5, 31), QTime()));
    auto withdrawal = controller().requestWithdrawal(100);
    const auto withdrawn = waitForTask(std::move(withdrawal));
    const auto issued = waitForTask(std::move(statement));
    EXPECT_TRUE(withdrawn);
    EXPECT_FALSE(issued);
    EXPECT_EQ(container.read(financeRefreshProvider), 0);  // neither tells the money views
    // The withdrawal reads the merchant's own movements again at once.
    ASSERT_TRUE(waitUntil([&] { return transactions_->hits() == 1; }));

    // An amount of 0 is refused before a request goes out: the count stays at 1, from the
    // withdrawal of 100 above.
    const auto refused = waitForTask(controller().requestWithdrawal(0));
    EXPECT_FALSE(refused);
    EXPECT_EQ(requestsTo("POST", "/api/v1/withdrawals"), 1);
}
