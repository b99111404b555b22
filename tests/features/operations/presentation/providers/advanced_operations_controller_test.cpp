/*
 * Runs the controller's actions from one table against a fake backend and checks what each
 * returns, the state it leaves and which views it makes build again. Wrappers turn the differing
 * result types into JSON, so a single loop can compare them. The fixture's container replaces the
 * lists and branch views with logging ones, and the tests compare those logs and two refresh
 * counters around each action. The later tests cover manifests with incomplete answers and the
 * handling of a password.
 */
#include "core/providers/refresh_counters.h"
#include "core/utils/error_text_form.h"
#include "core/utils/friendly_error_message.h"
#include "features/branches/branch_view_builds.h"
#include "features/operations/operations_list_builds.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"
#include "support/warning_capture.h"

#include <functional>

using namespace tarvo;

namespace {

using Controller = AdvancedOperationsController;

// Every action's outcome as JSON: its result on success (null for none), the text "failed" otherwise.
template <typename T>
Json outcomeJson(const ActionOutcome<T>& outcome) {
    if (!outcome) return "failed";
    // An outcome without a value has nothing to convert, so the other branch must not be compiled
    // for void; success then shows as JSON null.
    if constexpr (std::is_void_v<T>)
        return nullptr;
    else
        return Json(outcome.value());
}

// Hides each action's own result type behind one signature, so they fit in one table. The lambda
// is a coroutine that reads its captured action from the closure, so the std::function has to stay
// alive until the task ends. The loops ensure this: the table lives for the whole loop and each
// task is awaited within its turn.
template <typename Action>
std::function<QCoro::Task<Json>(Controller&)> act(Action action) {
    return [action](Controller& controller) -> QCoro::Task<Json> { co_return outcomeJson(co_await action(controller)); };
}

// One action, the lists it reads again on success, and whether it is an operational change of the day.
struct ControllerCase {
    const char* name;
    std::function<QCoro::Task<Json>(Controller&)> run;
    QStringList refreshed;
    bool today = false;
    const char* result = "null";
};

// The ids 3 and 7 are the origin_hub_id and the target's hub_id in the reply the success test
// scripts, and m1 is its manifest id. Change them together.
const QStringList manifestBranches = [] {
    QStringList views = BranchViewBuilds::pagesAndHubs({3, 7}) << u"items m1"_s;
    return views;
}();

// The order of rebuilding is not part of the check. Sorting keeps duplicates, so a name logged
// twice still makes the comparison fail.
QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// The expected results come from fields of the one shared reply: its id gives "m1", code gives
// "1234", updated gives 2 for the optimised route and assigned gives 4 for auto-assign. A new
// action needs its row here to be covered by both the success and the failure loop.
QList<ControllerCase> everyAction() {
    const QStringList manifestLists{u"candidates"_s, u"manifests"_s};
    return {
        {"create a manifest", act([](Controller& c) { return c.createDispatchManifest(u"t1"_s, {u"s1"_s}, {}); }),
         manifestLists + manifestBranches, false, R"("m1")"},
        {"cancel a manifest", act([](Controller& c) { return c.cancelDispatchManifest(u"m1"_s, {}); }),
         manifestLists + manifestBranches},
        {"receive a manifest", act([](Controller& c) { return c.receiveDispatchManifest(u"m1"_s); }),
         manifestLists + manifestBranches},
        {"transport details", act([](Controller& c) { return c.updateDispatchManifestExternalDetails(u"m1"_s, {}); }),
         manifestLists},
        {"save a target", act([](Controller& c) { return c.upsertDispatchTarget({.targetType = u"branch"_s}); }),
         {u"targets"_s}},
        {"inspect a return", act([](Controller& c) { return c.inspectReturn({.returnId = u"r1"_s}); }),
         {u"ledger"_s, u"returns"_s}, true},
        {"receive a return", act([](Controller& c) { return c.receiveReturn({.trackingNumber = u"A1"_s}); }),
         {u"returns"_s}, true},
        {"a merchant return sheet",
         act([](Controller& c) { return c.createMerchantReturnSheet(u"m"_s, {u"r1"_s}, {}); }), {u"returns"_s}, true,
         R"("m1")"},
        {"handle a request", act([](Controller& c) { return c.handleCustomerRequest(u"q1"_s, u"approved"_s); }),
         {u"requests"_s}},
        {"move a ticket", act([](Controller& c) { return c.updateTicketStatus(u"t1"_s, u"closed"_s, {}); }),
         {u"tickets"_s}},
        {"record an interaction", act([](Controller& c) { return c.addSupportInteraction({.channel = u"call"_s}); }),
         {u"interactions"_s, u"tickets"_s}},
        {"a customer's request",
         act([](Controller& c) { return c.createCustomerDeliveryRequest({.trackingNumber = u"A1"_s}); }), {}, false,
         R"("m1")"},
        {"a customer's rating", act([](Controller& c) { return c.submitCustomerFeedback({.rating = 5}); }), {}, false,
         R"("m1")"},
        {"record an attempt", act([](Controller& c) { return c.recordDeliveryAttempt({.shipmentId = u"s1"_s}); }),
         {u"attempts"_s, u"delayed"_s}, true},
        {"issue a code", act([](Controller& c) { return c.createDeliveryOtp(u"s1"_s); }), {}, false, R"("1234")"},
        {"check a code", act([](Controller& c) { return c.verifyDeliveryOtp(u"s1"_s, u"1234"_s); }), {}},
        {"optimise a route", act([](Controller& c) { return c.optimizeRoutePlan(u"p1"_s); }), {u"route plans"_s},
         false, "2"},
        {"auto-assign", act([](Controller& c) { return c.autoAssignShipments(5, QDate(2026, 3, 4), {}); }),
         {u"delayed"_s, u"route plans"_s}, true, "4"},
        {"record an expense", act([](Controller& c) { return c.recordCompanyExpense({.idempotencyKey = u"k"_s}); }),
         {u"closings"_s, u"expenses"_s, u"ledger"_s, u"profit"_s}},
        {"close a day", act([](Controller& c) { return c.closeAccountingDay(QDate(2025, 3, 7), {}); }),
         {u"closings"_s, u"ledger"_s, u"profit"_s}},
        {"issue a receipt", act([](Controller& c) { return c.createCourierCashReceipt(u"tx1"_s); }), {u"receipts"_s}},
        {"a user action",
         act([](Controller& c) { return c.runAdminUserAction(u"enable"_s, u"u9"_s, std::nullopt, std::nullopt); }),
         {u"access logs"_s}},
        {"a permission", act([](Controller& c) { return c.updateRolePermission(u"admin"_s, u"x"_s, true); }),
         {u"permissions"_s}},
    };
}

// The controller over a fake backend, with every list and branch view watched and logging its builds.
class AdvancedOperationsControllerTest : public ShipmentBackendTest {
protected:
    // Both logs are declared before the container, whose overrides report to them, so they also
    // outlive it.
    OperationsListBuilds lists;
    BranchViewBuilds branches;
    std::unique_ptr<ProviderContainer> container_;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        std::vector<ProviderOverride> overrides = lists.overrides();
        // The overrides of both logs have to be joined before the container is built, as it takes
        // them in its constructor; watching can start after that.
        for (ProviderOverride& view : branches.overrides()) overrides.push_back(std::move(view));
        container_ = std::make_unique<ProviderContainer>(std::move(overrides));
        lists.watchEveryList(*container_);
        branches.watchEveryView(*container_);
    }
    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    Controller& controller() { return container_->read(advancedOperationsControllerProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return container_->read(advancedOperationsControllerProvider); }
    int today() { return container_->read(todayRefreshProvider); }
    int detailRefreshes() { return container_->read(shipmentDetailRefreshProvider); }
    // Taking the list log is what starts it anew for the next action. The branch log is read
    // without being taken, so the loops call branches.forget() before each run.
    QStringList rebuilt() { return sorted(lists.takeRebuilt() + branches.rebuilt()); }
};

}  // namespace

TEST_F(AdvancedOperationsControllerTest, EachActionReturnsItsResultAndReadsAgainOnlyWhatItChanged) {
    // One reply answers any method and path, including the follow-up read of a manifest, so it
    // carries the fields of several different answers.
    backend.onPrefix("*", u"/"_s)
        .reply(200, R"({"data":{"id":"m1","origin_hub_id":3,"target":{"hub_id":7},"assigned":4,"updated":2,
                                "code":"1234"}})");
    for (const ControllerCase& c : everyAction()) {
        SCOPED_TRACE(c.name);
        branches.forget();
        // The counters keep growing through the loop, so each action is judged by the difference:
        // one step or none.
        const int todayBefore = today();
        const int detailsBefore = detailRefreshes();
        EXPECT_THAT(waitForTask(c.run(controller())), JsonIs(c.result));
        EXPECT_TRUE(state().hasValue() && !state().hasError() && !state().isLoading());
        EXPECT_EQ(rebuilt(), sorted(c.refreshed));
        EXPECT_EQ(today() - todayBefore, c.today ? 1 : 0);
        // The detail counter moves for the same actions that rebuild the items of m1, which are
        // creating, cancelling and receiving a manifest.
        EXPECT_EQ(detailRefreshes() - detailsBefore, c.refreshed.contains(u"items m1"_s) ? 1 : 0);
    }
}

TEST_F(AdvancedOperationsControllerTest, AFailedActionEndsInErrorRefreshesNothingAndTheNextSuccessClearsIt) {
    backend.onPrefix("*", u"/"_s).reply(422, R"({"message":"refused"})");
    for (const ControllerCase& c : everyAction()) {
        SCOPED_TRACE(c.name);
        branches.forget();
        EXPECT_THAT(waitForTask(c.run(controller())), JsonIs(R"("failed")"));
        EXPECT_TRUE(state().hasError());
        EXPECT_TRUE(rebuilt().isEmpty());
    }
    // The loop shares one container, so a single look at zero covers all the failed actions before
    // it.
    EXPECT_EQ(today(), 0);
    EXPECT_EQ(detailRefreshes(), 0);

    // This exact route takes precedence over the catch-all refusal above, so the next action can
    // succeed and clear the error.
    backend.on("POST", u"/api/v1/customer-requests/q1/handle"_s).reply(200, "{}");
    EXPECT_TRUE(waitForTask(controller().handleCustomerRequest(u"q1"_s, u"approved"_s)));
    EXPECT_FALSE(state().hasError());
}

// Receiving succeeds, but the read that would name the manifest's branches fails. The action still
// counts as a success and refreshes the two manifest lists; the branch views and the detail
// counter stay as they were, since there are no branch ids to go by.
TEST_F(AdvancedOperationsControllerTest, AManifestWhoseBranchesCannotBeReadIsStillReceived) {
    backend.on("POST", u"/api/v1/manifests/m1/receive"_s).reply(200, "{}");
    backend.on("GET", u"/api/v1/manifests/m1"_s).reply(500, "{}");
    EXPECT_TRUE(waitForTask(controller().receiveDispatchManifest(u"m1"_s)));
    EXPECT_FALSE(state().hasError());
    EXPECT_EQ(rebuilt(), (QStringList{u"candidates"_s, u"manifests"_s}));
    EXPECT_EQ(detailRefreshes(), 0);
}

TEST_F(AdvancedOperationsControllerTest, AManifestCreatedWithoutAnIdRefreshesEveryBranchPageWithoutReadingTheList) {
    backend.on("POST", u"/api/v1/manifests"_s).reply(201, R"({"data":{"status":"created"}})");
    const ActionOutcome<QString> created = waitForTask(controller().createDispatchManifest(u"t1"_s, {u"s1"_s}, {}));
    ASSERT_TRUE(created);
    EXPECT_EQ(created.value(), QString());
    EXPECT_EQ(backend.requests().size(), 1);
    // Without an id the branches are unknown, so the expected names come from an empty id set,
    // which covers the pages of all branches. No items entry is expected, as there is no manifest
    // to name, yet the detail counter still moves.
    EXPECT_EQ(rebuilt(), sorted(BranchViewBuilds::pagesAndHubs({}) << u"candidates"_s << u"manifests"_s));
    EXPECT_EQ(detailRefreshes(), 1);
}

TEST_F(AdvancedOperationsControllerTest, APasswordResetThatFailsNeverShowsThePassword) {
    const QString password = u"S3cret-Pass!"_s;
    backend.on("POST", u"/api/v1/admin/users/actions"_s)
        .reply(500, R"({"message":"server error"})")
        .reply(FakeReply::dropped());
    // Starts before the first attempt so that warnings from both are caught: one answered with an
    // error, the other with a dropped connection.
    test::WarningCapture warnings;
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        const ActionOutcome<> outcome =
            waitForTask(controller().runAdminUserAction(u"reset_password"_s, u"u9"_s, password, std::nullopt));
        ASSERT_FALSE(outcome);
        EXPECT_FALSE(errorTextForm(outcome.error()).contains(password));
        EXPECT_FALSE(friendlyErrorMessage(outcome.error()).contains(password));
    }
    EXPECT_FALSE(test::WarningCapture::warnings().join(u"\n"_s).contains(password));
    // Proves the password was really sent; otherwise the checks above could pass merely because it
    // never got that far.
    EXPECT_EQ(jsonOf(backend.requests().first().body)["password"].get<QString>(), password);
}
