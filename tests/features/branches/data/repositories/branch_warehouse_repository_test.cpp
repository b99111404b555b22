/*
 * Runs the warehouse repository of a branch against a fake backend and checks both directions: the
 * exact requests that go out and the values read from the answers. The tests register routes, wait
 * for the repository's coroutine, then compare the recorded requests with expected lines or
 * bodies. They cover the summary of counts, one page of a shipment queue and the intake of a
 * parcel from a merchant. Routes have to be registered before the call that uses them, because the
 * fake backend answers from what is registered.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/branches/branch_request_log.h"
#include "features/branches/data/repositories/branch_warehouse_repository.h"
#include "support/json_assertions.h"

#include <algorithm>
#include <stdexcept>

using namespace tarvo;

namespace {

using BranchWarehouseRequests = BranchRequestTable;

// Takes the list by value, so the caller's recorded order is untouched. Requests that run side by
// side have no fixed order, so both sides of a comparison are sorted first.
QStringList sortedWarehouseRequests(QStringList lines) {
    lines.sort();
    return lines;
}

// Reduces a page to ids, total and page number, so that a case can state its whole expected result
// as one JSON text.
Json pageJson(const BranchPageResult<BranchWarehouseShipmentItem>& page) {
    Json ids = Json::array();
    for (const auto& item : page.items) ids.push_back(item.id);
    return Json{{"ids", ids}, {"total", page.total}, {"page", page.page}};
}

}  // namespace

TEST_F(BranchWarehouseRequests, TheSummaryAsksItsFiveCountsTogetherAndAddsOnlyTheThreeQueues) {
    ReplyGate shipmentsHeld;
    // One held route serves the three shipment counts. The manifest request needs the target id
    // from the dispatch-targets answer, so it can be sent during the hold only if that chain does
    // not wait for the shipments.
    backend.on("GET", u"/api/v1/shipments"_s)
        .reply(FakeReply(200, R"({"data":[],"meta":{"total":7}})").heldBy(shipmentsHeld));
    backend.on("GET", u"/api/v1/dispatch-targets"_s)
        .reply(200, R"({"data":[{"id":5,"target_type":"branch","hub_id":3}]})");
    backend.on("GET", u"/api/v1/manifests"_s).reply(200, R"({"data":[],"meta":{"total":2}})");
    backend.on("GET", u"/api/v1/runsheets"_s).reply(200, R"({"data":[{},{},{}],"meta":{"total":"9"}})");

    auto pending = BranchWarehouseRepository().fetchWarehouseSummary(3);
    ASSERT_TRUE(backend.waitForRequest(6));  // the three queues are still held while the others came and went
    shipmentsHeld.release();
    const BranchWarehouseSummary summary = waitForTask(std::move(pending));

    // The first count is the sum of the three queues, 7 + 7 + 7 = 21; the 2 manifests and 3
    // runsheets are not added. The runsheet total is the text "9", not a number, so the count is
    // the 3 rows of the list.
    EXPECT_EQ(summary, (BranchWarehouseSummary{21, 7, 7, 7, 2, 3}));
    EXPECT_EQ(sortedWarehouseRequests(sentRequests(backend)),
              sortedWarehouseRequests({u"GET /api/v1/shipments?current_hub_id=3&per_page=1&statuses[0]=in_warehouse"
                          u"&statuses[1]=line_in_warehouse"_s,
                          u"GET /api/v1/shipments?current_hub_id=3&per_page=1&statuses[0]=processing"
                          u"&exclude_active_transfers=1"_s,
                          u"GET /api/v1/shipments?current_hub_id=3&per_page=1&statuses[0]=return_in_warehouse"_s,
                          u"GET /api/v1/dispatch-targets?per_page=100"_s,
                          u"GET /api/v1/manifests?target_ids=5&statuses=created,in_transit&per_page=1"_s,
                          u"GET /api/v1/runsheets?hub_id=3&status=returns_receiving&per_page=1"_s}));
}

TEST_F(BranchWarehouseRequests, CountsWithoutMetaReadZeroAndATargetlessBranchSendsNoManifestRequest) {
    // There is a row but no meta here, and the queue counts still read 0: shipment rows are not
    // counted as a substitute. The runsheet count below does fall back to its rows, which gives 1.
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[{"id":"s1"}]})");
    // The hub id is the text "3", which does not match the number 3. The branch therefore has no
    // target, and the manifest count stays 0 without a request.
    backend.on("GET", u"/api/v1/dispatch-targets"_s)
        .reply(200, R"({"data":[{"id":5,"target_type":"branch","hub_id":"3"}]})");
    backend.on("GET", u"/api/v1/runsheets"_s).reply(200, R"({"data":[{}]})");
    EXPECT_EQ(waitForTask(BranchWarehouseRepository().fetchWarehouseSummary(3)),
              (BranchWarehouseSummary{.courierReturnsCount = 1}));
    EXPECT_FALSE(sentRequests(backend).join(u'\n').contains(u"/api/v1/manifests"_s));

    // Clearing drops the earlier 200 answer, so the second summary meets the 500. One failed count
    // fails the whole summary instead of reading as zero.
    backend.on("GET", u"/api/v1/runsheets"_s).clear().reply(500, R"({"message":"down"})");
    EXPECT_THROW(waitForTask(BranchWarehouseRepository().fetchWarehouseSummary(3)), BackendApiException);
}

// Without a usable total, the repository takes the rows of the earlier pages plus those on this
// one, at 20 a page. Page 3 with 7 rows gives 2 * 20 + 7 = 47, and page 2 with none gives 20. A
// total from the backend wins: 12, although one row is left after skipping.
TEST_F(BranchWarehouseRequests, APageSendsItsQueueAndSearchAndFallsBackToAComputedTotal) {
    const struct {
        const char* name;
        BranchWarehouseQueue queue;
        qint64 page;
        QString search;
        QByteArray answer;
        QString sent;
        const char* result;
    } cases[] = {
        {"page 3 of a queue with the flag, no meta", BranchWarehouseQueue::all, 3, u"  ab  "_s,
         R"({"data":[{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"},{"id":"e"},{"id":"f"},{"id":"g"}]})",
         u"GET /api/v1/shipments?current_hub_id=3&page=3&per_page=20&search=ab&statuses[0]=in_warehouse"
         u"&statuses[1]=line_in_warehouse&statuses[2]=processing&statuses[3]=return_in_warehouse"
         u"&exclude_active_transfers=1"_s,
         R"({"ids":["a","b","c","d","e","f","g"],"total":47,"page":3})"},
        {"a blank search is not sent; entries that are no objects are skipped", BranchWarehouseQueue::returns, 1,
         u"   "_s, R"({"data":[1,{"id":"a"},"x"],"meta":{"total":12}})",
         u"GET /api/v1/shipments?current_hub_id=3&page=1&per_page=20&statuses[0]=return_in_warehouse"_s,
         R"({"ids":["a"],"total":12,"page":1})"},
        {"data that is no list is an empty page", BranchWarehouseQueue::inWarehouse, 2, QString(),
         R"({"data":{"id":"a"}})",
         u"GET /api/v1/shipments?current_hub_id=3&page=2&per_page=20&statuses[0]=in_warehouse"
         u"&statuses[1]=line_in_warehouse"_s,
         R"({"ids":[],"total":20,"page":2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        // The task reads the case through the lambda's capture, so the lambda has to live until
        // the task is done. A backend per case keeps the recorded requests and the answers of the
        // cases apart.
        const Json result = runOnOwnBackend<Json>(
            {{"GET", u"/api/v1/shipments"_s, c.answer}},
            [&c]() -> QCoro::Task<Json> {
                co_return pageJson(
                    co_await BranchWarehouseRepository().fetchWarehouseShipments(3, c.page, c.queue, c.search));
            },
            sent);
        // Comparing with a one-element list also proves that a page costs a single request.
        EXPECT_EQ(sent, QStringList{c.sent});
        EXPECT_THAT(result, JsonIs(c.result));
    }
}

// The note comes before the tracking number in the argument list. The number is trimmed and put in
// upper case, " awb001 " becoming AWB001; a note is trimmed, and a blank one leaves the notes key
// out of the body.
TEST_F(BranchWarehouseRequests, AMerchantIntakeSendsTheNormalisedNumberAndNothingWhenItIsBlank) {
    backend.on("POST", u"/api/v1/shipments/scan-by-code"_s).reply(200, R"({"data":{"result":"received"}})");
    EXPECT_THAT(waitForTask(BranchWarehouseRepository().receiveShipmentFromMerchant(3, u"  "_s, u" awb001 "_s)),
                JsonIs(R"({"result":"received"})"));
    EXPECT_THAT(backend.requests().last().body,
                JsonIs(R"({"tracking_number":"AWB001","scan_type":"receive_pickup","hub_id":3})"));
    waitForTask(BranchWarehouseRepository().receiveShipmentFromMerchant(3, u" torn box "_s, u"Awb2"_s));
    EXPECT_THAT(backend.requests().last().body,
                JsonIs(R"({"tracking_number":"AWB2","scan_type":"receive_pickup","hub_id":3,"notes":"torn box"})"));

    // A blank number is refused before anything is sent, so the request count stays at the 2
    // successful intakes.
    EXPECT_THROW(waitForTask(BranchWarehouseRepository().receiveShipmentFromMerchant(3, std::nullopt, u"   "_s)),
                 std::invalid_argument);
    EXPECT_EQ(backend.requests().size(), 2);
}
