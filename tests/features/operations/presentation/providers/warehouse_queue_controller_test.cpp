/*
 * Checks the warehouse queue controller, which shows one page of a shipment query at a time and is
 * kept per query. Tests queue page answers on a fake route, read the queue's state, which starts
 * the first read, and then ask for the next page or invalidate the key. Gates hold an answer back
 * where a test needs a read to be still out. The rows' names tell which answer ended up on show.
 */
#include "features/operations/presentation/providers/warehouse_queue_provider.h"

#include "features/operations/data/models/warehouse/warehouse_bucket.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/reply_gate.h"
#include "support/wait_until.h"

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// A page answer whose rows are named after `name`; a next page follows when `hasMore`.
FakeReply queuePage(const QString& name, bool hasMore, qint64 total = 120) {
    Json data = Json::array();
    // Two rows, named for example "one-0" and "one-1". The total does not follow from them; it is
    // 120 unless given.
    for (int row = 0; row < 2; ++row) data.push_back(shipmentRow(u"%1-%2"_s.arg(name).arg(row)));
    return FakeReply(200, QByteArray::fromStdString(
                              Json{{"data", data}, {"meta", {{"total", total}, {"has_more", hasMore}}}}.dump()));
}

QString firstRow(const WarehouseQueueState& state) {
    // Gives an empty string both without a page and for a page without rows, so it can be polled
    // while a read is still out.
    return state.page && !state.page->rows.isEmpty() ? state.page->rows.first().id : QString();
}

class WarehouseQueueTest : public ShipmentBackendTest {
protected:
    // Answers are used up in the order they are queued, one per request.
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();
    const ShipmentQuery custody = warehouseBucketQuery(WarehouseBucket::custody);

    void TearDown() override {
        container_.reset();
        ShipmentBackendTest::TearDown();
    }
    // The first call builds the queue and sends the request for page 1, so a test must queue its
    // answers before it. The reference follows the container's state; copy it to compare a before
    // with an after.
    const WarehouseQueueState& state() { return container_->read(warehouseQueueProvider(custody)); }
    WarehouseQueueController& queue() { return container_->read(warehouseQueueProvider(custody).notifier()); }
    bool settles() {
        return waitUntil([&] { return !state().isLoading; });
    }
    QList<RecordedRequest> pageRequests() const { return backend.requestsTo("GET", u"/api/v1/shipments"_s); }
};

}  // namespace

TEST_F(WarehouseQueueTest, TheNextPageOfTheSameQueryReplacesThePageOnShow) {
    pages.reply(queuePage(u"one"_s, true)).reply(queuePage(u"two"_s, false));
    EXPECT_TRUE(state().isLoading);
    EXPECT_EQ(state().query, custody);
    ASSERT_TRUE(settles());
    EXPECT_EQ(firstRow(state()), u"one-0"_s);
    EXPECT_EQ(state().page->total, 120);

    // Taken because the first answer had has_more set; the second has not, which makes it the last
    // page.
    queue().nextPage();
    // The page on show goes while the next one is read.
    EXPECT_TRUE(state().isLoading);
    EXPECT_FALSE(state().page);
    ASSERT_TRUE(settles());
    EXPECT_EQ(firstRow(state()), u"two-0"_s);
    EXPECT_EQ(state().page->rows.size(), 2);

    ASSERT_EQ(pageRequests().size(), 2);
    EXPECT_EQ(pageRequests()[0].rawQueryString,
              "statuses%5B0%5D=in_warehouse&statuses%5B1%5D=line_in_warehouse&row_state=active&sort=created_at&dir=desc"
              "&per_page=50&page=1");
    EXPECT_EQ(pageRequests()[1].queryValue(u"page"_s), u"2"_s);
    EXPECT_EQ(pageRequests()[1].queryValue(u"statuses[1]"_s), u"line_in_warehouse"_s);
    EXPECT_EQ(pageRequests()[1].queryValue(u"per_page"_s), u"50"_s);

    // The last page names none after it: nothing is sent and nothing changes.
    const WarehouseQueueState last = state();
    queue().nextPage();
    EXPECT_EQ(state(), last);
    EXPECT_EQ(pageRequests().size(), 2);
}

TEST_F(WarehouseQueueTest, ANextPageWhileNoPageIsOnShowSendsNothing) {
    ReplyGate held;
    pages.reply(queuePage(u"one"_s, true).heldBy(held));
    ASSERT_TRUE(state().isLoading);
    // The request has arrived but its answer is held, so the call below falls in the middle of the
    // first read.
    ASSERT_TRUE(backend.waitForRequest(1));
    queue().nextPage();
    // The call is dropped, not put off: only the held first page comes on show after the release.
    EXPECT_EQ(pageRequests().size(), 1);
    held.release();
    ASSERT_TRUE(settles());
    EXPECT_EQ(firstRow(state()), u"one-0"_s);
}

TEST_F(WarehouseQueueTest, AnswersOfAnOvertakenReadAreDroppedSuccessOrFailure) {
    // The late answer is tried as a page and as a failure, since either could overwrite the newer
    // page if it were taken.
    for (const bool lateFailure : {false, true}) {
        SCOPED_TRACE(lateFailure ? "a late failure" : "a late page");
        FakeBackend other;
        std::shared_ptr<LaravelTarvoBackend> otherClient;
        useBackend(other, otherClient);
        container_ = std::make_unique<ProviderContainer>();
        ReplyGate late;
        other.on("GET", u"/api/v1/shipments"_s)
            .reply((lateFailure ? FakeReply(500, R"({"message":"down"})") : queuePage(u"old"_s, true)).heldBy(late))
            .reply(queuePage(u"new"_s, false));
        ASSERT_TRUE(state().isLoading);
        // Makes sure the first read has taken the held answer. Were the key invalidated sooner,
        // the two answers could go to the wrong reads.
        ASSERT_TRUE(other.waitForRequest(1));
        // The scan-in invalidates the key while its first read is out.
        container_->invalidate(warehouseQueueProvider(custody));
        ASSERT_TRUE(waitUntil([&] { return firstRow(state()) == u"new-0"_s; }));
        late.release();
        // Waits for something that must not happen: the wait has to run out after 300 ms with
        // new-0 still on show and no error.
        EXPECT_FALSE(waitUntil([&] { return firstRow(state()) != u"new-0"_s || bool(state().error); }, 300ms));
        EXPECT_FALSE(state().isLoading);
        // The container goes while this pass's backend and gate, which end with the loop body, are
        // still there.
        container_.reset();
    }
}

TEST_F(WarehouseQueueTest, AFailureAfterAPageLeavesTheErrorAndNoRows) {
    pages.reply(queuePage(u"one"_s, true)).reply(FakeReply(503, R"({"message":"down"})")).reply(queuePage(u"again"_s, false));
    ASSERT_TRUE(settles());
    queue().nextPage();
    ASSERT_TRUE(settles());
    // The failed read has ended, yet page one does not come back: it was cleared when the next
    // page was asked for.
    EXPECT_TRUE(state().error);
    EXPECT_FALSE(state().page);

    // Invalidating the key reads the first page anew.
    container_->invalidate(warehouseQueueProvider(custody));
    ASSERT_TRUE(settles());
    EXPECT_FALSE(state().error);
    EXPECT_EQ(firstRow(state()), u"again-0"_s);
    // The new queue starts at page 1 and does not go on from the page 2 that failed.
    EXPECT_EQ(pageRequests().last().queryValue(u"page"_s), u"1"_s);
}

TEST_F(WarehouseQueueTest, EachQueryKeepsAQueueOfItsOwn) {
    pages.reply(queuePage(u"custody"_s, false)).reply(queuePage(u"processing"_s, false));
    // The custody queue must have its answer before the other one is read, or the two queued pages
    // could be swapped.
    ASSERT_TRUE(settles());
    const ShipmentQuery processing = warehouseBucketQuery(WarehouseBucket::processing);
    ASSERT_TRUE(waitUntil([&] { return !container_->read(warehouseQueueProvider(processing)).isLoading; }));
    EXPECT_EQ(firstRow(container_->read(warehouseQueueProvider(processing))), u"processing-0"_s);
    EXPECT_EQ(firstRow(state()), u"custody-0"_s);
    EXPECT_EQ(pageRequests().last().queryValue(u"assigned"_s), u"true"_s);
    // The same query built again is the same key.
    EXPECT_EQ(&container_->read(warehouseQueueProvider(warehouseBucketQuery(WarehouseBucket::custody)).notifier()),
              &queue());
    // Still one request for each query: reading the custody key again, built anew, found the
    // existing queue.
    EXPECT_EQ(pageRequests().size(), 2);
}
