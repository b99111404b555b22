/*
 * Drives the wallet providers and their controller against a scripted HTTP backend, and checks
 * which requests go out, which lists are built again and what state the controller is left in.
 * Each test builds a ProviderContainer with an overridden user profile, watches or reads providers
 * through it, runs controller actions to their end with waitForTask, and compares counts from
 * before and after. A reload may still be under way when an action's task has finished, so counts
 * that should grow are polled with waitUntil. The container must be set before controller() is
 * used.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/refresh_counters.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/role_profiles.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <functional>
#include <map>

using namespace tarvo;

namespace {

class WalletControllerTest : public ShipmentBackendTest {
protected:
    // Owned by the fixture so that TearDown decides when it goes. controller() dereferences it
    // without a check, so containerWith() or a direct assignment has to come first.
    std::unique_ptr<ProviderContainer> container_;
    // Points to a route held by the backend and is not owned here. It stays null except in the
    // test that registers the transactions route and later asks for its hits.
    FakeRoute* transactions_ = nullptr;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Routes that a test does not script answer with an empty list, so list providers can
        // finish loading without one registration each.
        backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    }
    void TearDown() override {
        // The container goes before the base class tears down, so the providers are gone while the
        // backend they talk to still stands.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    ProviderContainer& containerWith(std::optional<UserProfile> profile) {
        // The new container is built before the old one is destroyed by the assignment. A second
        // call in one test therefore starts from fresh provider state, and a reference returned by
        // the first call no longer holds.
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{userProfileProvider.overrideWithValue(std::move(profile))});
        return *container_;
    }
    WalletController& controller() { return container_->read(walletControllerProvider.notifier()); }
    // Counts the matching requests since the test began, so one reload shows as a step from 1 to
    // 2, not as a new 1.
    qsizetype requestsTo(const char* method, const char* path) const {
        return backend.requestsTo(method, QString::fromUtf8(path)).size();
    }
};

}  // namespace

TEST_F(WalletControllerTest, TheCompanyListsFilterByTheProfilesCompanyExceptForThePlatformOwner) {
    containerWith(roleProfile(UserRole::admin));
    waitForTask(container_->read(merchantsProvider.future()));
    // The future was awaited just above, so the last request is the one made for this profile.
    EXPECT_EQ(backend.requests().last().queryValue(u"company_id"_s), u"co1"_s);
    containerWith(roleProfile(UserRole::platformOwner));
    waitForTask(container_->read(merchantsProvider.future()));
    // A null string is demanded here; an empty value would fail the check.
    EXPECT_TRUE(backend.requests().last().queryValue(u"company_id"_s).isNull());
    // With no profile at all there is no company to filter by, checked here on the transactions
    // list instead of the merchants.
    containerWith(std::nullopt);
    waitForTask(container_->read(allTransactionsProvider.future()));
    EXPECT_TRUE(backend.requests().last().queryValue(u"company_id"_s).isNull());
}

TEST_F(WalletControllerTest, ASettledDebtReloadsTheListsItChangedAndTellsTheMoneyViews) {
    ProviderContainer& container = containerWith(roleProfile(UserRole::finance));
    // The three subscriptions are held in named locals so that the providers stay watched until
    // the end of the test.
    const auto merchants = container.watch(merchantsProvider, [](const auto&) {});
    const auto invoices = container.watch(merchantInvoicesProvider, [](const auto&) {});
    const auto preview = container.watch(
        merchantSettlementPreviewProvider({u"m1"_s, QDateTime(QDate(2024, 5, 1), QTime()), QDateTime(QDate(2024, 5, 31), QTime())}),
        [](const auto&) {});
    // The first loads must be counted before anything is settled; otherwise a late first load
    // could pass for a reload further down.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/profiles") == 1 && requestsTo("GET", "/api/v1/invoices") == 1 &&
               requestsTo("GET", "/api/v1/merchants/m1/settlement-preview") == 1;
    }));
    // Replies are used in order: the first settlement gets the 422, the second the 201. The two
    // calls below are identical, so only the answer makes their results differ.
    backend.on("POST", u"/api/v1/merchant-debt-settlements"_s).reply(422, R"({"message":"stale amount"})").reply(201, "{}");

    const auto failed = waitForTask(controller().settleMerchantDebt(u"k1"_s, u"m1"_s, {}, QDateTime(QDate(2024, 5, 1), QTime()),
                                                                    QDateTime(QDate(2024, 5, 31), QTime()), 300));
    // A refusal shows in two places, the returned outcome and the controller's state, and leaves
    // the refresh counter at 0.
    EXPECT_FALSE(failed);
    EXPECT_TRUE(container.read(walletControllerProvider).hasError());
    EXPECT_EQ(container.read(financeRefreshProvider), 0);

    const auto settled = waitForTask(controller().settleMerchantDebt(u"k1"_s, u"m1"_s, {}, QDateTime(QDate(2024, 5, 1), QTime()),
                                                                     QDateTime(QDate(2024, 5, 31), QTime()), 300));
    EXPECT_TRUE(settled);
    // The success clears the error that the first attempt left in the controller's state.
    EXPECT_FALSE(container.read(walletControllerProvider).hasError());
    EXPECT_EQ(container.read(financeRefreshProvider), 1);
    EXPECT_EQ(container.read(todayRefreshProvider), 1);
    // Nothing in the test asks for these lists again, so the second requests come from the
    // settlement itself.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/profiles") == 2 && requestsTo("GET", "/api/v1/merchants/m1/settlement-preview") == 2;
    }));
    // This comes after the two expected reloads have been seen; checked earlier, a count of 1
    // would prove little.
    EXPECT_EQ(requestsTo("GET", "/api/v1/invoices"), 1);  // a debt settlement issues no invoice
}

// Starts two actions before waiting for either, so that a controller with one shared result would
// hand one action the other's outcome.
TEST_F(WalletControllerTest, EachActionReportsItsOwnOutcomeWhileAnotherRuns) {
    ProviderContainer& container = containerWith(roleProfile(UserRole::merchant));
    backend.on("GET", u"/api/v1/me"_s).reply(200, R"({"id":"u1","profile":{"role":"merchant"}})");
    transactions_ = &backend.on("GET", u"/api/v1/finance/transactions"_s).reply(200, R"({"rows":[]})");
    backend.on("POST", u"/api/v1/invoices"_s).reply(500, R"({"message":"boom"})");
    backend.on("POST", u"/api/v1/withdrawals"_s).reply(201, "{}");

    // The statement is started first and awaited last, and it is the one answered with 500. Its
    // failure must not turn up in the withdrawal, which gets a 201.
    auto statement = controller().generateMerchantInvoice(u"m1"_s, QDateTime(QDate(2024, 5, 1), QTime()),
                                                          QDateTime(QDate(2024, 5, 31), QTime()));
    auto withdrawal = controller().requestWithdrawal(u"k1"_s, 100);
    const auto withdrawn = waitForTask(std::move(withdrawal));
    const auto issued = waitForTask(std::move(statement));
    EXPECT_TRUE(withdrawn);
    EXPECT_FALSE(issued);
    EXPECT_EQ(container.read(financeRefreshProvider), 0);  // neither tells the money views
    // The withdrawal reads the merchant's own movements again at once.
    ASSERT_TRUE(waitUntil([&] { return transactions_->hits() == 1; }));

    // An amount of 0 is refused before anything is sent: the POST count below stays at 1, which is
    // the earlier withdrawal of 100.
    const auto refused = waitForTask(controller().requestWithdrawal(u"k2"_s, 0));
    EXPECT_FALSE(refused);
    EXPECT_EQ(requestsTo("POST", "/api/v1/withdrawals"), 1);
}

// Replaces the list providers with ones that count their builds, then runs five actions against
// the real controller, each refused once and accepted once. The table says which builds a success
// may add.
TEST_F(WalletControllerTest, EachActionReloadsOnlyWhatItChangedAndOnlyOnceItSucceeded) {
    // Build counts by label. The labels must match those in the table's reloads, since the two
    // maps are compared whole.
    std::map<QString, int> builds;
    const auto counted = [&builds](const char* name) {
        // The name is captured by value because the returned lambda outlives this call, while the
        // map is captured by reference so that the providers all count into the same one.
        return [&builds, name](Ref&) -> QCoro::Task<QList<Json>> {
            ++builds[QString::fromUtf8(name)];
            co_return QList<Json>{};
        };
    };
    container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        userProfileProvider.overrideWithValue(roleProfile(UserRole::finance)),
        merchantInvoicesProvider.overrideWith(counted("merchant invoices")),
        myMerchantInvoicesProvider.overrideWith(counted("my invoices")),
        merchantsProvider.overrideWith(counted("merchants")),
        allTransactionsProvider.overrideWith(counted("all transactions")),
        transactionsProvider.overrideWith([&builds](Ref&) -> QCoro::Task<QList<FinancialTransaction>> {
            ++builds[u"own transactions"_s];
            co_return QList<FinancialTransaction>{};
        }),
        adminTransactionsProvider.overrideWith([&builds](Ref&) -> QCoro::Task<QList<FinancialTransaction>> {
            ++builds[u"pending requests"_s];
            co_return QList<FinancialTransaction>{};
        }),
        walletBalanceProvider.overrideWith([&builds](Ref&) -> QCoro::Task<double> {
            ++builds[u"balance"_s];
            co_return 0.0;
        }),
        merchantSettlementPreviewProvider.overrideWith(
            [&builds](Ref&, const MerchantSettlementPreviewKey&) -> QCoro::Task<MerchantSettlementPreview> {
                ++builds[u"settlement preview"_s];
                co_return MerchantSettlementPreview{};
            }),
        shipmentMerchantSettlementStatesProvider.overrideWith(
            [&builds](Ref&, const QString&) -> QCoro::Task<QHash<QString, MerchantSettlementState>> {
                ++builds[u"settlement states"_s];
                co_return QHash<QString, MerchantSettlementState>{};
            }),
    });
    ProviderContainer& container = *container_;
    const QDateTime start(QDate(2024, 5, 1), QTime());
    const QDateTime end(QDate(2024, 5, 31), QTime(23, 0));
    // Keeps the subscriptions alive through the whole loop; dropped ones would no longer hold
    // their providers in use.
    std::vector<ProviderSubscription> views;
    const auto watchIt = [&](const auto& provider) { views.push_back(container.watch(provider, [](const auto&) {})); };
    watchIt(merchantInvoicesProvider);
    watchIt(myMerchantInvoicesProvider);
    watchIt(merchantsProvider);
    watchIt(allTransactionsProvider);
    watchIt(transactionsProvider);
    watchIt(walletBalanceProvider);
    watchIt(adminTransactionsProvider);
    watchIt(merchantSettlementPreviewProvider({u"m1"_s, start, end}));
    watchIt(merchantSettlementPreviewProvider({u"m2"_s, start, end}));
    watchIt(shipmentMerchantSettlementStatesProvider(u"s1|s2"_s));
    // Ten subscriptions give nine labels, because the preview is watched for m1 and m2 under one
    // label, which therefore starts at 2. The size is tested first: operator[] on a label not yet
    // counted would insert it and spoil the size.
    ASSERT_TRUE(waitUntil([&] { return builds.size() == 9 && builds[u"settlement preview"_s] == 2; }));

    using Run = std::function<QCoro::Task<ActionOutcome<>>(WalletController&)>;
    const struct {
        const char* name;
        Run run;
        const char* path;
        // A label left out must not be rebuilt at all; the balance is watched but listed in no
        // case. A settlement preview count of 2 means that both watched keys reload, m2 as well,
        // though the action names m1.
        std::map<QString, int> reloads;  // builds added by a success
        // Whether a success raises the finance refresh counter by one.
        bool toldMoney;
    } cases[] = {
        {"a statement", [&](WalletController& c) { return c.generateMerchantInvoice(u"m1"_s, start, end); },
         "/api/v1/invoices",
         {{u"merchant invoices"_s, 1}, {u"my invoices"_s, 1}, {u"merchants"_s, 1}, {u"settlement states"_s, 1},
          {u"settlement preview"_s, 2}},
         true},
        {"a debt settlement",
         [&](WalletController& c) { return c.settleMerchantDebt(u"k1"_s, u"m1"_s, {}, start, end, 300); },
         "/api/v1/merchant-debt-settlements",
         {{u"merchants"_s, 1}, {u"all transactions"_s, 1}, {u"settlement preview"_s, 2}}, true},
        {"a payout request", [&](WalletController& c) { return c.requestWithdrawal(u"k1"_s, 100); },
         "/api/v1/withdrawals", {{u"own transactions"_s, 1}}, false},
        {"an approval", [&](WalletController& c) { return c.approveTransaction(u"w1"_s); },
         "/api/v1/withdrawals/w1/approve", {{u"pending requests"_s, 1}}, false},
        {"a statement payout",
         [&](WalletController& c) -> QCoro::Task<ActionOutcome<>> {
             // This action's outcome carries a string, so it is reduced to a plain success or
             // failure to fit the Run signature shared by the table.
             const ActionOutcome<QString> released = co_await c.releaseMerchantInvoicePayout(u"i1"_s, u"bank"_s);
             co_return released ? ActionOutcome<>::success() : ActionOutcome<>::failure(released.error());
         },
         "/api/v1/invoices/i1/payout",
         {{u"merchant invoices"_s, 1}, {u"my invoices"_s, 1}, {u"all transactions"_s, 1}, {u"merchants"_s, 1},
          {u"settlement states"_s, 1}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("POST", QString::fromUtf8(c.path)).reply(422, R"({"message":"refused"})").reply(201, "{}");
        // Taken anew for each case because the counts carry over. The merchants label, for
        // example, starts at 1, is 2 after the statement, 3 after the debt settlement and 4 after
        // the statement payout.
        const std::map<QString, int> before = builds;
        const int money = container.read(financeRefreshProvider);

        EXPECT_FALSE(waitForTask(c.run(controller())));
        EXPECT_TRUE(container.read(walletControllerProvider).hasError());
        // The whole map is compared, so a refused action that rebuilt even one list would fail
        // here.
        EXPECT_EQ(builds, before);
        EXPECT_EQ(container.read(financeRefreshProvider), money);

        EXPECT_TRUE(waitForTask(c.run(controller())));
        EXPECT_FALSE(container.read(walletControllerProvider).hasError());
        std::map<QString, int> expected = before;
        for (const auto& [name, added] : c.reloads) expected[name] += added;
        // The result is not used: if the counts never meet, the comparison below fails and prints
        // both maps.
        waitUntil([&] { return builds == expected; });
        EXPECT_EQ(builds, expected);
        EXPECT_EQ(container.read(financeRefreshProvider), money + (c.toldMoney ? 1 : 0));
    }
}

// Follows a change of user through the chain of providers: the user id feeds the profile, whose
// company feeds the merchants request.
TEST_F(WalletControllerTest, AnotherUsersSignInReadsTheCompanyListsAgainForTheirCompany) {
    container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        userProfileProvider.overrideWith([](Ref& ref) -> QCoro::Task<std::optional<UserProfile>> {
            // Watching the id, not just reading it, is what makes the profile build again when the
            // user changes. The company is derived from the id, so u1 gives co-u1 and u2 gives
            // co-u2.
            const std::optional<QString> id = ref.watch(currentUserIdProvider);
            if (!id) co_return std::nullopt;
            co_return UserProfile{*id, u"N"_s, UserRole::admin, u"co-"_s + *id, 0, std::nullopt};
        })});
    const auto merchants = container_->watch(merchantsProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/profiles") == 1; }));
    EXPECT_EQ(backend.requests().last().queryValue(u"company_id"_s), u"co-u1"_s);

    // The new session is in place before the sign-in is announced; the other way round, a listener
    // could still read the old user.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/profiles") == 2; }));
    EXPECT_EQ(backend.requests().last().queryValue(u"company_id"_s), u"co-u2"_s);
}
