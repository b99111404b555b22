/*
 * Checks how the controller turns a new account or a profile edit into a chain of requests: the
 * account or profile first, then a pricing rule, then a sales assignment. A failed step stops the
 * later ones, yet the users list still reloads once the account exists or an edit has partly gone
 * through. The fixture swaps that list for a counter, so the backend records the controller's own
 * writes without list loads among them. Busy must be set during a write and cleared after it,
 * whether it succeeded or failed.
 */
#include "core/providers/app_timing_providers.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/admin/presentation/providers/user_accounts_controller.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"
#include "support/warning_capture.h"

#include <QtCore/QDateTime>
#include <gmock/gmock.h>

using namespace tarvo;

namespace {

// The controller over a fake backend, on 2 March 2026, with the users list watched as the screen does
// and counting its loads.
class UserAccountsControllerTest : public ShipmentBackendTest {
protected:
    // Shared with the provider override, which keeps its own pointer to the counter, so neither
    // side depends on the other's lifetime.
    std::shared_ptr<int> listBuilds_ = std::make_shared<int>(0);
    std::unique_ptr<ProviderContainer> container_;
    std::optional<ProviderSubscription> listWatch_;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        std::vector<ProviderOverride> overrides;
        // Fixes today as 2 March 2026, the start date an assignment gets when none is given.
        overrides.push_back(clockProvider.overrideWithValue(
            std::function<QDateTime()>([] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); })));
        // Counts a build and returns no rows, without a request. The captured pointer lives in the
        // lambda object and not in the coroutine's frame, so it is used before any suspension; a
        // co_await placed ahead of it would need the lambda to be still alive.
        overrides.push_back(adminUsersProvider.overrideWith([builds = listBuilds_](Ref&) -> QCoro::Task<QList<Json>> {
            ++*builds;
            co_return QList<Json>{};
        }));
        container_ = std::make_unique<ProviderContainer>(std::move(overrides));
        // Listening causes the first load and keeps the list watched, so an invalidation leads to
        // a new build without a test having to read it.
        listWatch_.emplace(container_->listen(adminUsersProvider, [](const auto&, const auto&) {}));
    }
    void TearDown() override {
        // The subscription must end before its container does.
        listWatch_.reset();
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    UserAccountsController& controller() { return container_->read(userAccountsControllerProvider.notifier()); }
    bool busy() { return container_->read(userAccountsControllerProvider).busy; }

    // The parsed bodies in the order they were sent, for one method and path.
    QList<Json> bodiesTo(QByteArrayView method, const QString& path) const {
        QList<Json> bodies;
        for (const RecordedRequest& request : backend.requestsTo(method, path)) bodies << jsonOf(request.body);
        return bodies;
    }
    // The reloads of the list after its first load.
    int listReloads() const { return *listBuilds_ - 1; }
};

// The e-mail must be missing from the request, and the password must arrive with its outer spaces
// untrimmed.
NewAccount courierWithoutEmail() {
    return {.fullName = u"Omar"_s,
            .email = {},
            .password = u" pass word "_s,
            .role = u"courier"_s,
            .phone = u"+201001234567"_s,
            .companyId = u"c1"_s};
}

// The company is left out of the request while the city and the commercial register are sent as
// they stand, so the two ways of handling optional texts both show.
NewAccount merchantAccount() {
    return {.fullName = u"Mona"_s,
            .email = u"m@x.io"_s,
            .password = u"12345678"_s,
            .role = u"merchant"_s,
            .phone = u"0100"_s,
            .companyId = u""_s,
            .hubId = 7,
            .storeName = u"Shop"_s,
            .city = u""_s,
            .pickupAddress = u"12 Nile"_s,
            .commercialRegister = u""_s};
}

// The start date lies a year before the fixed clock, so a body carrying 2025-03-07 proves that the
// given date wins over today. The id is not part of the body that is sent.
SalesAssignmentPayload agentFixed(double value) {
    return {.enabled = true,
            .id = u"old"_s,
            .salesAgentId = u"a1"_s,
            .commissionType = u"fixed"_s,
            .commissionValue = value,
            .startsAt = QDate(2025, 3, 7),
            .endsAt = std::nullopt,
            .notes = std::nullopt};
}

}  // namespace

// Uses the plain backend fixture because the other one replaces this provider with a counter. The
// rows sit under data.rows, and the 7 is dropped for not being an object, which leaves one.
TEST_F(ShipmentBackendTest, TheUsersListIsOneGetOfFiveHundredReadFromItsRows) {
    backend.on("GET", u"/api/v1/admin/users"_s).reply(200, R"({"data":{"rows":[{"id":"u1"},7]}})");
    ProviderContainer container;
    const QList<Json> rows = waitForTask(container.read(adminUsersProvider.future()));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["id"], "u1");
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_EQ(backend.requests()[0].rawQueryString, "limit=500");
}

TEST_F(UserAccountsControllerTest, TheAccountBodiesCarryOnlyWhatEachAccountGives) {
    struct Case {
        const char* name;
        NewAccount account;
        const char* body;
    };
    // Built from the courier so that the differences stand out: another role, an e-mail, no
    // company, and a store name that must not reach the body because the role is not merchant.
    NewAccount owner = courierWithoutEmail();
    owner.role = u"platform_owner"_s;
    owner.email = u"o@x.io"_s;
    owner.companyId = std::nullopt;
    owner.storeName = u"ignored for staff"_s;
    const Case cases[] = {
        {"a courier without an e-mail, the password with its spaces", courierWithoutEmail(),
         R"({"name":"Omar","password":" pass word ","role":"courier","phone":"+201001234567","company_id":"c1"})"},
        {"a platform owner without a company, store texts left out", owner,
         R"({"name":"Omar","email":"o@x.io","password":" pass word ","role":"platform_owner","phone":"+201001234567"})"},
        {"a merchant: an empty company left out, empty texts sent", merchantAccount(),
         R"({"name":"Mona","email":"m@x.io","password":"12345678","role":"merchant","phone":"0100","hub_id":7,
             "store_name":"Shop","city":"","pickup_address":"12 Nile","commercial_register":""})"},
    };
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"data":{"id":"n1"}})");
    // Answered although no prices are passed: a rule sent by mistake would succeed, and the
    // request count below would reveal it.
    backend.on("POST", u"/api/v1/pricing/rules"_s).reply(201, "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The backend is shared by the cases, so the count is taken relative to what the earlier
        // ones sent.
        const int before = int(backend.requests().size());
        const AccountCreation created = waitForTask(controller().createUser(c.account, std::nullopt, std::nullopt));
        EXPECT_FALSE(created.failure);
        EXPECT_TRUE(created.extrasSaved);
        EXPECT_EQ(created.accountId, u"n1"_s);
        ASSERT_EQ(backend.requests().size(), before + 1);
        EXPECT_THAT(backend.requests().last().body, JsonIs(c.body));
    }
}

TEST_F(UserAccountsControllerTest, AMerchantGetsItsDefaultRuleThenItsAssignmentAfterTheAccount) {
    // Here the id is a number at the top level, where the other tests have a string under "data".
    // It must reach the later bodies as the string "42".
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"id":42})");
    backend.on("POST", u"/api/v1/pricing/rules"_s).reply(201, "{}");
    backend.on("POST", u"/api/v1/sales-assignments"_s).reply(201, "{}");
    // Prices that are not set still go out: the base cost as an explicit null, the included weight
    // as 1.0 and the other fees as 0.0.
    const MerchantPrices prices{.baseCostOverride = std::nullopt, .returnFee = 5, .codFeePercent = 1.5};
    const AccountCreation created = waitForTask(controller().createUser(merchantAccount(), prices, agentFixed(12.5)));
    EXPECT_FALSE(created.failure);
    EXPECT_TRUE(created.extrasSaved);

    QList<QByteArray> order;
    for (const RecordedRequest& request : backend.requests()) order << request.method + " " + request.rawPath;
    // The account has to come first, since both later bodies carry the id from its answer.
    EXPECT_EQ(order, (QList<QByteArray>{"POST /api/v1/admin/users", "POST /api/v1/pricing/rules",
                                        "POST /api/v1/sales-assignments"}));
    // Three writes lead to one reload, not one for each.
    EXPECT_EQ(listReloads(), 1);
    EXPECT_THAT(backend.requests()[1].body,
                JsonIs(R"({"merchant_id":"42","base_cost_override":null,"return_fee":5.0,"included_weight_kg":1.0,
                           "extra_kg_cost":0.0,"cod_fee_fixed":0.0,"cod_fee_percent":1.5,"is_active":true})"));
    // An end date and notes that are not set are left out, unlike the null base cost in the rule.
    EXPECT_THAT(backend.requests()[2].body,
                JsonIs(R"({"merchant_id":"42","sales_agent_id":"a1","commission_type":"fixed",
                           "commission_value":12.5,"starts_at":"2025-03-07"})"));
    EXPECT_FALSE(busy());
}

TEST_F(UserAccountsControllerTest, TheAssignmentIsSentOnlyWhenThereIsOneToSend) {
    struct Case {
        const char* name;
        std::optional<SalesAssignmentPayload> payload;
        const char* body;  // nullptr: nothing sent
    };
    SalesAssignmentPayload off = agentFixed(3);
    off.enabled = false;
    SalesAssignmentPayload noAgent = agentFixed(3);
    noAgent.salesAgentId = u""_s;
    // It has no start date, so 2026-03-02 from the fixed clock is expected, and its commission
    // type is expected to go out as "percentage".
    SalesAssignmentPayload dated{.enabled = true,
                                 .salesAgentId = u"a2"_s,
                                 .commissionType = u""_s,
                                 .commissionValue = 2,
                                 .endsAt = QDate(2026, 5, 31),
                                 .notes = u"north"_s};
    const Case cases[] = {
        {"no payload", std::nullopt, nullptr},
        {"the section off", off, nullptr},
        {"no agent", noAgent, nullptr},
        {"a value of zero", agentFixed(0), nullptr},
        {"a negative value", agentFixed(-1), nullptr},
        {"no start is today, an end and notes", dated,
         R"({"merchant_id":"m9","sales_agent_id":"a2","commission_type":"percentage","commission_value":2.0,
             "starts_at":"2026-03-02","ends_at":"2026-05-31","notes":"north"})"},
    };
    // The profile step succeeds in each case, so a missing assignment can be put down to the
    // payload and not to an earlier failure.
    backend.on("PATCH", u"/api/v1/profiles/m9/merchant-details"_s).reply(200, "{}");
    backend.on("POST", u"/api/v1/sales-assignments"_s).reply(201, "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = int(backend.requestsTo("POST", u"/api/v1/sales-assignments"_s).size());
        // An update with a store name goes to the merchant details path answered above.
        const ProfileUpdate update{.fullName = u"Mona"_s, .phone = u"0100"_s, .storeName = u"Shop"_s};
        // updateUser returns a message on failure and nothing on success, so false is the good
        // result. A payload that is not sent is no failure either.
        EXPECT_FALSE(waitForTask(controller().updateUser(u"m9"_s, update, std::nullopt, c.payload)));
        const QList<Json> sent = bodiesTo("POST", u"/api/v1/sales-assignments"_s);
        if (!c.body) {
            EXPECT_EQ(sent.size(), before);
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_THAT(sent.last(), JsonIs(c.body));
    }
}

// Without an id the rule and the assignment have no merchant to name, so neither is sent. The
// account still counts as created: failure stays empty, extrasSaved turns false, and the list
// reloads to show it.
TEST_F(UserAccountsControllerTest, AnAnswerWithoutAnIdSendsNoExtrasAndSaysSo) {
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"data":{"name":"Mona"}})");
    const AccountCreation created =
        waitForTask(controller().createUser(merchantAccount(), MerchantPrices{}, agentFixed(12.5)));
    EXPECT_FALSE(created.failure);
    EXPECT_FALSE(created.extrasSaved);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/pricing/rules"_s).isEmpty());
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/sales-assignments"_s).isEmpty());
    EXPECT_EQ(listReloads(), 1);
}

TEST_F(UserAccountsControllerTest, AFailedRuleKeepsTheAccountStopsTheAssignmentAndStillReloads) {
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"data":{"id":"n2"}})");
    backend.on("POST", u"/api/v1/pricing/rules"_s).reply(422, R"({"message":"bad rule"})");
    const AccountCreation created =
        waitForTask(controller().createUser(merchantAccount(), MerchantPrices{}, agentFixed(12.5)));
    // failure speaks for the account alone. A refused rule is reported through extrasSaved, so the
    // caller can tell an existing account with missing extras from one that was not created.
    EXPECT_FALSE(created.failure);
    EXPECT_FALSE(created.extrasSaved);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/sales-assignments"_s).isEmpty());
    EXPECT_EQ(listReloads(), 1);
    EXPECT_FALSE(busy());
}

TEST_F(UserAccountsControllerTest, AFailedCreationGivesItsMessageClearsBusyAndDoesNotReload) {
    backend.on("POST", u"/api/v1/admin/users"_s).reply(422, R"({"message":"The email has already been taken."})");
    const QString password = u"S3cret-Pass!"_s;
    NewAccount account = courierWithoutEmail();
    account.password = password;
    // Starts before the call so that warnings logged during it are captured.
    test::WarningCapture warnings;
    const AccountCreation created = waitForTask(controller().createUser(account, std::nullopt, std::nullopt));
    ASSERT_TRUE(created.failure);
    EXPECT_FALSE(created.failure->isEmpty());
    // The password must appear neither in the message given back nor in the captured warnings.
    EXPECT_FALSE(created.failure->contains(password));
    EXPECT_FALSE(created.extrasSaved);
    EXPECT_FALSE(busy());
    // No account was created, so there is nothing new to load.
    EXPECT_EQ(listReloads(), 0);
    EXPECT_FALSE(test::WarningCapture::warnings().join(u"\n"_s).contains(password));
}

TEST_F(UserAccountsControllerTest, UpdatesGoToTheProfileOrItsMerchantDetailsAsOneEncodedSegment) {
    struct Case {
        const char* name;
        QString id;
        ProfileUpdate update;
        QByteArray rawPath;
        const char* body;
    };
    // The id "u 7/x" must become u%207%2Fx: an unescaped slash would split it into two path
    // segments. The store fields decide the path, as the staff update without them goes to the
    // profile itself.
    const Case cases[] = {
        {"a staff profile: name and phone only",
         u"u 7/x"_s,
         {.fullName = u"Omar"_s, .phone = u"0100"_s},
         "/api/v1/profiles/u%207%2Fx",
         R"({"full_name":"Omar","phone":"0100"})"},
        {"a merchant without a hub sends no hub_id",
         u"m1"_s,
         {.fullName = u"Mona"_s,
          .phone = u"0100"_s,
          .storeName = u""_s,
          .city = u""_s,
          .pickupAddress = u""_s,
          .commercialRegister = u""_s},
         "/api/v1/profiles/m1/merchant-details",
         R"({"full_name":"Mona","phone":"0100","store_name":"","city":"","pickup_address":"","commercial_register":""})"},
        {"a merchant with a hub",
         u"m1"_s,
         {.fullName = u"Mona"_s, .phone = u"0100"_s, .storeName = u"Shop"_s, .city = u"Giza"_s, .hubId = 3},
         "/api/v1/profiles/m1/merchant-details",
         R"({"full_name":"Mona","phone":"0100","store_name":"Shop","city":"Giza","hub_id":3})"},
    };
    // One answer for the whole prefix covers both the profile and its merchant details.
    backend.onPrefix("PATCH", u"/api/v1/profiles/"_s).reply(200, "{}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(waitForTask(controller().updateUser(c.id, c.update, std::nullopt, std::nullopt)));
        const RecordedRequest& sent = backend.requests().last();
        EXPECT_EQ(sent.method, "PATCH");
        EXPECT_EQ(sent.rawPath, c.rawPath);
        EXPECT_THAT(sent.body, JsonIs(c.body));
    }
    // One reload for each of the three updates.
    EXPECT_EQ(listReloads(), 3);
}

TEST_F(UserAccountsControllerTest, AFailedUpdateStopsTheLaterRequestsGivesItsMessageAndStillReloads) {
    backend.on("PATCH", u"/api/v1/profiles/m1/merchant-details"_s).reply(200, "{}");
    backend.on("POST", u"/api/v1/pricing/rules"_s).reply(500, R"({"message":"down"})");
    const ProfileUpdate update{.fullName = u"Mona"_s, .phone = u"0100"_s, .storeName = u"Shop"_s};
    // Unlike createUser, which reports a failed rule through extrasSaved, updateUser returns the
    // message itself.
    const std::optional<QString> failure =
        waitForTask(controller().updateUser(u"m1"_s, update, MerchantPrices{.returnFee = 4}, agentFixed(3)));
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isEmpty());
    // value(0) gives a default Json when no rule was sent, so the match fails instead of reading
    // past the end of the list.
    EXPECT_THAT(bodiesTo("POST", u"/api/v1/pricing/rules"_s).value(0),
                JsonIs(R"({"merchant_id":"m1","base_cost_override":null,"return_fee":4.0,"included_weight_kg":1.0,
                           "extra_kg_cost":0.0,"cod_fee_fixed":0.0,"cod_fee_percent":0.0,"is_active":true})"));
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/sales-assignments"_s).isEmpty());
    // The profile had already been changed when the rule failed, so the list has to load again.
    EXPECT_EQ(listReloads(), 1);
    EXPECT_FALSE(busy());
}

TEST_F(UserAccountsControllerTest, BusyHoldsWhileAWriteRunsAndAPostedAssignmentRefreshesTheSalesLists) {
    backend.on("GET", u"/api/v1/sales-agents"_s).reply(200, R"({"data":[{"id":"a1"}]})");
    backend.on("PATCH", u"/api/v1/profiles/m1/merchant-details"_s).reply(200, "{}");
    backend.on("POST", u"/api/v1/sales-assignments"_s).reply(201, "{}");
    // Loads the agents once, so that a second request can later be traced to the posted
    // assignment.
    EXPECT_EQ(waitForTask(container_->read(salesAgentsProvider.future())).size(), 1);

    const ProfileUpdate update{.fullName = u"Mona"_s, .phone = u"0100"_s, .storeName = u"Shop"_s};
    // A QCoro task starts running when it is called, up to its first suspension. Holding it
    // without waiting lets the test see busy while the write is under way.
    QCoro::Task<std::optional<QString>> running = controller().updateUser(u"m1"_s, update, std::nullopt, agentFixed(3));
    EXPECT_TRUE(busy());
    EXPECT_FALSE(waitForTask(std::move(running)));
    EXPECT_FALSE(busy());
    waitForTask(container_->read(salesAgentsProvider.future()));
    // One load came before the update and one after it. A kept value would have left the count at
    // 1.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/sales-agents"_s).size(), 2);
}
