/*
 * Exercises the controller behind the dispatch pool: a filtered, paged shipment list with a
 * selection. A test queues page replies, and its first look at the state starts the first read;
 * after that it moves, refreshes or filters, waits for loading to end, and inspects both the state
 * and the requests sent. Much of it concerns what happens between request and answer: which answer
 * counts, when rows, errors and ticks disappear, and what a change of user resets.
 */
#include "features/operations/presentation/providers/dispatch_pool_controller.h"

#include "core/network/laravel/laravel_auth_events.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

using S = ShipmentStatus;

// A page whose two rows are named after `name`; "meta" left out when `total` is negative.
FakeReply poolPage(const QString& name, bool hasMore, qint64 total = 120) {
    // Row ids are the name plus an index, so "all" gives all-0 and all-1, and a test can tell
    // which reply it is looking at. The default total of 120 differs from the two rows, which
    // shows whether the total came from "meta".
    Json data = Json::array();
    for (int row = 0; row < 2; ++row) data.push_back(shipmentRow(u"%1-%2"_s.arg(name).arg(row)));
    Json answer{{"data", data}};
    if (total >= 0) answer["meta"] = {{"total", total}, {"has_more", hasMore}};
    return FakeReply(200, QByteArray::fromStdString(answer.dump()));
}

// Gives a null string while there is no page or no row, so it can be polled during a load.
QString poolFirstRow(const DispatchPoolState& state) {
    return state.page && !state.page->rows.isEmpty() ? state.page->rows.first().id : QString();
}

class DispatchPoolTest : public ShipmentBackendTest {
protected:
    // Bound when the fixture is constructed, before the provider is first read, so a test can
    // queue its replies ahead of the first request.
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();

    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    const DispatchPoolState& state() { return container_->read(dispatchPoolProvider); }
    DispatchPoolController& pool() { return container_->read(dispatchPoolProvider.notifier()); }
    // Reading the state also creates the provider, so the first call in a test may itself start
    // the first load. False means the wait ran out.
    bool settles() {
        return waitUntil([&] { return !state().isLoading; });
    }
    QList<RecordedRequest> pageRequests() const { return backend.requestsTo("GET", u"/api/v1/shipments"_s); }
    QString lastPageNumber() const { return pageRequests().last().queryValue(u"page"_s); }
};

}  // namespace

// Walks all status values, so one that is added later is expected to be refused until it is listed
// here. The cast needs the enum to run from 0 without gaps.
TEST(DispatchPool, OnlyShipmentsStillAtTheCompanyMayBeDispatched) {
    const QList<S> dispatchable{S::created,    S::pendingPickup,  S::inWarehouse,
                                S::processing, S::lineInWarehouse, S::rescheduled};
    for (int i = 0; i < shipmentStatusCount; ++i) {
        const auto status = static_cast<S>(i);
        SCOPED_TRACE(shipmentStatusDbValue(status).toStdString());
        EXPECT_EQ(isDispatchableSource(status), dispatchable.contains(status));
    }
}

TEST_F(DispatchPoolTest, StartsOnEveryActiveShipmentNewestFirst) {
    pages.reply(poolPage(u"all"_s, true));
    EXPECT_TRUE(state().isLoading);
    EXPECT_FALSE(state().page);
    EXPECT_EQ(state().query, ShipmentQuery());
    EXPECT_EQ(state().pageIndex(), 0);
    ASSERT_TRUE(settles());
    EXPECT_EQ(poolFirstRow(state()), u"all-0"_s);
    EXPECT_EQ(state().page->total, 120);
    EXPECT_FALSE(state().error);
    ASSERT_EQ(pageRequests().size(), 1);
    // The exact text fixes the defaults and their order. The backend counts pages from 1 while
    // pageIndex starts at 0.
    EXPECT_EQ(pageRequests()[0].rawQueryString, "row_state=active&sort=created_at&dir=desc&per_page=50&page=1");
}

TEST_F(DispatchPoolTest, TheLaterFilterWinsWhateverOrderTheAnswersComeIn) {
    for (const bool lateFailure : {false, true}) {
        SCOPED_TRACE(lateFailure ? "a late failure" : "a late page");
        // Each round has its own backend, because replies are used up in order and the second
        // round needs a different late answer. The container is created after the switch so that
        // its first read goes there.
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        container_ = std::make_unique<ProviderContainer>();
        ReplyGate late;
        other.on("GET", u"/api/v1/shipments"_s)
            .reply(poolPage(u"start"_s, false))
            .reply((lateFailure ? FakeReply(500, R"({"message":"down"})") : poolPage(u"first"_s, false)).heldBy(late))
            .reply(poolPage(u"second"_s, false));
        ASSERT_TRUE(settles());
        pool().setQuery(ShipmentQuery().copyWith({.search = u"first"_s}));
        // The first filter's request has to be out before the second filter is set, or the held
        // reply would not belong to it.
        ASSERT_TRUE(other.waitForRequest(2));
        pool().setQuery(ShipmentQuery().copyWith({.search = u"second"_s}));
        ASSERT_TRUE(waitUntil([&] { return poolFirstRow(state()) == u"second-0"_s; }));
        late.release();
        // Passes by running out of time: for 300 ms after the release, neither the late rows nor
        // the late error may show up.
        EXPECT_FALSE(waitUntil([&] { return poolFirstRow(state()) != u"second-0"_s || bool(state().error); }, 300ms));
        EXPECT_EQ(state().query.search, u"second"_s);
        EXPECT_FALSE(state().isLoading);
        // Ends the provider while this round's backend and client still exist; both are locals of
        // the loop body.
        container_.reset();
    }
}

TEST_F(DispatchPoolTest, PagesGoForwardAndBackByTheCursorsThatLoadedThem) {
    // Seven replies serve the first load and the six steps. Traced through: index 1 asks for page
    // 2, going back asks for page 1, and two moves forward reach page 3. A refresh at index 2 asks
    // for page 3 again, and going back from there asks for page 2 and not the first page.
    for (int page = 0; page < 7; ++page) pages.reply(poolPage(u"p%1"_s.arg(page), true));
    ASSERT_TRUE(settles());

    struct Step {
        const char* name;
        void (DispatchPoolController::*move)();
        const char* pageNumber;
        int pageIndex;
    };
    const Step steps[] = {
        {"next", &DispatchPoolController::nextPage, "2", 1},
        {"previous", &DispatchPoolController::prevPage, "1", 0},
        {"next", &DispatchPoolController::nextPage, "2", 1},
        {"next again", &DispatchPoolController::nextPage, "3", 2},
        {"refresh", &DispatchPoolController::refresh, "3", 2},
        {"previous from the third", &DispatchPoolController::prevPage, "2", 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        (pool().*step.move)();
        // The index moves at once, before the answer is in.
        EXPECT_EQ(state().pageIndex(), step.pageIndex);
        EXPECT_FALSE(state().page);  // the rows go while the page is read
        ASSERT_TRUE(settles());
        EXPECT_EQ(lastPageNumber(), QString::fromUtf8(step.pageNumber));
    }
}

TEST_F(DispatchPoolTest, NoPageBeforeTheFirstOrAfterOneWithoutMore) {
    pages.reply(poolPage(u"only"_s, false)).reply(poolPage(u"bare"_s, true, -1));
    ASSERT_TRUE(settles());
    pool().prevPage();
    // The first reply says there is no more, so neither move sends anything and the request count
    // stays at 1.
    pool().nextPage();
    EXPECT_EQ(pageRequests().size(), 1);
    EXPECT_FALSE(state().isLoading);

    // An answer without "meta" counts its rows and names no page after it.
    pool().refresh();
    ASSERT_TRUE(settles());
    EXPECT_EQ(state().page->total, 2);
    EXPECT_FALSE(state().page->nextCursor);
    pool().nextPage();
    EXPECT_EQ(pageRequests().size(), 2);
}

TEST_F(DispatchPoolTest, TheSelectionOnlyEverHoldsRowsOfThePageOnShow) {
    pages.reply(poolPage(u"one"_s, true)).reply(poolPage(u"two"_s, true)).reply(poolPage(u"again"_s, true))
        .reply(FakeReply(503, R"({"message":"down"})")).reply(poolPage(u"filtered"_s, false));
    ASSERT_TRUE(settles());
    pool().toggleSelected(u"one-0"_s);
    pool().toggleSelected(u"one-1"_s);
    pool().toggleSelected(u"one-1"_s);
    EXPECT_EQ(state().selectedIds, QSet<QString>{u"one-0"_s});

    struct Load {
        const char* name;
        std::function<void()> run;
    };
    const Load loads[] = {
        {"next page", [&] { pool().nextPage(); }},
        {"refresh", [&] { pool().refresh(); }},
        {"a failed refresh", [&] { pool().refresh(); }},
        {"a new filter", [&] { pool().setQuery(ShipmentQuery().copyWith({.unassignedOnly = true})); }},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.name);
        // Ticks something before each load, so that an empty selection right after it starts
        // proves the load cleared it, even when the read goes on to fail.
        pool().toggleSelected(u"x"_s);
        load.run();
        EXPECT_TRUE(state().selectedIds.isEmpty());
        pool().toggleSelected(u"ticked while loading"_s);
        ASSERT_TRUE(settles());
        // A read that ends keeps the selection made meanwhile.
        EXPECT_EQ(state().selectedIds, QSet<QString>{u"ticked while loading"_s});
    }
    EXPECT_FALSE(state().error);
    EXPECT_EQ(pool().clearSelection().selectedIds, QSet<QString>());
}

TEST_F(DispatchPoolTest, AFailedReadShowsTheErrorUntilTheNextRead) {
    pages.reply(FakeReply(503, R"({"message":"down"})")).reply(poolPage(u"back"_s, false));
    ASSERT_TRUE(settles());
    EXPECT_TRUE(state().error);
    EXPECT_FALSE(state().page);
    pool().refresh();
    // The error goes when the new read starts, not when its answer arrives.
    EXPECT_FALSE(state().error);
    ASSERT_TRUE(settles());
    EXPECT_EQ(poolFirstRow(state()), u"back-0"_s);
}

TEST_F(DispatchPoolTest, BothCourierFlagsGoOutTogether) {
    pages.reply(poolPage(u"start"_s, false)).reply(poolPage(u"both"_s, false)).reply(poolPage(u"one"_s, false));
    ASSERT_TRUE(settles());
    pool().setQuery(state().query.copyWith({.unassignedOnly = true, .assignedOnly = true}));
    ASSERT_TRUE(settles());
    EXPECT_EQ(pageRequests().last().queryValue(u"unassigned"_s), u"true"_s);
    EXPECT_EQ(pageRequests().last().queryValue(u"assigned"_s), u"true"_s);
    // copyWith starts from the current filter, so assignedOnly stays on. A flag that is off is
    // left out of the query string rather than sent as false.
    pool().setQuery(state().query.copyWith({.unassignedOnly = false}));
    ASSERT_TRUE(settles());
    EXPECT_TRUE(pageRequests().last().queryValue(u"unassigned"_s).isNull());
    EXPECT_EQ(pageRequests().last().queryValue(u"assigned"_s), u"true"_s);
}

TEST_F(DispatchPoolTest, AnotherUserFindsTheDefaultFilterNotTheLastUsersRows) {
    pages.reply(poolPage(u"u1"_s, true)).reply(poolPage(u"u1 search"_s, true)).reply(poolPage(u"u2"_s, false));
    ASSERT_TRUE(settles());
    pool().setQuery(ShipmentQuery().copyWith({.search = u"AWB"_s}));
    ASSERT_TRUE(settles());
    pool().toggleSelected(u"u1 search-0"_s);

    // The session is changed before the event goes out, so whoever reacts to the event already
    // finds u2.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] {
        const auto& user = container_->read(currentUserProvider);
        return user && user->id == u"u2";
    }));
    EXPECT_EQ(state().query, ShipmentQuery());
    EXPECT_TRUE(state().selectedIds.isEmpty());
    ASSERT_TRUE(settles());
    EXPECT_EQ(poolFirstRow(state()), u"u2-0"_s);
    EXPECT_TRUE(pageRequests().last().queryValue(u"q"_s).isNull());
}
