/*
 * Checks which views each runsheet action refreshes, what a creation sends and how it fails, and
 * how the runsheet providers cache. For the controller tests the views are replaced by versions
 * that log their builds, while the controller itself talks to a fake backend; a test empties the
 * log, runs an action and compares what was logged since. Two counters, one for the Today views
 * and one for finance, are compared in the same way. The provider tests further down use no
 * overrides and count requests instead.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/refresh_counters.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/state_error.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/branch_runsheet_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_providers.h"
#include "features/operations/runsheet_rows.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/fake_audio.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <functional>

using namespace tarvo;

namespace {

constexpr qint64 kSheet = 7;     // the runsheet the actions change
constexpr qint64 kCreated = 12;  // the one a creation makes
// The hub a creation is made for; kHub + 1 is watched too, so that a refresh reaching the wrong
// branch shows.
constexpr qint64 kHub = 4;

// The views a runsheet change may read again, each logging "<view> <key>" when it is built and read
// from no backend; the shipment table, real over the fake backend, logs "table" whenever it loads
// afresh.
class RunsheetViewBuilds {
public:
    // The closures share the log by pointer, so what they append after this call returns is still
    // seen by take(). None of them uses its Ref, so no build comes from a changed dependency. Each
    // body logs before it returns and awaits nothing.
    std::vector<ProviderOverride> overrides() {
        const auto log = built_;
        const auto logged = [log](QString name) { log->append(std::move(name)); };
        return {
            activeRunsheetsProvider.overrideWith([logged](Ref&) -> QCoro::Task<QList<Runsheet>> {
                logged(u"active"_s);
                co_return QList<Runsheet>();
            }),
            returnsReceivingRunsheetsProvider.overrideWith([logged](Ref&) -> QCoro::Task<QList<Runsheet>> {
                logged(u"returns"_s);
                co_return QList<Runsheet>();
            }),
            runsheetDetailsProvider.overrideWith([logged](Ref&, const qint64& id) -> QCoro::Task<Runsheet> {
                // The key is part of the entry, so refreshing runsheet 12 when 7 was meant gives
                // "details 12" and fails the comparison.
                logged(u"details %1"_s.arg(id));
                co_return Runsheet();
            }),
            runsheetShipmentsProvider.overrideWith([logged](Ref&, const qint64& id) -> QCoro::Task<QList<Shipment>> {
                logged(u"shipments %1"_s.arg(id));
                co_return QList<Shipment>();
            }),
            runsheetReturnItemsProvider.overrideWith(
                [logged](Ref&, const qint64& id) -> QCoro::Task<QList<RunsheetReturnItem>> {
                    logged(u"items %1"_s.arg(id));
                    co_return QList<RunsheetReturnItem>();
                }),
            courierActiveShipmentsProvider.overrideWith([logged](Ref&) -> QCoro::Task<QList<Shipment>> {
                logged(u"courier"_s);
                co_return QList<Shipment>();
            }),
            branchRunsheetListProvider.overrideWith(
                [logged](Ref&, const qint64& hub) -> QCoro::Task<BranchPageResult<BranchRunsheetItem>> {
                    logged(u"branch list %1"_s.arg(hub));
                    co_return BranchPageResult<BranchRunsheetItem>::empty();
                }),
            branchRunsheetSummaryProvider.overrideWith(
                [logged](Ref&, const qint64& hub) -> QCoro::Task<BranchRunsheetSummary> {
                    logged(u"branch summary %1"_s.arg(hub));
                    co_return BranchRunsheetSummary{};
                }),
            branchOverviewStatsProvider.overrideWith(
                [logged](Ref&, const qint64& hub) -> QCoro::Task<BranchOverviewData> {
                    logged(u"overview %1"_s.arg(hub));
                    co_return BranchOverviewData{};
                }),
        };
    }

    // Watches every view (both runsheets' entries, both hubs' branch views, the table), so that an
    // invalidation reads it again at once.
    void watchEveryView(ProviderContainer& container) {
        keep(container, activeRunsheetsProvider);
        keep(container, returnsReceivingRunsheetsProvider);
        keep(container, courierActiveShipmentsProvider);
        // The runsheet an action does not touch is watched as well; an entry nobody watches would
        // not be built on invalidation, and a refresh too many would go unseen.
        for (const qint64 id : {kSheet, kCreated}) {
            keep(container, runsheetDetailsProvider(id));
            keep(container, runsheetShipmentsProvider(id));
            keep(container, runsheetReturnItemsProvider(id));
        }
        for (const qint64 hub : {kHub, kHub + 1}) {
            keep(container, branchRunsheetListProvider(hub));
            keep(container, branchRunsheetSummaryProvider(hub));
            keep(container, branchOverviewStatsProvider(hub));
        }
        const auto log = built_;
        subscriptions_.push_back(container.listen(
            shipmentTableControllerProvider, [log](const ShipmentTableState& previous, const ShipmentTableState& next) {
                // Only the step from not loading to loading is logged. A second reload that begins
                // while the first is still out leaves no entry, which is why tests let the table
                // settle between actions.
                if (!previous.isLoading && next.isLoading) log->append(u"table"_s);
            }));
        keep(container, shipmentTableControllerProvider);
    }

    // What was built since the last look, sorted; forgets it.
    QStringList take() {
        // Empties the list the closures point to; giving built_ a new list instead would leave
        // them appending to the old one.
        QStringList sorted = std::exchange(*built_, {});
        sorted.sort();
        return sorted;
    }

private:
    template <typename P>
    void keep(ProviderContainer& container, const P& provider) {
        // The callback has nothing to do: holding the subscription is what keeps the view watched.
        subscriptions_.push_back(container.watch(provider, [](const auto&) {}));
    }

    std::shared_ptr<QStringList> built_ = std::make_shared<QStringList>();
    // Kept as long as this object, since a view whose subscription has ended is no longer read
    // again at once.
    std::vector<ProviderSubscription> subscriptions_;
};

// Turns an action's outcome into Json, null for success and "failed" otherwise, so that actions of
// different kinds fit one table. The returned lambda is a coroutine that uses its capture, so the
// std::function holding it must outlive the task it returns; the loops below wait for the task
// while the case is still alive.
template <typename Action>
std::function<QCoro::Task<Json>(RunsheetController&)> runsheetAct(Action action) {
    return [action](RunsheetController& controller) -> QCoro::Task<Json> {
        const ActionOutcome<> outcome = co_await action(controller);
        co_return outcome ? Json() : Json("failed");
    };
}

// One action, what it reads again on success and which counters it moves.
struct RunsheetActionCase {
    const char* name;
    std::function<QCoro::Task<Json>(RunsheetController&)> run;
    // Written in any order, since it is sorted before the comparison.
    QStringList refreshed;
    // Whether the action also moves the finance counter by one; the Today counter moves for each
    // of them.
    bool money = false;
};

QStringList sortedViews(QStringList list) {
    list.sort();
    return list;
}

// The actions on an existing runsheet, all on kSheet; creation has tests of its own because it
// returns an id and throws. An action added here is checked for both success and failure.
QList<RunsheetActionCase> everyStateAction() {
    // Changes to what the courier carries: the shipment table and the courier's active shipments
    // go stale along with the runsheet.
    const QStringList dispatch{u"active"_s, u"details 7"_s, u"shipments 7"_s, u"table"_s, u"courier"_s};
    // Changes to the settling of a runsheet: the returns list goes stale, the shipment table does
    // not. Receiving and reopening add the return items, closing does not.
    const QStringList accounting{u"active"_s, u"returns"_s, u"details 7"_s, u"shipments 7"_s};
    return {
        {"activate", runsheetAct([](RunsheetController& c) { return c.activateRunsheet(kSheet); }), dispatch},
        {"append", runsheetAct([](RunsheetController& c) { return c.appendShipmentsToRunsheet(kSheet, {u"s1"_s}, {}); }),
         dispatch},
        {"remove", runsheetAct([](RunsheetController& c) { return c.removeShipmentsFromRunsheet(kSheet, {u"s1"_s}, {}); }),
         dispatch},
        {"cancel the dispatch", runsheetAct([](RunsheetController& c) { return c.cancelRunsheetDispatch(kSheet, u"sick"_s); }),
         dispatch},
        {"mark a return item",
         runsheetAct([](RunsheetController& c) {
             // The one money action that refreshes the courier's shipments, and the one that
             // leaves the active list alone.
             return c.markReturnItem({.runsheetId = kSheet, .shipmentId = u"s1"_s, .returnItemId = u"ri1"_s});
         }),
         {u"items 7"_s, u"details 7"_s, u"shipments 7"_s, u"returns"_s, u"courier"_s}, true},
        {"complete returns receiving",
         runsheetAct([](RunsheetController& c) { return c.completeReturnsReceiving(kSheet, {}); }),
         accounting + QStringList{u"items 7"_s}, true},
        {"reopen the accounting",
         runsheetAct([](RunsheetController& c) { return c.reopenRunsheetAccounting(kSheet, u"typo"_s); }),
         accounting + QStringList{u"items 7"_s}, true},
        {"close", runsheetAct([](RunsheetController& c) { return c.closeRunsheet(kSheet, {}, 120); }), accounting, true},
    };
}

class RunsheetControllerTest : public ShipmentBackendTest {
protected:
    RunsheetViewBuilds views;
    std::unique_ptr<ProviderContainer> container_;

    // Order matters here: the answers are in place before the container exists, the views are
    // watched before the table settles, and the log is emptied last, so that a test starts with
    // none of the first builds in it.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // Whatever has no answer of its own gets runsheet 12 with status 200. The actions
        // therefore succeed, and a creation reads 12 as its new id.
        backend.onPrefix("*", u"/"_s).reply(200, QByteArray::fromStdString(Json{{"data", runsheetRow(kCreated)}}.dump()));
        backend.on("GET", u"/api/v1/runsheets/7/return-items"_s)
            .reply(200, QByteArray::fromStdString(Json{{"data", Json::array({returnItemRow()})}}.dump()));
        container_ = std::make_unique<ProviderContainer>(views.overrides());
        views.watchEveryView(*container_);
        settleTable();
        views.take();
    }
    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    RunsheetController& controller() { return container_->read(runsheetControllerProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return container_->read(runsheetControllerProvider); }
    int today() { return container_->read(todayRefreshProvider); }
    int money() { return container_->read(financeRefreshProvider); }
    // Lets a table that loads afresh take its answer, so that its next fresh load shows.
    void settleTable() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return !container_->read(shipmentTableControllerProvider).isLoading; }));
    }
    // The session is seeded before the event goes out, so that whoever reacts to the event finds
    // the new user. The wait ends once the user id provider shows it.
    void signInAs(const QString& id) {
        BackendSession::instance().seed(id, id + u"@x.io"_s, std::nullopt);
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] { return container_->read(currentUserIdProvider) == id; }));
    }
};

}  // namespace

TEST_F(RunsheetControllerTest, EachActionReadsAgainExactlyWhatItMadeStale) {
    for (const RunsheetActionCase& c : everyStateAction()) {
        SCOPED_TRACE(c.name);
        // The cases share one container and its counters keep growing, so each case compares
        // against its own start.
        const int todayBefore = today();
        const int moneyBefore = money();
        EXPECT_THAT(waitForTask(c.run(controller())), JsonIs("null"));
        EXPECT_TRUE(state().hasValue() && !state().hasError() && !state().isLoading());
        // The lists must be equal, so a view refreshed without need fails as much as one
        // forgotten.
        EXPECT_EQ(views.take(), sortedViews(c.refreshed));
        EXPECT_EQ(today() - todayBefore, 1) << "every change tells the Today views";
        EXPECT_EQ(money() - moneyBefore, c.money ? 1 : 0);
        settleTable();
    }
}

TEST_F(RunsheetControllerTest, AFailedActionEndsInErrorAndRefreshesNothing) {
    FakeBackend refusing;
    std::shared_ptr<LaravelTarvoBackend> refusingClient;
    // From here requests go to the refusing backend, although the container was built while the
    // first one was in use.
    useBackend(refusing, refusingClient);
    refusing.onPrefix("*", u"/"_s).reply(422, R"({"message":"not in this status"})");
    for (const RunsheetActionCase& c : everyStateAction()) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(waitForTask(c.run(controller())), JsonIs(R"("failed")"));
        EXPECT_TRUE(state().hasError());
        EXPECT_TRUE(views.take().isEmpty());
    }
    // No case resets the counters, so zero at the end covers all the failed actions together.
    EXPECT_EQ(today(), 0);
    EXPECT_EQ(money(), 0);
}

// A creation is two requests: the first makes the runsheet and gives 12, the second appends the
// shipments to /runsheets/12. The views refreshed are those of runsheet 12 and hub 4; nothing of
// runsheet 7 or hub 5 may appear.
TEST_F(RunsheetControllerTest, ACreationAppendsTheShipmentsWithItsNoteAndGivesTheNewId) {
    EXPECT_EQ(waitForTask(controller().createRunsheet(u"c1"_s, kHub, {u"s2"_s, u"s1"_s}, 150.5)), kCreated);
    EXPECT_FALSE(state().hasError());
    EXPECT_EQ(views.take(), sortedViews({u"active"_s, u"details 12"_s, u"shipments 12"_s, u"table"_s, u"courier"_s,
                                    u"branch list 4"_s, u"branch summary 4"_s, u"overview 4"_s}));
    EXPECT_EQ(today(), 1);
    EXPECT_EQ(money(), 0);
    const QList<RecordedRequest> created = backend.requestsTo("POST", u"/api/v1/runsheets"_s);
    ASSERT_EQ(created.size(), 1);
    // The shipments are not part of the creation itself, which is why a runsheet can be left empty
    // when the second request fails.
    EXPECT_THAT(created[0].body, JsonIs(R"({"hub_id":4,"courier_id":"c1","total_amount_expected":150.5})"));
    const QList<RecordedRequest> appended = backend.requestsTo("POST", u"/api/v1/runsheets/12/append"_s);
    ASSERT_EQ(appended.size(), 1);
    // The ids keep the order they were given in, s2 before s1. The note is not an argument of the
    // call: the controller writes it, with the id from the first answer, here #12.
    EXPECT_THAT(appended[0].body, JsonIs(R"({"shipment_ids":["s2","s1"],"notes":"تمت إضافة الشحنة إلى شيت المندوب #12"})"));
}

// The three blocks run in order on one fixture and build on each other: the request counts carry
// over, and the answers set in one block stay for the next.
TEST_F(RunsheetControllerTest, AFailedCreationThrowsItsErrorAndAFailedAppendStillShowsTheEmptyRunsheet) {
    const auto creationRequests = [this] { return backend.requestsTo("POST", u"/api/v1/runsheets"_s).size(); };
    {
        SCOPED_TRACE("signed out");
        BackendSession::instance().clear();
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
        ASSERT_TRUE(waitUntil([&] { return !container_->read(currentUserIdProvider); }));
        // Drops whatever the change of user made the views read again, so that the check below
        // sees only the creation's doing.
        views.take();
        try {
            waitForTask(controller().createRunsheet(u"c1"_s, kHub, {u"s1"_s}, 0));
            // Reached only when nothing was thrown, which would let the test pass without its
            // check.
            ADD_FAILURE() << "created";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "User not logged in");
        }
        EXPECT_TRUE(state().hasError());
        // Without a user the call stops before anything is sent.
        EXPECT_EQ(creationRequests(), 0);
        EXPECT_TRUE(views.take().isEmpty());
        // The next blocks need a user again. Signing in may reload the table, so it settles before
        // the log is emptied.
        signInAs(u"u1"_s);
        settleTable();
        views.take();
    }
    {
        SCOPED_TRACE("the append fails");
        // This answer takes the place of the general 200 for the append alone; the creation before
        // it still succeeds.
        backend.on("POST", u"/api/v1/runsheets/12/append"_s).reply(422, R"({"message":"Shipment is locked."})");
        try {
            waitForTask(controller().createRunsheet(u"c1"_s, kHub, {u"s1"_s}, 0));
            ADD_FAILURE() << "created";
        } catch (...) {
            EXPECT_EQ(friendlyErrorMessage(std::current_exception()), u"Shipment is locked."_s);
        }
        EXPECT_TRUE(state().hasError());
        EXPECT_EQ(creationRequests(), 1);
        // Only the lists that would show the new runsheet are read again. The table, the courier's
        // shipments and the branch overview stay, as no shipment moved, and the Today counter
        // stays at 0 for the same reason.
        EXPECT_EQ(views.take(), sortedViews({u"active"_s, u"branch list 4"_s, u"branch summary 4"_s}))
            << "the runsheet exists, empty";
        EXPECT_EQ(today(), 0);
    }
    {
        SCOPED_TRACE("the creation fails");
        backend.on("POST", u"/api/v1/runsheets"_s).reply(500, R"({"message":"down"})");
        EXPECT_ANY_THROW(waitForTask(controller().createRunsheet(u"c1"_s, kHub, {u"s1"_s}, 0)));
        EXPECT_TRUE(views.take().isEmpty());
        // Still the one append of the block before: a failed creation sends none.
        EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/runsheets/12/append"_s).size(), 1);
    }
}

// Both actions are started before either is waited for, so they overlap in one controller. The
// controller has a single state for the two, so a caller must go by the outcome its own task
// returns: runsheet 8 fails with its message while 7, answered by the general 200, passes.
TEST_F(RunsheetControllerTest, EachActionReportsItsOwnOutcomeWhateverFinishedLast) {
    backend.on("POST", u"/api/v1/runsheets/8/activate"_s).reply(422, R"({"message":"already active"})");
    auto failing = controller().activateRunsheet(8);
    auto passing = controller().activateRunsheet(kSheet);
    const ActionOutcome<> failed = waitForTask(std::move(failing));
    const ActionOutcome<> passed = waitForTask(std::move(passing));
    EXPECT_FALSE(failed);
    EXPECT_EQ(friendlyErrorMessage(failed.error()), u"already active"_s);
    EXPECT_TRUE(passed);
}

// Over the real providers and the fake backend.
class RunsheetProvidersTest : public ShipmentBackendTest {
protected:
    // No overrides here, so reading a provider sends a real request to the fake backend.
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();

    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    // Reads five providers, each to its end; a failed read would throw out of the test.
    void readEveryList() {
        waitForTask(container_->read(activeRunsheetsProvider.future()));
        waitForTask(container_->read(returnsReceivingRunsheetsProvider.future()));
        waitForTask(container_->read(runsheetDetailsProvider(kSheet).future()));
        waitForTask(container_->read(runsheetShipmentsProvider(kSheet).future()));
        waitForTask(container_->read(runsheetReturnItemsProvider(kSheet).future()));
    }
};

TEST_F(RunsheetProvidersTest, AnotherUserReadsEveryRunsheetListAndEntryAfresh) {
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(200, QByteArray::fromStdString(Json{{"data", Json::array({runsheetRow(kSheet)})}}.dump()));
    // The runsheet and its return items are answered without a "data" wrapper, unlike the two
    // lists, and are read all the same.
    backend.on("GET", u"/api/v1/runsheets/7"_s).reply(200, QByteArray::fromStdString(runsheetRow(kSheet).dump()));
    backend.on("GET", u"/api/v1/runsheets/7/return-items"_s).reply(200, "[]");
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[]})");
    readEveryList();
    EXPECT_EQ(waitForTask(container_->read(activeRunsheetsProvider.future())).size(), 1);
    // Five providers, five requests. The further passes below leave it at 5 for the same user and
    // bring it to 10 for another.
    EXPECT_EQ(backend.requests().size(), 5);
    readEveryList();
    EXPECT_EQ(backend.requests().size(), 5) << "kept while the user stays";

    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return container_->read(currentUserIdProvider) == u"u2"_s; }));
    readEveryList();
    EXPECT_EQ(backend.requests().size(), 10);
}

TEST_F(RunsheetProvidersTest, TheScanSoundIsOnAtFirstForEachRunsheetAndAgainOnceTheScreenLetsGo) {
    ReturnScanSoundSwitch& sound = container_->read(returnScanSoundEnabledProvider(kSheet).notifier());
    EXPECT_TRUE(container_->read(returnScanSoundEnabledProvider(kSheet)));
    sound.set(false);
    EXPECT_FALSE(container_->read(returnScanSoundEnabledProvider(kSheet)));
    EXPECT_TRUE(container_->read(returnScanSoundEnabledProvider(8))) << "each runsheet has its own switch";
    // Invalidating stands in for the screen letting go. The entry is built anew with the sound on,
    // so the false set above does not last.
    container_->invalidate(returnScanSoundEnabledProvider(kSheet));
    EXPECT_TRUE(container_->read(returnScanSoundEnabledProvider(kSheet)));
}

TEST_F(RunsheetProvidersTest, TheScanFeedbackSoundsOnlyWhenAskedTo) {
    // Declared before the feedback is read, so that the sounds are recorded by the fake and not
    // played.
    ScopedFakePlatform platform;
    const ReturnScanFeedback feedback = container_->read(returnScanFeedbackProvider);
    // The flag alone decides: with false even an error stays silent and leaves no entry, so the
    // list below starts with the first call that passes true.
    waitForTask(feedback(u"scan_error"_s, false));
    EXPECT_TRUE(platform.audio().plays().isEmpty());
    waitForTask(feedback(u"scan_return_received"_s, true));
    waitForTask(feedback(u"scan_error"_s, true));
    ASSERT_EQ(platform.audio().plays().size(), 2);
    // Each effect name is mapped to a sound file, and the file need not be named after the effect:
    // a received return plays courier_scan_false.wav.
    EXPECT_EQ(platform.audio().plays()[0].resourcePath, u":/sounds/courier_scan_false.wav"_s);
    EXPECT_EQ(platform.audio().plays()[1].resourcePath, u":/sounds/return_scan_error.wav"_s);
}
