/*
 * Tests the providers behind the money views: which roles cause a request, how a key becomes a
 * query, and when a view is read again. Each test builds a ProviderContainer with a chosen
 * profile, reads or watches providers in it and compares the results with the requests the fake
 * backend recorded. A profile without access gets a default page and sends nothing. Bumped refresh
 * counters and a change of user start new reads, and when reads overlap only the newest answer may
 * be delivered; two tests wrap the repository in their own function to control or count those
 * answers.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/refresh_counters.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/auth/role_profiles.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/gate.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

#include <deque>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

// What a controller does after a money change, from a test.
const Provider<std::function<void()>> financialMutation([](Ref& ref) -> std::function<void()> {
    // A test gets a Ref only from inside a provider, so this one hands out a function that keeps a
    // copy. The lambda is mutable because its captured copy would otherwise be const.
    return [ref]() mutable { notifyFinancialMutation(ref); };
});

// Holds one container at a time. containerWith destroys the former container before it builds the
// next, so a reference or cached value from an earlier call is gone afterwards. The backend is
// shared by all containers of a test and keeps counting requests across them.
class FinanceProvidersTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Answers every path a test does not register. It names no limit, so a page read from it
        // has limit 0, while a page made without a request keeps its default of 20; the role test
        // tells the two apart by that.
        backend.setDefaultReply(FakeReply(200, R"({"data":{"rows":[],"total":0}})"));
    }
    void TearDown() override {
        // The container goes first, so that no provider is left alive when the base class takes
        // the backend down.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    ProviderContainer& containerWith(std::optional<UserProfile> profile, std::vector<ProviderOverride> more = {}) {
        container_.reset();
        more.push_back(userProfileProvider.overrideWithValue(std::move(profile)));
        container_ = std::make_unique<ProviderContainer>(std::move(more));
        return *container_;
    }
    template <typename T>
    T read(const FutureProvider<T>& provider) {
        return waitForTask(container_->read(provider.future()));
    }
    qsizetype requestsTo(const char* path) const { return backend.requestsTo("GET", QString::fromUtf8(path)).size(); }
};

}  // namespace

// Custody and settlements follow one right, invoices another and the overview a third: a hub
// manager has only the first, customer service and a merchant only the second. Refusal is no
// error, just a default page without a request.
TEST_F(FinanceProvidersTest, EachListIsReadOnlyByTheRolesThatMaySeeIt) {
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        bool custody;
        bool invoices;
        bool overview;
    } cases[] = {
        {"platform owner", roleProfile(UserRole::platformOwner), true, true, true},
        {"admin", roleProfile(UserRole::admin), true, true, true},
        {"finance", roleProfile(UserRole::finance), true, true, true},
        {"operation", roleProfile(UserRole::operation), true, true, true},
        {"hub manager", roleProfile(UserRole::hubManager), true, false, false},
        {"customer service", roleProfile(UserRole::customerService), false, true, false},
        {"merchant", roleProfile(UserRole::merchant), false, true, false},
        {"courier", roleProfile(UserRole::courier), false, false, false},
        {"employee", roleProfile(UserRole::employee), false, false, false},
        {"signed out", std::nullopt, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        containerWith(c.profile);
        // Counted before the reads because the backend still holds the requests of earlier cases;
        // only the difference belongs to this one.
        const auto custodyBefore = requestsTo("/api/v1/couriers/custody");
        const auto settlementsBefore = requestsTo("/api/v1/courier-settlements");
        const auto invoicesBefore = requestsTo("/api/v1/invoices");
        const auto overviewBefore = requestsTo("/api/v1/finance/overview");
        EXPECT_EQ(read(courierCustodyPageProvider(0)).limit, c.custody ? 0 : 20);
        EXPECT_EQ(read(runsheetSettlementPageProvider({0, std::nullopt})).limit, c.custody ? 0 : 20);
        EXPECT_EQ(read(merchantInvoicesPageProvider({std::nullopt, 0, std::nullopt})).limit, c.invoices ? 0 : 20);
        // The default reply also reads as an empty overview, so this holds for every role and only
        // the request count below shows who asked.
        EXPECT_EQ(read(financeOverviewProvider), FinanceOverview{});
        EXPECT_EQ(requestsTo("/api/v1/couriers/custody") - custodyBefore, c.custody ? 1 : 0);
        EXPECT_EQ(requestsTo("/api/v1/courier-settlements") - settlementsBefore, c.custody ? 1 : 0);
        EXPECT_EQ(requestsTo("/api/v1/invoices") - invoicesBefore, c.invoices ? 1 : 0);
        EXPECT_EQ(requestsTo("/api/v1/finance/overview") - overviewBefore, c.overview ? 1 : 0);
    }
}

TEST_F(FinanceProvidersTest, AMerchantReadsOnlyHisOwnInvoicesAndASignedOutUserNoInvoice) {
    containerWith(roleProfile(UserRole::merchant));
    // The named merchant is replaced by the signed-in one, u1. Page numbers start at 0 with 20
    // rows each, so page 1 begins at offset 20.
    read(merchantInvoicesPageProvider({u"someone-else"_s, 1, u"paid"_s}));
    EXPECT_EQ(backend.requests().last().queryValue(u"merchant_id"_s), u"u1"_s);
    EXPECT_EQ(backend.requests().last().queryValue(u"offset"_s), u"20"_s);

    containerWith(roleProfile(UserRole::customerService));
    read(merchantInvoicesPageProvider({u"m7"_s, 0, std::nullopt}));
    EXPECT_EQ(backend.requests().last().queryValue(u"merchant_id"_s), u"m7"_s);

    containerWith(std::nullopt);
    const auto before = backend.requests().size();
    EXPECT_FALSE(read(merchantInvoiceDetailProvider({u"i1"_s, 0})).found);
    EXPECT_EQ(backend.requests().size(), before);
    // A courier may open a single invoice, although the invoice list is closed to that role.
    containerWith(roleProfile(UserRole::courier));
    read(merchantInvoiceDetailProvider({u"i1"_s, 1}));
    EXPECT_EQ(backend.requests().last().path, u"/api/v1/invoices/i1"_s);
}

// For staff a courier, merchant or shipment has to be named; empty texts do not count, and a type
// such as deposit is only a filter and no scope. A courier or merchant is always scoped to the own
// id, whatever the key names.
TEST_F(FinanceProvidersTest, TransactionsNeedANamedScopeExceptForTheCourierOrMerchantHimself) {
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        // The members are, in order, courier, merchant, page, shipment and type. {std::nullopt,
        // "m9", 2} thus asks for the third page of merchant m9, at offset 2 * 20 = 40.
        FinanceTransactionsPageKey key;
        std::optional<Query> sent;  // none: no request
    } cases[] = {
        {"signed out", std::nullopt, {u"c1"_s}, std::nullopt},
        {"finance without a scope", roleProfile(UserRole::finance), {}, std::nullopt},
        {"finance with empty scopes", roleProfile(UserRole::finance), {u""_s, u""_s, 0, u""_s, u"deposit"_s}, std::nullopt},
        {"finance naming a merchant", roleProfile(UserRole::finance), {std::nullopt, u"m9"_s, 2},
         Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"40"_s}, {u"merchant_id"_s, u"m9"_s}, {u"days"_s, u"45"_s}}},
        {"admin naming a shipment", roleProfile(UserRole::admin), {u""_s, std::nullopt, 0, u"s1"_s, u"shipping_fee"_s},
         Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"type"_s, u"shipping_fee"_s},
               {u"shipment_id"_s, u"s1"_s}, {u"days"_s, u"45"_s}}},
        {"a courier naming another", roleProfile(UserRole::courier), {u"c2"_s},
         Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"courier_id"_s, u"u1"_s}, {u"days"_s, u"45"_s}}},
        {"a courier naming nobody", roleProfile(UserRole::courier), {},
         Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"courier_id"_s, u"u1"_s}, {u"days"_s, u"45"_s}}},
        {"a merchant naming another", roleProfile(UserRole::merchant), {std::nullopt, u"m2"_s},
         Query{{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"merchant_id"_s, u"u1"_s}, {u"days"_s, u"45"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        containerWith(c.profile);
        const auto before = backend.requests().size();
        const FinanceTransactionsPage page = read(financeTransactionsPageProvider(c.key));
        if (!c.sent) {
            EXPECT_EQ(backend.requests().size(), before);
            // The page says why it is empty, so a view can tell a missing scope from a scope
            // without transactions.
            EXPECT_TRUE(page.scopeRequired);
            EXPECT_EQ(page.windowDays, 45);
            continue;
        }
        // Exactly one new request makes sure that the last one recorded belongs to this case.
        ASSERT_EQ(backend.requests().size(), before + 1);
        EXPECT_EQ(backend.requests().last().path, u"/api/v1/finance/transactions"_s);
        EXPECT_EQ(backend.requests().last().query, *c.sent);
    }
}

TEST_F(FinanceProvidersTest, ABurstOfBumpsStartsAReadEachAndDeliversOnlyTheNewestAnswer) {
    // A deque keeps references to its elements valid when it grows at the end. Each waiting call
    // holds a reference to its gate, which a growing vector would leave dangling.
    std::deque<test::Gate> gates;
    int calls = 0;
    auto repository = std::make_shared<const FinanceRepository>([&](QString, Json) -> QCoro::Task<Json> {
        // The call's number becomes the total of its answer, so a delivered total names the read
        // it came from.
        const int call = calls++;
        test::Gate& gate = gates.emplace_back();
        co_await gate;
        co_return Json{{"rows", Json::array()}, {"total", call}};
    });
    ProviderContainer& container =
        containerWith(roleProfile(UserRole::admin), {financeRepositoryProvider.overrideWithValue(repository)});
    QList<qint64> delivered;
    const auto subscription = container.watch(runsheetSettlementPageProvider({0, std::nullopt}),
                                              [&](const AsyncValue<RunsheetSettlementPage>& state) {
                                                  // A state that is still loading is left out even if
                                                  // it carries a value, so the list holds finished
                                                  // answers only.
                                                  if (!state.isLoading() && state.hasValue())
                                                      delivered.append(state.value().total);
                                              });
    ASSERT_TRUE(waitUntil([&] { return calls == 1; }));
    // The first read is still waiting at its gate. The bumps neither wait for it nor merge, which
    // makes 1 + 3 = 4 calls.
    for (int bump = 0; bump < 3; ++bump) container.read(financeRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] { return calls == 4; }));
    gates[3].open();  // the newest answer first, then the older ones late
    ASSERT_TRUE(waitUntil([&] { return !delivered.isEmpty(); }));
    for (int older = 2; older >= 0; --older) gates[older].open();
    // Gives the late answers a chance to arrive; without it the next check could pass simply
    // because nothing had been processed yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, QList<qint64>{3});
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(container.read(runsheetSettlementPageProvider({0, std::nullopt})).value().total, 3);
}

TEST_F(FinanceProvidersTest, AMoneyChangeReloadsTheMoneyViewsAndTodaysCounter) {
    ProviderContainer& container = containerWith(roleProfile(UserRole::finance));
    const auto preview = container.watch(runsheetSettlementPreviewProvider(5), [](const auto&) {});
    const auto overview = container.watch(financeOverviewProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("/api/v1/runsheets/5/settlement") == 1 && requestsTo("/api/v1/finance/overview") == 1;
    }));
    // One money change raises both counters by one. The settlement preview follows only the
    // finance counter and goes from 1 read to 2, while the overview goes from 1 to 3.
    const int today = container.read(todayRefreshProvider);
    container.read(financialMutation)();
    EXPECT_EQ(container.read(todayRefreshProvider), today + 1);
    EXPECT_EQ(container.read(financeRefreshProvider), 1);
    // The overview follows both counters, so it reads once for each.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("/api/v1/runsheets/5/settlement") == 2 && requestsTo("/api/v1/finance/overview") == 3;
    }));
    // Today's counter alone reaches the overview, its fourth read, and leaves the preview at two.
    container.read(todayRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] { return requestsTo("/api/v1/finance/overview") == 4; }));
    EXPECT_EQ(requestsTo("/api/v1/runsheets/5/settlement"), 2);
}

TEST_F(FinanceProvidersTest, AProfileThatCannotBeReadFailsTheReadWithoutARequest) {
    container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        userProfileProvider.overrideWith([](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
            throw std::runtime_error("profile unavailable");
            // Never reached, but a co_return is what makes this lambda a coroutine. The exception
            // is therefore stored in the task and appears when the task is awaited, not when the
            // provider calls the lambda.
            co_return std::nullopt;
        })});
    EXPECT_THROW(waitForTask(container_->read(courierCustodyPageProvider(0).future())), std::runtime_error);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(FinanceProvidersTest, OverTheBackendABurstOfBumpsSendsARequestEachAndOnlyTheNewestAnswerLands) {
    // Held answers, each naming its request; the older ones of the burst come back before the newest.
    std::vector<ReplyGate> gates(4);
    FakeRoute& settlement = backend.on("GET", u"/api/v1/runsheets/5/settlement"_s);
    // Each answer carries its own index as expected_cod, so the delivered values 0 and 3 name the
    // requests they came from.
    for (int answer = 0; answer < 4; ++answer)
        settlement.reply(FakeReply(200, QByteArray::fromStdString(
                                            Json{{"data", {{"found", true}, {"runsheet_id", 5}, {"expected_cod", answer}}}}
                                                .dump()))
                             .heldBy(gates[answer]));
    int answered = 0;
    // Counts answers as they pass through. Stale ones never show up in the watched state, so this
    // counter is the only sign here that they have come back.
    auto repository = std::make_shared<const FinanceRepository>([&](QString name, Json parameters) -> QCoro::Task<Json> {
        const Json answer = co_await restFinanceOperation(std::move(name), std::move(parameters));
        ++answered;
        co_return answer;
    });
    ProviderContainer& container =
        containerWith(roleProfile(UserRole::finance), {financeRepositoryProvider.overrideWithValue(repository)});
    QList<double> delivered;
    const auto subscription = container.watch(runsheetSettlementPreviewProvider(5),
                                              [&](const AsyncValue<RunsheetSettlementPreview>& state) {
                                                  if (!state.isLoading() && state.hasValue())
                                                      delivered.append(state.value().expectedCod);
                                              });
    ASSERT_TRUE(backend.waitForRequest(1));
    // The first answer is shown before the burst begins, so the view has a value that a stale
    // answer could wrongly replace.
    gates[0].release();
    ASSERT_TRUE(waitUntil([&] { return delivered == QList<double>{0}; }));

    for (int bump = 0; bump < 3; ++bump) container.read(financeRefreshProvider.notifier()).bump();
    ASSERT_TRUE(backend.waitForRequest(4));
    gates[1].release();
    gates[2].release();
    // Three are the first answer and the two stale ones; the newest is still held, which is why
    // the view must be loading below.
    ASSERT_TRUE(waitUntil([&] { return answered == 3; }));
    EXPECT_EQ(delivered, QList<double>{0});  // stale answers are never shown
    EXPECT_TRUE(container.read(runsheetSettlementPreviewProvider(5)).isLoading());
    gates[3].release();
    ASSERT_TRUE(waitUntil([&] { return delivered.size() == 2; }));
    EXPECT_EQ(delivered, (QList<double>{0, 3}));
    EXPECT_EQ(settlement.hits(), 4);
    EXPECT_EQ(backend.requests().size(), 4);
}

TEST_F(FinanceProvidersTest, AnotherUsersSignInReadsTheMoneyViewsAgainAndSigningOutEmptiesThem) {
    container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        userProfileProvider.overrideWith([](Ref& ref) -> QCoro::Task<std::optional<UserProfile>> {
            // Watching the user id ties the chain together: a new id gives a new profile, and that
            // makes the money views read again.
            const std::optional<QString> id = ref.watch(currentUserIdProvider);
            if (!id) co_return std::nullopt;
            co_return UserProfile{*id, u"N"_s, UserRole::finance, u"co1"_s, 0, std::nullopt};
        })});
    backend.on("GET", u"/api/v1/couriers/custody"_s)
        .reply(200, R"({"data":{"total":1,"limit":20}})")
        .reply(200, R"({"data":{"total":2,"limit":20}})");
    const auto custody = container_->watch(courierCustodyPageProvider(0), [](const auto&) {});
    // Gives -1 while loading or without a value, so that a wait for 0 is met only by a finished
    // page.
    const auto shown = [&] {
        const AsyncValue<CourierCustodyPage>& state = container_->read(courierCustodyPageProvider(0));
        return state.isLoading() || !state.hasValue() ? qint64(-1) : state.value().total;
    };
    ASSERT_TRUE(waitUntil([&] { return shown() == 1; }));

    // The session is changed before the event is sent, so whoever reacts to the event already
    // finds the new user.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return shown() == 2; }));
    EXPECT_EQ(requestsTo("/api/v1/couriers/custody"), 2);

    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    // The 0 is the total of a default page and not a third answer, as the unchanged request count
    // confirms.
    ASSERT_TRUE(waitUntil([&] { return shown() == 0; }));
    EXPECT_EQ(container_->read(courierCustodyPageProvider(0)).value(), CourierCustodyPage{});
    EXPECT_EQ(requestsTo("/api/v1/couriers/custody"), 2);
}
