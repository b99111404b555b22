/*
 * Checks the actions on demo leads: what they send, what they reload and how they behave on
 * failure or while another action is running. Two list queries and the summary stay watched, and
 * each makes its own GET, so a full reload shows as exactly three more reads. Other requests are
 * counted as changes. An action reports success as a bool and leaves its error in the provider's
 * state.
 */
#include "features/admin/presentation/providers/demo_lead_actions.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/admin/data/repositories/demo_lead_repository.h"
#include "features/admin/presentation/providers/demo_lead_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "support/json_assertions.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace tarvo;

namespace {

const QString demoLeadsActionsPath = u"/api/v1/platform/demo-leads"_s;
// Fixed so that the summary's count for the current month does not depend on the day the tests
// run.
const QDateTime leadActionsNow(QDate(2026, 3, 15), QTime(12, 0));

// The list of two queries and the summary watched, as the screen watches them.
class DemoLeadActionsTest : public ShipmentBackendTest {
protected:
    std::unique_ptr<ProviderContainer> container_;
    std::vector<ProviderSubscription> watches_;
    const DemoLeadQuery filtered{std::nullopt, u"won"_s};

    // The fake gives both queries the same two leads; it does not apply the status filter. The
    // second lead has no status on purpose.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        backend.on("GET", demoLeadsActionsPath)
            .reply(200, R"({"data":[{"id":"l1","status":"won","created_at":"2026-03-01T09:00:00"},
                                    {"id":"l2","created_at":"2026-02-27T09:00:00"}]})");
        container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
            demoLeadRepositoryProvider.overrideWithValue(std::make_shared<const DemoLeadRepository>([] { return leadActionsNow; }))});
        watches_.push_back(container_->listen(demoLeadsProvider(DemoLeadQuery()), [](const auto&, const auto&) {}));
        watches_.push_back(container_->listen(demoLeadsProvider(filtered), [](const auto&, const auto&) {}));
        watches_.push_back(container_->listen(demoLeadSummaryProvider, [](const auto&, const auto&) {}));
        // A recorded request does not mean that its answer has been taken in, so the wait also
        // asks for a value from each of the three providers.
        EXPECT_TRUE(waitUntil([&] {
            return reads() == 3 && container_->read(demoLeadSummaryProvider).hasValue() &&
                   container_->read(demoLeadsProvider(filtered)).hasValue() &&
                   container_->read(demoLeadsProvider(DemoLeadQuery())).hasValue();
        }));
    }
    void TearDown() override {
        watches_.clear();
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    DemoLeadActions& actions() { return container_->read(demoLeadActionsProvider.notifier()); }
    int reads() const { return int(backend.requestsTo("GET", demoLeadsActionsPath).size()); }
    // Everything the backend recorded apart from the list reads, whatever its method or path.
    int changes() const { return int(backend.requests().size()) - reads(); }
    void settle() { waitUntil([] { return false; }, std::chrono::milliseconds(150)); }
};

// Takes the task by value so that the coroutine owns it while it is suspended. The optional behind
// the pointer has to live until the task is done; being empty until then, it also tells whether
// the action has finished.
QCoro::Task<> keepOutcome(QCoro::Task<bool> action, std::optional<bool>* outcome) { *outcome = co_await std::move(action); }

}  // namespace

TEST_F(DemoLeadActionsTest, TheListsAndTheSummaryReadTheLeads) {
    // The lead without a status counts as new. Only the lead of 1 March falls in the month of the
    // fixed clock; the one of 27 February does not, so thisMonth is 1.
    const DemoLeadSummary summary = container_->read(demoLeadSummaryProvider).value();
    EXPECT_EQ(summary.countOf(DemoLeadStatus::won), 1);
    EXPECT_EQ(summary.countOf(DemoLeadStatus::newLead), 1);
    EXPECT_EQ(summary.thisMonth, 1);
    EXPECT_EQ(backend.requestsTo("GET", demoLeadsActionsPath)[0].rawQueryString, "");
    EXPECT_EQ(container_->read(demoLeadsProvider(DemoLeadQuery{std::nullopt, u"won"_s})).value().size(), 2)
        << "an equal query built apart shares the cached list";
    EXPECT_EQ(reads(), 3);
}

TEST_F(DemoLeadActionsTest, EachSuccessDropsEveryListAndTheSummary) {
    // The trailing slash keeps this reply to the paths of single leads, so the list keeps its own
    // answer.
    backend.onPrefix("*", demoLeadsActionsPath + u"/"_s).reply(200, R"({"data":{}})");
    // The status change has to stay first, because the check after the loop takes request 3, the
    // one right after the three initial reads, to be its PATCH.
    const struct {
        const char* name;
        std::function<QCoro::Task<bool>()> act;
        int sent;
    } steps[] = {
        {"a status", [&] { return actions().changeStatus(u"l1"_s, DemoLeadStatus::pilot); }, 1},
        {"a contact", [&] { return actions().markLastContacted(u"l1"_s); }, 1},
        {"a follow-up", [&] { return actions().setFollowUp(u"l1"_s, leadActionsNow.addDays(2)); }, 1},
        {"a note", [&] { return actions().addInternalNote(u"l1"_s, u"n"_s, std::nullopt); }, 1},
        {"a blank note sends nothing and still counts as done",
         [&] { return actions().addInternalNote(u"l1"_s, u"  "_s, u"old"_s); }, 0},
        {"a deletion", [&] { return actions().deleteLead(u"l1"_s); }, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const int readsBefore = reads();
        const int changesBefore = changes();
        EXPECT_TRUE(waitForTask(step.act()));
        EXPECT_EQ(changes(), changesBefore + step.sent);
        // Waiting for all three reloads also keeps them out of the next step's starting count. The
        // blank note reloads too, although it sent nothing.
        EXPECT_TRUE(waitUntil([&] { return reads() == readsBefore + 3; }));
        EXPECT_FALSE(container_->read(demoLeadActionsProvider).isLoading());
    }
    EXPECT_EQ(backend.requests()[3].method, "PATCH");
    EXPECT_EQ(jsonOf(backend.requests()[3].body), (Json{{"status", "pilot"}}));
}

TEST_F(DemoLeadActionsTest, AFailureIsTheStateNotAThrowAndReloadsNothing) {
    backend.on("PATCH", demoLeadsActionsPath + u"/l1"_s).reply(422, R"({"message":"bad status"})");
    // The 422 comes back as false; the exception itself is found only in the provider's state.
    EXPECT_FALSE(waitForTask(actions().changeStatus(u"l1"_s, DemoLeadStatus::won)));
    const AsyncValue<std::monostate> state = container_->read(demoLeadActionsProvider);
    ASSERT_TRUE(state.hasError());
    EXPECT_THROW(std::rethrow_exception(state.error()), BackendApiException);
    settle();
    EXPECT_EQ(reads(), 3);
}

TEST_F(DemoLeadActionsTest, ASecondActionWhileOneRunsReturnsFalseAndSendsNothing) {
    // The 300 ms delay keeps the first action running while the next two are tried.
    backend.on("PATCH", demoLeadsActionsPath + u"/l1"_s).reply(FakeReply(200, R"({"data":{}})").delayedBy(std::chrono::milliseconds(300)));
    std::optional<bool> first;
    launch(keepOutcome(actions().markLastContacted(u"l1"_s), &first), "first action");
    // Nothing is awaited between the launch and this check, so the action has to mark itself busy
    // before it first suspends.
    ASSERT_TRUE(actions().busy());
    EXPECT_FALSE(waitForTask(actions().deleteLead(u"l1"_s)));
    // The refusal holds for another lead as well: one running action blocks them all.
    EXPECT_FALSE(waitForTask(actions().changeStatus(u"l2"_s, DemoLeadStatus::lost)));
    EXPECT_TRUE(actions().busy()) << "a refusal leaves the running action's state";
    EXPECT_TRUE(waitUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(*first);
    EXPECT_EQ(changes(), 1);
    EXPECT_TRUE(backend.requestsTo("DELETE", demoLeadsActionsPath + u"/l1"_s).isEmpty());
}
