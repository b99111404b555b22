/*
 * Runs the branch operations repository against a fake backend and compares both the requests it
 * sends and the values it builds from the answers. The reads are a table of cases: each gives
 * canned answers, a coroutine that calls the repository, the request lines expected in order and
 * the result as JSON text. Two small converters flatten shipment and manifest pages so that a
 * whole page is checked in one comparison. The writes check path, headers and body in the same
 * table style. The last two tests cover errors passed to the caller, ids refused before sending,
 * and a transfer list abandoned halfway.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/type_error.h"
#include "features/branches/branch_request_log.h"
#include "features/branches/data/repositories/branch_operations_repository.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

using Repository = BranchOperationsRepository;
using BranchOperationsRequests = BranchRequestTable;

// Shared by the custody and the outgoing cases, which add their own parameters after it. Requests
// are compared as whole strings, so the order and the index of each status count, not just the set
// of them.
const QString custodyQueryText =
    u"current_hub_id=3&statuses[0]=created&statuses[1]=pending_pickup&statuses[2]=in_warehouse"
    u"&statuses[3]=processing&statuses[4]=out_for_delivery&statuses[5]=rescheduled"
    u"&statuses[6]=return_in_warehouse&statuses[7]=line_in_warehouse"
    u"&statuses[8]=not_received_from_courier"_s;

// Targets of every kind: only 5 and 8 are branch 3's own (6 names the hub as text, 7 is a courier's).
const QByteArray mixedTargets = R"({"data":[{"id":5,"target_type":"branch","hub_id":3},
    {"id":6,"target_type":"branch","hub_id":"3"},{"id":7,"target_type":"courier","hub_id":3},
    {"id":"8","target_type":"branch","hub_id":3.0}]})";
// The hub id is text here, which does not match the number 3, so branch 3 ends up with no target
// at all.
const QByteArray noOwnTarget = R"({"data":[{"id":6,"target_type":"branch","hub_id":"3"}]})";

// Keeps the ids in page order and includes the computed next-page flag. With 20 rows a page, page
// 2 of 41 has a next page (40 < 41) and page 2 of 40 has none.
Json shipmentsJson(const BranchPageResult<BranchShipmentItem>& page) {
    Json ids = Json::array();
    for (const BranchShipmentItem& item : page.items) ids.push_back(item.id);
    return Json{{"ids", ids}, {"total", page.total}, {"page", page.page}, {"next", page.hasNextPage()}};
}

// Writes each row as "id received/missing/damaged". An absent count becomes "-", so that it can't
// be mistaken for a real 0.
Json manifestsJson(const BranchPageResult<BranchTransferManifest>& page) {
    Json rows = Json::array();
    for (const BranchTransferManifest& m : page.items)
        rows.push_back(u"%1 %2/%3/%4"_s.arg(m.id)
                           .arg(m.receivedCount ? QString::number(*m.receivedCount) : u"-"_s)
                           .arg(m.missingCount ? QString::number(*m.missingCount) : u"-"_s)
                           .arg(m.damagedCount ? QString::number(*m.damagedCount) : u"-"_s));
    return Json{{"rows", rows}, {"total", page.total}, {"page", page.page}};
}

// One read and what it must do. A route is method, path and answer body, with an optional status
// such as 500 at the end. The call gets the repository by reference, so the caller must keep the
// repository alive until the task is done.
struct OperationsReadCase {
    const char* name;
    QList<BranchRoute> routes;
    std::function<QCoro::Task<Json>(const Repository&)> call;
    QStringList sent;
    const char* result;
};

}  // namespace

TEST_F(BranchOperationsRequests, EveryReadSendsItsRequestsInOrderAndReadsItsPage) {
    const QList<OperationsReadCase> cases = {
        {"custody, page 2 of 41: a next page, the search trimmed",
         {{"GET", u"/api/v1/shipments"_s, R"({"data":[{"id":"s1"},7,{"id":"s2"}],"meta":{"total":41}})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // The bare 7 among the rows is skipped without failing the page, and the total still
             // comes from the meta, not from the two rows left.
             co_return shipmentsJson(co_await r.fetchCustodyShipments(3, 2, u"  ab "_s));
         },
         {u"GET /api/v1/shipments?"_s + custodyQueryText + u"&search=ab&page=2&per_page=20"_s},
         R"({"ids":["s1","s2"],"total":41,"page":2,"next":true})"},
        {"custody, a total written as text counts the rows; a blank search is not sent",
         {{"GET", u"/api/v1/shipments"_s, R"({"data":[{"id":"s1"}],"meta":{"total":"40"}})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // A total of "40" is text and is not converted, so the one row received is counted
             // instead. The page number stays 2 as asked.
             co_return shipmentsJson(co_await r.fetchCustodyShipments(3, 2, u"   "_s));
         },
         {u"GET /api/v1/shipments?"_s + custodyQueryText + u"&page=2&per_page=20"_s},
         R"({"ids":["s1"],"total":1,"page":2,"next":false})"},
        {"outgoing, page 2 of 40: no next page",
         {{"GET", u"/api/v1/shipments"_s, R"({"data":{"rows":[]},"meta":{"total":40.7}})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // An object where the list should be gives no rows rather than an error. The
             // fractional total 40.7 is cut to 40, and since two pages of 20 cover exactly 40,
             // there is no next page.
             co_return shipmentsJson(co_await r.fetchOutgoingShipments(3, 2, QString()));
         },
         {u"GET /api/v1/shipments?"_s + custodyQueryText +
          u"&dispatch_target_type=branch&has_handover_manifest=1&page=2&per_page=20"_s},
         R"({"ids":[],"total":40,"page":2,"next":false})"},
        {"incoming: own targets, their open manifests, then the shipments on them",
         {{"GET", u"/api/v1/dispatch-targets"_s, mixedTargets},
          {"GET", u"/api/v1/manifests"_s, R"({"data":[{"id":"m1"},{"id":12}]})"},
          {"GET", u"/api/v1/shipments"_s, R"({"data":[{"id":"s9"}]})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // Three requests, each built from the answer before it. Target "8" is accepted
             // although its id is text and its hub is 3.0, because 3.0 equals 3 as a number. The
             // numeric manifest id 12 goes into the query next to the text id m1. Without a meta
             // the total is the single row.
             co_return shipmentsJson(co_await r.fetchIncomingShipments(3, 1, u" x "_s));
         },
         {u"GET /api/v1/dispatch-targets?per_page=100"_s,
          u"GET /api/v1/manifests?target_ids=5,8&statuses=created,in_transit"_s,
          u"GET /api/v1/shipments?handover_manifest_ids[0]=m1&handover_manifest_ids[1]=12&search=x&page=1&per_page=20"_s},
         R"({"ids":["s9"],"total":1,"page":1,"next":false})"},
        {"incoming without an own target: the empty page at once",
         {{"GET", u"/api/v1/dispatch-targets"_s, noOwnTarget}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // Page 4 was asked for, yet the empty result reports page 1. The chain stops after
             // the targets, because there is no target id to ask the manifests with.
             co_return shipmentsJson(co_await r.fetchIncomingShipments(3, 4, QString()));
         },
         {u"GET /api/v1/dispatch-targets?per_page=100"_s},
         R"({"ids":[],"total":0,"page":1,"next":false})"},
        {"incoming without an open manifest: no shipment request",
         {{"GET", u"/api/v1/dispatch-targets"_s, mixedTargets}, {"GET", u"/api/v1/manifests"_s, R"({"data":[]})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // The same empty page 1 result, one step later: the targets exist, but no manifest id
             // is left to filter shipments by.
             co_return shipmentsJson(co_await r.fetchIncomingShipments(3, 4, QString()));
         },
         {u"GET /api/v1/dispatch-targets?per_page=100"_s,
          u"GET /api/v1/manifests?target_ids=5,8&statuses=created,in_transit"_s},
         R"({"ids":[],"total":0,"page":1,"next":false})"},
        {"outgoing transfers, then each row's counts in turn; a failed count keeps the row's own",
         {{"GET", u"/api/v1/manifests"_s,
           R"({"data":[{"id":"m1"},{"id":"m2","received_count":4,"missing_count":1},{"id":"m3"}],"meta":{"total":23}})"},
          {"GET", u"/api/v1/manifests/m1/reconciliation"_s,
           R"({"data":{"received_count":2,"missing_count":1.9,"damaged_count":0,"total_sent":3}})"},
          {"GET", u"/api/v1/manifests/m2/reconciliation"_s, R"({"message":"boom"})", 500},
          {"GET", u"/api/v1/manifests/m3/reconciliation"_s, R"({"received_count":5})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // The list comes first, then one reconciliation request per row. For m1 the missing
             // count 1.9 is cut to 1. The 500 for m2 does not fail the page: its own 4 and 1 stay,
             // and the damaged count it never had stays absent. The answer for m3 has no "data"
             // wrapper and is read all the same, its missing keys counting as 0.
             co_return manifestsJson(co_await r.fetchOutgoingTransfers(
                 3, 2, u" MN-1 "_s, {u"created"_s, u"in_transit"_s, u"received"_s, u"cancelled"_s}));
         },
         {u"GET /api/v1/manifests?origin_hub_id=3&target_type=branch&statuses=created,in_transit,received,cancelled"
          u"&manifest_number=MN-1&page=2&per_page=20"_s,
          u"GET /api/v1/manifests/m1/reconciliation"_s, u"GET /api/v1/manifests/m2/reconciliation"_s,
          u"GET /api/v1/manifests/m3/reconciliation"_s},
         R"({"rows":["m1 2/1/0","m2 4/1/-","m3 5/0/0"],"total":23,"page":2})"},
        {"incoming transfers by the own targets; an unreadable count answer keeps the row too",
         {{"GET", u"/api/v1/dispatch-targets"_s, mixedTargets},
          {"GET", u"/api/v1/manifests"_s, R"({"data":[{"id":"m4"}]})"},
          {"GET", u"/api/v1/manifests/m4/reconciliation"_s, R"({"received_count":"2"})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // A count written as text can't be read, so the row stays as the list gave it, here
             // without any counts. That differs from a count key that is left out, which reads as
             // 0 in the case above.
             co_return manifestsJson(co_await r.fetchIncomingTransfers(3, 1, QString(), {u"received"_s}));
         },
         {u"GET /api/v1/dispatch-targets?per_page=100"_s,
          u"GET /api/v1/manifests?target_ids=5,8&statuses=received&page=1&per_page=20"_s,
          u"GET /api/v1/manifests/m4/reconciliation"_s},
         R"({"rows":["m4 -/-/-"],"total":1,"page":1})"},
        {"incoming transfers without an own target: the empty page at once",
         {{"GET", u"/api/v1/dispatch-targets"_s, noOwnTarget}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // As with shipments, having no own target gives page 1 whatever page was asked for,
             // here page 2.
             co_return manifestsJson(co_await r.fetchIncomingTransfers(3, 2, QString(), {u"created"_s}));
         },
         {u"GET /api/v1/dispatch-targets?per_page=100"_s},
         R"({"rows":[],"total":0,"page":1})"},
        {"a manifest's items, its id as one segment",
         {{"GET", u"/api/v1/manifests/m/1"_s,
           R"({"data":{"id":"m/1","items":[{"id":"i1","manifest_id":"m/1","shipment_id":"s1","status":"out"}]}})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // The slash in the id belongs to the id and does not split the path. The log line
             // shows it plain; the escaping itself is checked through rawPath in the failure test
             // further down.
             Json ids = Json::array();
             for (const BranchTransferItem& item : co_await r.fetchManifestItems(u"m/1"_s))
                 ids.push_back(item.shipmentId + u' ' + item.status);
             co_return ids;
         },
         {u"GET /api/v1/manifests/m/1"_s},
         R"(["s1 out"])"},
        {"a manifest whose items are no list has none",
         {{"GET", u"/api/v1/manifests/m1"_s, R"({"data":{"id":"m1","items":{"0":{}}}})"}},
         [](const Repository& r) -> QCoro::Task<Json> {
             // Items sent as an object with numbered keys are not treated as a list, so the size
             // is 0 and nothing is thrown.
             co_return Json((co_await r.fetchManifestItems(u"m1"_s)).size());
         },
         {u"GET /api/v1/manifests/m1"_s},
         "0"},
    };
    for (const OperationsReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList sent;
        // The repository is held in the closure because the called coroutine keeps only a
        // reference to it; a local inside the lambda would be gone once the task is returned.
        const Json result = runOnOwnBackend<Json>(
            c.routes, [&c, repository = Repository()] { return c.call(repository); }, sent);
        // Compared in order, since later requests depend on the ids in earlier answers. An extra
        // request fails the case as much as a missing one.
        EXPECT_EQ(sent, c.sent);
        EXPECT_THAT(result, JsonIs(c.result));
    }
}

// Covers the two writes. A manifest note that is blank or not given is sent as an explicit null,
// while an item's blank note leaves the key out altogether.
TEST_F(BranchOperationsRequests, CancelAndReceiveSendTrimmedNotesOrNullAndTheItemsInOrder) {
    const struct {
        const char* name;
        std::function<QCoro::Task<Json>(const Repository&)> call;
        QString path;
        const char* body;
        const char* result;
    } cases[] = {
        {"a blank note is null",
         [](const Repository& r) -> QCoro::Task<Json> {
             co_await r.cancelDispatchManifest(u"m1"_s, u"   "_s);
             co_return Json();
         },
         u"/api/v1/manifests/m1/cancel"_s, R"({"notes":null})", "null"},
        {"a note is trimmed",
         [](const Repository& r) -> QCoro::Task<Json> {
             co_await r.cancelDispatchManifest(u"m1"_s, u" late truck "_s);
             co_return Json();
         },
         u"/api/v1/manifests/m1/cancel"_s, R"({"notes":"late truck"})", "null"},
        {"three items, a note only where one was typed",
         [](const Repository& r) -> QCoro::Task<Json> {
             // The items go out as s2, s1, s3, just as passed in and not sorted. The note of two
             // spaces on s1 is trimmed to nothing and dropped like the absent one on s2, while "
             // wet box " keeps its inner space.
             const ManifestReconciliationResult counts =
                 co_await r.receiveDispatchManifestReconciled(u"m1"_s,
                                                              {{u"s2"_s, u"received"_s, std::nullopt},
                                                               {u"s1"_s, u"missing"_s, u"  "_s},
                                                               {u"s3"_s, u"damaged"_s, u" wet box "_s}},
                                                              std::nullopt);
             co_return Json{counts.receivedCount, counts.missingCount, counts.damagedCount};
         },
         u"/api/v1/manifests/m1/reconcile"_s,
         R"({"items":[{"shipment_id":"s2","outcome":"received"},{"shipment_id":"s1","outcome":"missing"},
                      {"shipment_id":"s3","outcome":"damaged","note":"wet box"}],"notes":null})",
         "[1,1,1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new backend for each case keeps its request list at one entry, so index 0 below is the
        // request of this case.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // Answers a POST to any path, so a wrong path shows up in the path comparison below. The
        // cancel cases get the same body and ignore it.
        caseBackend.onPrefix("POST", u"/"_s)
            .reply(200, R"({"data":{"manifest_id":"m1","status":"received","changed":true,"received_count":1,
                                    "missing_count":1,"damaged_count":1,"total_sent":3}})");
        // The temporary repository lives until the end of this full expression, which covers the
        // whole wait, so the reference inside the coroutine stays valid.
        const Json result = waitForTask(c.call(Repository()));
        // An assertion that stops the test, because the lines below index the first request.
        ASSERT_EQ(caseBackend.requests().size(), 1);
        EXPECT_EQ(caseBackend.requests()[0].path, c.path);
        // These writes must go out without an idempotency key.
        EXPECT_FALSE(caseBackend.requests()[0].headers.contains("Idempotency-Key"));
        EXPECT_THAT(caseBackend.requests()[0].body, JsonIs(c.body));
        EXPECT_THAT(result, JsonIs(c.result));
    }
}

TEST_F(BranchOperationsRequests, FailuresArePassedOnAndABadManifestIdSendsNothing) {
    // The two answers are used up in order: the first call gets the rows, the second gets the 503.
    backend.on("GET", u"/api/v1/shipments"_s)
        .reply(200, R"({"data":[{"id":"s1"},{"id":2}]})")
        .reply(503, R"({"message":"down"})");
    // The numeric id 2 fails the whole page, even though s1 is fine. Only rows that are not
    // objects are skipped; an object with a field of the wrong type is an error.
    EXPECT_THROW(waitForTask(Repository().fetchCustodyShipments(3, 1, QString())), TypeError);
    EXPECT_THROW(waitForTask(Repository().fetchCustodyShipments(3, 1, QString())), BackendApiException);
    // The amount is text instead of a number, and an error that deep inside a nested shipment
    // still reaches the caller.
    backend.on("GET", u"/api/v1/manifests/m1"_s)
        .reply(
            200,
            R"({"items":[{"id":"i1","manifest_id":"m1","shipment_id":"s1","shipment":{"amount_to_collect":"12.5"}}]})");
    EXPECT_THROW(waitForTask(Repository().fetchManifestItems(u"m1"_s)), TypeError);
    // An unescaped question mark would end the path and begin a query. The route matches the plain
    // form, while rawPath shows the %3F that was really sent.
    backend.on("GET", u"/api/v1/manifests/m?1"_s).reply(200, R"({"items":[]})");
    EXPECT_TRUE(waitForTask(Repository().fetchManifestItems(u"m?1"_s)).isEmpty());
    EXPECT_EQ(backend.requests().last().rawPath, "/api/v1/manifests/m%3F1");
    // Taken after the requests above, so that the loop can be shown to add none.
    const qsizetype before = backend.requests().size();

    // An empty id would leave the segment out, and "." and ".." have a special meaning in URL
    // paths, so escaping can't make them ordinary ids. All three methods must refuse them before
    // anything is sent.
    for (const QString& id : {QString(), u"."_s, u".."_s}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_THROW(waitForTask(Repository().fetchManifestItems(id)), InvalidPathSegment);
        EXPECT_THROW(waitForTask(Repository().cancelDispatchManifest(id, std::nullopt)), InvalidPathSegment);
        EXPECT_THROW(waitForTask(Repository().receiveDispatchManifestReconciled(id, {}, std::nullopt)),
                     InvalidPathSegment);
    }
    EXPECT_EQ(backend.requests().size(), before);
}

// The callback says whether the caller still wants the list. Stopping early leaves the page whole:
// all three rows come back, and only the counts not yet read are absent.
TEST_F(BranchOperationsRequests, ATransferListThatIsNoLongerWantedReadsNoFurtherCounts) {
    backend.on("GET", u"/api/v1/manifests"_s).reply(200, R"({"data":[{"id":"m1"},{"id":"m2"},{"id":"m3"}]})");
    backend.onPrefix("GET", u"/api/v1/manifests/"_s).reply(200, R"({"received_count":1})");
    int asked = 0;
    // Answers true the first time and false from then on, which lets the count of m1 through and
    // stops before m2.
    const auto page = waitForTask(
        Repository().fetchOutgoingTransfers(3, 1, QString(), {u"created"_s}, [&asked] { return ++asked <= 1; }));
    // The first request is the list itself, so it is cut off before comparing.
    EXPECT_EQ(sentRequests(backend).mid(1), QStringList{u"GET /api/v1/manifests/m1/reconciliation"_s});
    ASSERT_EQ(page.items.size(), 3);
    EXPECT_EQ(page.items[0].receivedCount, 1);
    EXPECT_EQ(page.items[2].receivedCount, std::nullopt);
}
