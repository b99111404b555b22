/*
 * Drives the shipment table and the archive of deleted shipments through their controllers and
 * checks state and requests against a fake backend. Reading a controller's state for the first
 * time starts its first load; after that, changes of query, search, page or user start further
 * ones. Both lists read the same page route, so their answers come from one queue and the order in
 * which a test starts loads decides who gets which. The table also reads a summary beside each
 * page, which the archive does not. Held answers make overlapping loads repeatable instead of a
 * matter of timing.
 */
#include "features/shipment/presentation/providers/shipment_table_providers.h"

#include "features/shipment/shipment_backend_fixture.h"

#include "core/network/laravel/laravel_auth_events.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/state/provider_container.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

using S = ShipmentStatus;

// A page answer whose rows are named after `name`, with a next page or not.
FakeReply pageReply(const QString& name, bool hasMore = true, int rows = 2) {
    Json data = Json::array();
    for (int row = 0; row < rows; ++row) data.push_back(shipmentRow(u"%1-%2"_s.arg(name).arg(row)));
    // The total is always 99, however many rows there are. Whether a next page exists is told by
    // has_more alone.
    Json answer{{"data", data}, {"meta", {{"total", 99}, {"has_more", hasMore}}}};
    return FakeReply(200, QByteArray::fromStdString(answer.dump()));
}

FakeReply summaryReply(int total) { return FakeReply(200, QByteArray::fromStdString(Json{{"total", total}}.dump())); }

QString firstRow(const std::optional<ShipmentPage>& page) {
    // Gives a null string while there is no page or the page is empty, so a waiting loop can call
    // it at any moment.
    return page && !page->rows.isEmpty() ? page->rows.first().id : QString();
}

// The table holders over a fake backend, with a search delay short enough for a test.
class ShipmentTableTest : public ShipmentBackendTest {
protected:
    static constexpr std::chrono::milliseconds searchDelay{20};
    // The routes are registered as the fixture is built and kept by reference, so tests only have
    // to add answers. They do so before the first state read, because that read already sends
    // requests.
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    FakeRoute& summaries = backend.on("GET", "/api/v1/shipments/summary");
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        shipmentTableControllerProvider.overrideWith([] { return std::make_unique<ShipmentTableController>(searchDelay); }),
        deletedArchiveProvider.overrideWith([] { return std::make_unique<DeletedArchiveController>(searchDelay); })});

    void TearDown() override {
        // The controllers go first, so none of them is left when the backend fixture is taken
        // down.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    ProviderContainer& container() { return *container_; }
    ShipmentTableController& table() { return container().read(shipmentTableControllerProvider.notifier()); }
    const ShipmentTableState& tableState() { return container().read(shipmentTableControllerProvider); }
    DeletedArchiveController& archive() { return container().read(deletedArchiveProvider.notifier()); }
    const DeletedArchiveState& archiveState() { return container().read(deletedArchiveProvider); }

    // Holds the page requests of table and archive together, but not the summaries, which have a
    // path of their own.
    QList<RecordedRequest> pageRequests() const { return backend.requestsTo("GET", u"/api/v1/shipments"_s); }
    bool tableSettles() {
        // Checks only the loading flag, so it returns at once if no load has begun. After
        // setSearch() a test waits for the expected row instead, since the load starts only after
        // the pause.
        return waitUntil([&] { return !tableState().isLoading; });
    }
    bool archiveSettles() {
        return waitUntil([&] { return !archiveState().isLoading; });
    }
    // The first table page read and shown; the page answers go out in the order given, the last one
    // repeating.
    void tableOpened(std::initializer_list<FakeReply> laterPages = {}) {
        // The opening answer is queued ahead of the later ones because the first read must take
        // it.
        pages.reply(pageReply(u"first"_s));
        for (const FakeReply& page : laterPages) pages.reply(page);
        summaries.reply(summaryReply(99));
        // This read creates the controller and starts the load; no explicit call is needed.
        ASSERT_TRUE(tableState().isLoading);
        ASSERT_TRUE(tableSettles());
        ASSERT_EQ(firstRow(tableState().page), u"first-0"_s);
    }
};

}  // namespace

TEST_F(ShipmentTableTest, TheTableOpensOnTheDefaultQueryWithPageAndSummaryReadSideBySide) {
    ReplyGate summaryHeld;
    pages.reply(pageReply(u"first"_s));
    // The page may be answered freely while the summary is held, so the test can tell whether a
    // page is shown before its summary is there.
    summaries.reply(summaryReply(7).heldBy(summaryHeld));
    EXPECT_TRUE(tableState().isLoading);
    // Both requests are out before either answer counts.
    ASSERT_TRUE(backend.waitForRequest(2));
    // The table stays loading and shows no page until both answers are in.
    EXPECT_TRUE(tableState().isLoading);
    EXPECT_FALSE(tableState().page.has_value());
    summaryHeld.release();
    ASSERT_TRUE(tableSettles());

    EXPECT_EQ(tableState().query, ShipmentQuery());
    EXPECT_EQ(firstRow(tableState().page), u"first-0"_s);
    EXPECT_EQ(tableState().summary->total, 7);
    EXPECT_EQ(tableState().paging, ShipmentPageStack());
    // Spells out the entire default query, so a changed default or an extra parameter shows up
    // here.
    EXPECT_EQ(pageRequests().first().rawQueryString, "row_state=active&sort=created_at&dir=desc&per_page=50&page=1");
}

TEST_F(ShipmentTableTest, PagingForwardAndBackKeepsTheCursorsThatLedThere) {
    // Every visit to a page has its own row name, which tells a fresh read from rows kept from an
    // earlier visit.
    tableOpened({pageReply(u"two"_s), pageReply(u"three"_s), pageReply(u"two again"_s), pageReply(u"two refreshed"_s),
                 pageReply(u"one again"_s, false)});
    table().nextPage();
    ASSERT_TRUE(tableSettles());
    table().nextPage();
    ASSERT_TRUE(tableSettles());
    // The index counts from 0, so two steps forward from the first page give 2.
    EXPECT_EQ(tableState().paging.currentPageIndex, 2);
    table().prevPage();
    ASSERT_TRUE(tableSettles());
    // Refreshing reads the current page again and must not touch the paging: the index stays 1.
    table().refresh();
    ASSERT_TRUE(tableSettles());
    EXPECT_EQ(firstRow(tableState().page), u"two refreshed-0"_s);
    EXPECT_EQ(tableState().paging.currentPageIndex, 1);
    // The first page has no cursor, so the stack is an empty entry followed by the cursor for page
    // 2. The entry for page 3 was dropped on the way back.
    EXPECT_EQ(tableState().paging.cursorStack,
              (QList<std::optional<ShipmentPageCursor>>{std::nullopt, ShipmentPageCursor::forPage(2)}));
    table().prevPage();
    ASSERT_TRUE(tableSettles());
    // Back on the first page the stack equals a new one, with no cursors left over from the pages
    // visited.
    EXPECT_EQ(tableState().paging, ShipmentPageStack());
    // The last answer said has_more is false, so there is no cursor and the nextPage() below has
    // nowhere to go.
    EXPECT_FALSE(tableState().page->nextCursor);

    QStringList pagesRead;
    for (const RecordedRequest& request : pageRequests()) pagesRead << request.queryValue(u"page"_s);
    // Going back reads the page again instead of showing remembered rows, and the refresh adds the
    // second 2 in a row.
    EXPECT_EQ(pagesRead, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"2"_s, u"2"_s, u"1"_s}));

    // No next page, no previous page: nothing moves.
    table().nextPage();
    table().prevPage();
    EXPECT_FALSE(tableState().isLoading);
    EXPECT_EQ(pageRequests().size(), 6);
}

TEST_F(ShipmentTableTest, TypingIsReadOnceAfterThePauseWithTheLastText) {
    tableOpened({pageReply(u"found"_s), pageReply(u"lost"_s)});
    table().setSearch(u"A"_s);
    table().setSearch(u"AW"_s);
    table().setSearch(u"AWB"_s);
    // The text is in the query at once; only the request waits for the pause. Hence there is still
    // just the opening request.
    EXPECT_EQ(tableState().query.search, u"AWB"_s);
    EXPECT_EQ(pageRequests().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return firstRow(tableState().page) == u"found-0"_s; }));
    // Three changes of text cost one request: the opening one plus one makes 2.
    ASSERT_EQ(pageRequests().size(), 2);
    EXPECT_EQ(pageRequests().last().queryValue(u"q"_s), u"AWB"_s);
    // The summary has to follow the same search, or its totals would not match the rows.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments/summary"_s).last().queryValue(u"q"_s), u"AWB"_s);

    // The same search again changes nothing; another query loads at once.
    table().setSearch(u"AWB"_s);
    table().setQuery([](const ShipmentQuery& query) { return query.copyWith({.statuses = QList<S>{S::lost}}); });
    // setQuery() skips the typing pause, so loading is already on when the call returns.
    EXPECT_TRUE(tableState().isLoading);
    ASSERT_TRUE(tableSettles());
    // One more than before, which also proves that repeating the search AWB sent nothing.
    EXPECT_EQ(pageRequests().size(), 3);
    EXPECT_EQ(pageRequests().last().queryValue(u"statuses[0]"_s), u"lost"_s);
    table().setQuery([](const ShipmentQuery& query) {
        ShipmentQuery bigger = query;
        bigger.pageSize = 100;
        return bigger;
    });
    // Changing only the page size does not set the table loading.
    EXPECT_FALSE(tableState().isLoading);
}

TEST_F(ShipmentTableTest, AnAnswerOvertakenByANewerLoadIsDropped) {
    ReplyGate slow;
    tableOpened({pageReply(u"old"_s).heldBy(slow), pageReply(u"new"_s)});
    table().setQuery([](const ShipmentQuery& query) { return query.copyWith({.search = u"old"_s}); });
    // Opening sent a page and a summary request, and the search for old sends two more. Waiting
    // for all 4 makes sure the held answer belongs to the old search before the new one starts.
    ASSERT_TRUE(backend.waitForRequest(4));
    table().setQuery([](const ShipmentQuery& query) { return query.copyWith({.search = u"new"_s}); });
    ASSERT_TRUE(waitUntil([&] { return firstRow(tableState().page) == u"new-0"_s; }));
    EXPECT_FALSE(tableState().isLoading);

    slow.release();
    // The wait is expected to run out. It gives the released answer 300 ms to arrive and do
    // damage; checking at once would pass even if late answers were accepted.
    EXPECT_FALSE(waitUntil([&] { return firstRow(tableState().page) == u"old-0"_s; }, 300ms));
    EXPECT_EQ(tableState().query.search, u"new"_s);
}

TEST_F(ShipmentTableTest, AFailedLoadKeepsTheRowsAndTheNextLoadClearsTheError) {
    tableOpened({FakeReply(500, R"({"message":"down"})"), pageReply(u"back"_s)});
    table().refresh();
    ASSERT_TRUE(tableSettles());
    // A failed load ends loading and sets the error, but rows and summary of the last good load
    // stay on show.
    EXPECT_TRUE(tableState().error);
    EXPECT_EQ(firstRow(tableState().page), u"first-0"_s);
    EXPECT_EQ(tableState().summary->total, 99);

    table().refresh();
    // The error is cleared when the next load starts, before its answer is known.
    EXPECT_FALSE(tableState().error);
    EXPECT_TRUE(tableState().isLoading);
    ASSERT_TRUE(tableSettles());
    EXPECT_EQ(firstRow(tableState().page), u"back-0"_s);
}

TEST_F(ShipmentTableTest, ADeepLinkQueryOpensTheTableOrIsSetOnTheOpenOne) {
    ShipmentQuery linked;
    linked.unassignedOnly = true;
    pages.reply(pageReply(u"linked"_s)).reply(pageReply(u"other"_s));
    summaries.reply(summaryReply(3));
    // The table has not been read yet, so the query is left for it to open with. The first page
    // request already carries the filter, and no default load goes before it.
    handShipmentQueryToTable(container(), linked);
    EXPECT_EQ(tableState().query, linked);
    // The handed-over query is used up on opening, so a table built again later would not pick it
    // up a second time.
    EXPECT_EQ(container().read(shipmentTableBootstrapProvider), std::nullopt);
    ASSERT_TRUE(tableSettles());
    EXPECT_EQ(pageRequests().first().queryValue(u"unassigned"_s), u"true"_s);

    ShipmentQuery other;
    other.minAttempts = 2;
    // Now the table is open and the query is set on it directly, which costs one more page
    // request.
    handShipmentQueryToTable(container(), other);
    EXPECT_EQ(tableState().query, other);
    ASSERT_TRUE(tableSettles());
    EXPECT_EQ(pageRequests().size(), 2);
    // Handing over the query already in force does not load again.
    handShipmentQueryToTable(container(), other);
    EXPECT_EQ(pageRequests().size(), 2);
}

TEST_F(ShipmentTableTest, AnotherUserStartsBothListsAfresh) {
    // Table and archive draw from this one queue, so each load is finished before the next begins.
    // The final answer, u2, repeats and serves both lists after the change of user.
    tableOpened({pageReply(u"archive"_s), pageReply(u"u1 second"_s), pageReply(u"archive lost"_s), pageReply(u"u2"_s)});
    ASSERT_TRUE(archiveState().isLoading);
    ASSERT_TRUE(archiveSettles());
    EXPECT_EQ(firstRow(archiveState().page), u"archive-0"_s);
    table().nextPage();
    ASSERT_TRUE(tableSettles());
    archive().setStatus(S::lost);
    ASSERT_TRUE(archiveSettles());
    EXPECT_EQ(firstRow(archiveState().page), u"archive lost-0"_s);

    // The session is filled before the event goes out, so whoever reacts to it finds u2 already
    // there.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] {
        const auto& user = container().read(currentUserProvider);
        return user && user->id == u"u2";
    }));
    // Checked before any answer for u2 is in: the rows, paging and filters of the previous user
    // must be gone at once, not just replaced when new rows arrive.
    EXPECT_TRUE(tableState().isLoading);
    EXPECT_FALSE(tableState().page.has_value());
    EXPECT_EQ(tableState().paging, ShipmentPageStack());
    EXPECT_TRUE(archiveState().statuses.isEmpty());
    EXPECT_FALSE(archiveState().page.has_value());
    ASSERT_TRUE(tableSettles());
    ASSERT_TRUE(archiveSettles());
    EXPECT_EQ(firstRow(tableState().page), u"u2-0"_s);
    EXPECT_EQ(firstRow(archiveState().page), u"u2-0"_s);

    // Signing out drops the rows as well.
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    ASSERT_TRUE(waitUntil([&] { return !container().read(currentUserProvider).has_value(); }));
    EXPECT_FALSE(tableState().page.has_value());
    EXPECT_FALSE(archiveState().page.has_value());
}

TEST_F(ShipmentTableTest, TheArchiveFiltersDeletedShipmentsAndPagesOnlyWhenIdle) {
    ReplyGate held;
    // The second answer is held so that the calls made during that load really meet a busy
    // archive.
    pages.reply(pageReply(u"deleted"_s)).reply(pageReply(u"lost"_s).heldBy(held)).reply(pageReply(u"typed"_s))
        .reply(pageReply(u"cleared"_s));
    EXPECT_TRUE(archiveState().isLoading);
    ASSERT_TRUE(archiveSettles());
    EXPECT_EQ(pageRequests().first().rawQueryString, "row_state=deleted&sort=created_at&dir=desc&per_page=50&page=1");
    // Reading the archive sends no summary request.
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/shipments/summary"_s).isEmpty());

    // The repeated status adds no request, and nextPage() is ignored because a load is running,
    // although the first page did announce a next one. So the index stays 0 and the count is 2.
    archive().setStatus(S::lost);
    archive().setStatus(S::lost);
    archive().nextPage();
    ASSERT_TRUE(backend.waitForRequest(2));
    held.release();
    ASSERT_TRUE(archiveSettles());
    EXPECT_EQ(archiveState().paging.currentPageIndex, 0);
    EXPECT_EQ(pageRequests().size(), 2);
    EXPECT_EQ(pageRequests().last().queryValue(u"statuses[0]"_s), u"lost"_s);

    archive().setSearch(u"AW"_s);
    archive().setSearch(u"AWB"_s);
    EXPECT_EQ(archiveState().search, u"AWB"_s);
    ASSERT_TRUE(waitUntil([&] { return firstRow(archiveState().page) == u"typed-0"_s; }));
    // Both texts together add one request, as the archive waits for the typing pause too.
    EXPECT_EQ(pageRequests().size(), 3);
    EXPECT_EQ(pageRequests().last().queryValue(u"q"_s), u"AWB"_s);

    // Clearing always reads the first page again, even with nothing left to clear.
    archive().clearFilters();
    ASSERT_TRUE(archiveSettles());
    archive().clearFilters();
    ASSERT_TRUE(archiveSettles());
    // Three requests so far and one for each of the two clearings make 5.
    EXPECT_EQ(pageRequests().size(), 5);
    EXPECT_EQ(pageRequests().last().rawQueryString, "row_state=deleted&sort=created_at&dir=desc&per_page=50&page=1");
    EXPECT_TRUE(archiveState().statuses.isEmpty());
    EXPECT_TRUE(archiveState().search.isEmpty());
}
