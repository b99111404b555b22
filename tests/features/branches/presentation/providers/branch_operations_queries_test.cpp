/*
 * Runs the branch providers for shipments, transfers, warehouse, reports and runsheets against a
 * scripted backend and checks what they send as well as what they return. A query consults the
 * access decision before sending, and the fixture overrides that decision by branch id, so a
 * denied branch shows up as an error or an empty value with no request recorded. The other tests
 * use the open branch: they change its settings or the clock, or invalidate a running query, and
 * look at what follows.
 */
#include "core/providers/app_timing_providers.h"
#include "core/utils/state_error.h"
#include "features/branches/branch_request_log.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/branches/presentation/providers/branch_reports_providers.h"
#include "features/branches/presentation/providers/branch_runsheet_providers.h"
#include "features/branches/presentation/providers/branch_transfer_permissions.h"
#include "features/branches/presentation/providers/branch_warehouse_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <memory>

using namespace tarvo;

namespace {

constexpr qint64 kOpen = 3;    // the user may open this branch
constexpr qint64 kClosed = 4;  // and not this one

// The branch queries over the test's backend, with branch 3 authorized and every other one denied.
class BranchQueries : public ShipmentBackendTest {
protected:
    // Tests move time by assigning this field. The clock override captures this and reads the
    // field at each call, so a container already built sees the new time.
    QDateTime clock = QDateTime(QDate(2026, 9, 1), QTime(9, 0));
    std::unique_ptr<ProviderContainer> container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        branchAccessDecisionProvider.overrideWith(
            [](Ref&, const std::optional<qint64>& hub) -> QCoro::Task<BranchAccessDecision> {
                co_return BranchAccessDecision{.status = hub == kOpen ? BranchAccessStatus::authorized
                                                                      : BranchAccessStatus::accessDenied};
            }),
        clockProvider.overrideWithValue(std::function<QDateTime()>([this] { return clock; })),
    });

    void TearDown() override {
        // The container must go while the base fixture is still up, because its providers work
        // over that fixture's backend.
        container.reset();
        ShipmentBackendTest::TearDown();
    }

    // Reads the provider's future to its end and returns the StateError text, or a fixed phrase
    // when a value came back. Other exception types are not caught here and fail the test, so they
    // cannot pass for a refusal.
    template <typename P>
    QString failureOf(const P& provider) {
        try {
            (void)waitForTask(container->read(provider.future()));
        } catch (const StateError& error) {
            return QString::fromUtf8(error.what());
        }
        return u"no failure"_s;
    }
};

}  // namespace

TEST_F(BranchQueries, ABranchTheUserMayNotOpenFailsOrIsEmptyAndSendsNothing) {
    const BranchReportsDateRange range = BranchReportsDateRange::forPreset(BranchReportsDatePreset::today, clock);
    EXPECT_EQ(failureOf(branchShipmentsProvider({.hubId = kClosed})),
              u"Cannot load shipments for unauthorized branch 4"_s);
    EXPECT_EQ(failureOf(branchTransfersProvider({.hubId = kClosed})),
              u"Cannot load transfers for unauthorized branch 4"_s);
    EXPECT_EQ(failureOf(branchWarehouseSummaryProvider(kClosed)),
              u"Cannot load warehouse summary for unauthorized branch 4"_s);
    EXPECT_EQ(failureOf(branchWarehouseShipmentsProvider({.hubId = kClosed})),
              u"Cannot load warehouse shipments for unauthorized branch 4"_s);
    EXPECT_EQ(failureOf(branchReportsSnapshotProvider(kClosed)),
              u"Cannot load operational reports snapshot for unauthorized branch 4"_s);
    EXPECT_EQ(failureOf(branchReportsHistoricalProvider({kClosed, range})),
              u"Cannot load historical reports for unauthorized branch 4"_s);
    // The two runsheet providers answer a denied branch with an empty page and a default summary
    // instead of throwing, unlike the six queries above.
    EXPECT_EQ(waitForTask(container->read(branchRunsheetListProvider(kClosed).future())),
              BranchPageResult<BranchRunsheetItem>::empty());
    EXPECT_EQ(waitForTask(container->read(branchRunsheetSummaryProvider(kClosed).future())), BranchRunsheetSummary{});
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(BranchQueries, AnAuthorizedBranchLoadsEachQueueFromItsOwnRead) {
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[{"id":"s1"}],"meta":{"total":1}})");
    backend.on("GET", u"/api/v1/dispatch-targets"_s).reply(200, R"({"data":[]})");
    const struct {
        BranchShipmentQueue queue;
        const char* firstPath;
        qsizetype rows;
    } cases[] = {{BranchShipmentQueue::custody, "/api/v1/shipments", 1},
                 {BranchShipmentQueue::outgoing, "/api/v1/shipments", 1},
                 {BranchShipmentQueue::incoming, "/api/v1/dispatch-targets", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.queue));
        // The backend's record grows through the loop, so the count is taken before each read; one
        // more request afterwards shows that the queue stopped at its first read. The incoming
        // queue gets an empty target list and so asks for no shipments.
        const qsizetype before = backend.requests().size();
        const auto page =
            waitForTask(container->read(branchShipmentsProvider({.hubId = kOpen, .queue = c.queue}).future()));
        EXPECT_EQ(page.items.size(), c.rows);
        ASSERT_EQ(backend.requests().size(), before + 1);
        EXPECT_EQ(backend.requests().last().path, QString::fromLatin1(c.firstPath));
    }
    // Index 1 is the outgoing case, since each case sends one request in table order. Custody and
    // outgoing share a path, so the path check alone could not show that outgoing narrows its read
    // by this parameter.
    const QString outgoing = backend.requests()[1].queryValue(u"has_handover_manifest"_s);
    EXPECT_EQ(outgoing, u"1"_s);
}

TEST_F(BranchQueries, TheRunsheetListFollowsItsBranchsFilterPageAndSearch) {
    backend.on("GET", u"/api/v1/runsheets"_s).reply(200, R"({"data":[]})");
    // The subscription keeps the list listened to, so each change of filter, page or search makes
    // it load again. Waiting for each request before the next change keeps the changes from
    // falling into one reload.
    const auto subscription = container->watch(branchRunsheetListProvider(kOpen), [](const auto&) {});
    ASSERT_TRUE(backend.waitForRequest(1));
    container->read(branchRunsheetFilterProvider(kOpen).notifier()).set(BranchRunsheetFilter::active);
    ASSERT_TRUE(backend.waitForRequest(2));
    container->read(branchRunsheetPageProvider(kOpen).notifier()).set(2);
    ASSERT_TRUE(backend.waitForRequest(3));
    container->read(branchRunsheetSearchProvider(kOpen).notifier()).set(u" 77 "_s);
    ASSERT_TRUE(backend.waitForRequest(4));
    // Each setting is added to those before it: the page stays 2 when the search arrives, the
    // search goes out trimmed from " 77 " to 77, and the filter all sends no status.
    EXPECT_EQ(sentRequests(backend), (QStringList{u"GET /api/v1/runsheets?hub_id=3&page=1&per_page=20"_s,
                                                  u"GET /api/v1/runsheets?hub_id=3&page=1&per_page=20&status=active"_s,
                                                  u"GET /api/v1/runsheets?hub_id=3&page=2&per_page=20&status=active"_s,
                                                  u"GET /api/v1/runsheets?hub_id=3&page=2&per_page=20&search=77"
                                                  u"&status=active"_s}));
    // Another branch keeps its own settings.
    EXPECT_EQ(container->read(branchRunsheetFilterProvider(7)), BranchRunsheetFilter::all);
}

TEST_F(BranchQueries, ASupersededTransfersEntryReadsNoFurtherCounts) {
    ReplyGate firstCount;
    backend.on("GET", u"/api/v1/manifests"_s)
        .reply(200, R"({"data":[{"id":"m1","created_by":"u1"},{"id":"m2"},{"id":"m3"}]})");
    // The exact route for m1 is held, while m2 and m3 fall to the prefix route below and answer at
    // once. Counts are read one after another, so a held m1 stops its run before m2.
    backend.on("GET", u"/api/v1/manifests/m1/reconciliation"_s)
        .reply(FakeReply(200, R"({"received_count":1})").heldBy(firstCount));
    backend.onPrefix("GET", u"/api/v1/manifests/"_s).reply(200, R"({"received_count":2})");
    const BranchTransfersQuery query{.hubId = kOpen, .incoming = false};
    const auto subscription = container->watch(branchTransfersProvider(query), [](const auto&) {});
    ASSERT_TRUE(backend.waitForRequest(2));  // the list, then the first count, held

    container->invalidate(branchTransfersProvider(query));
    ASSERT_TRUE(backend.waitForRequest(4));  // the new run's list and first count
    // Once m1 is released, the old run finds itself replaced and stops, while the new one goes on
    // to m2 and m3. Had the old run gone on as well, m2 and m3 would each show two requests below.
    firstCount.release();
    ASSERT_TRUE(waitUntil([&] { return !container->read(branchTransfersProvider(query)).isLoading(); }));

    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests/m1/reconciliation"_s).size(), 2);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests/m2/reconciliation"_s).size(), 1);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/manifests/m3/reconciliation"_s).size(), 1);
    const auto& page = container->read(branchTransfersProvider(query)).value();
    ASSERT_EQ(page.items.size(), 3);
    EXPECT_EQ(page.items[0].receivedCount, 1);
    EXPECT_EQ(page.items[2].receivedCount, 2);

    UserProfile branchStaff{u"u1"_s, u"Staff"_s, UserRole::operation, u"co1"_s};
    branchStaff.staffScope = u"branch"_s;
    EXPECT_TRUE(canCancelTransferManifest(page.items[0], branchStaff));
    EXPECT_FALSE(canCancelTransferManifest(page.items[1], branchStaff));
}

TEST_F(BranchQueries, TheChosenPeriodStartsAtTheLastSevenDaysAndIsComputedWhenChosen) {
    const auto& first = container->read(branchReportsDateRangeProvider(kOpen));
    EXPECT_EQ(first, BranchReportsDateRange::forPreset(BranchReportsDatePreset::last7Days, clock));
    // The period is chosen a day after the range was first read. One computed from the earlier
    // time would be labelled 2026-09-01, but the label shows 2026-09-02, so the clock is read on
    // selection.
    clock = clock.addDays(1);
    auto& notifier = container->read(branchReportsDateRangeProvider(kOpen).notifier());
    notifier.selectPreset(BranchReportsDatePreset::today);
    EXPECT_EQ(container->read(branchReportsDateRangeProvider(kOpen)),
              BranchReportsDateRange::forPreset(BranchReportsDatePreset::today, clock));
    EXPECT_EQ(container->read(branchReportsDateRangeProvider(kOpen)).label, u"اليوم (2026-09-02)"_s);
}
