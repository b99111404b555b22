/*
 * Drives ShipmentRepository against a fake HTTP backend and checks both directions: the request a
 * call sends and how the scripted answer is read back. The cases are tables of RepositoryCase,
 * whose lambda reduces a typed result to Json so that expectRequests can compare unlike results in
 * one way. The repository takes no client, so a backend and client have to be installed in the
 * shared scope before it is used. Two further tests cover calls that must send nothing and public
 * tracking failures that must surface as exceptions instead of an absent shipment.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_branch_state.h"
#include "features/shipment/data/models/shipment_custody.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/models/shipment_redistribution_result.h"
#include "features/shipment/data/models/shipment_summary.h"
#include "features/shipment/data/models/shipment_timeline.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"

#include <functional>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

// One repository call: the single request it must send (raw path and query exactly as sent, the body as
// JSON text or empty for none), the answer scripted for it, and what the call gives back as JSON.
struct RepositoryCase {
    const char* name;
    // The lambda receives the repository by reference, which stays alive because expectRequests
    // waits for the task before the repository goes out of scope.
    std::function<QCoro::Task<Json>(const ShipmentRepository&)> call;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QByteArray body;
    // The defaults suit a successful write without a useful answer: status 200 with an empty
    // object, and a lambda that returns Json(), which is null.
    QByteArray answer = "{}";
    int status = 200;
    const char* result = "null";
};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Keeps the order of the shipments, so a page whose rows arrive reordered fails the comparison.
Json idsJson(const QList<Shipment>& shipments) {
    Json ids = Json::array();
    for (const Shipment& shipment : shipments) ids.push_back(shipment.id);
    return ids;
}

// Reduces a page to its row ids, paging numbers and cursor text. A missing cursor becomes null,
// which tells the last page from one that has a successor.
Json pageJson(const ShipmentPage& page) {
    return Json{{"ids", idsJson(page.rows)},
                {"total", page.total},
                {"hasMore", page.hasMore},
                {"next", page.nextCursor ? Json(page.nextCursor->v) : Json(nullptr)}};
}

// An absent shipment becomes null, which is also the default result of a case, so look-ups that
// find nothing need no result of their own.
Json shipmentJson(const std::optional<Shipment>& shipment) { return shipment ? Json(shipment->id) : Json(nullptr); }

// Starts from an explicit array so that an empty list is written as [] and not as null.
Json rowsJson(const QList<Json>& rows) {
    Json array = Json::array();
    for (const Json& row : rows) array.push_back(row);
    return array;
}

// Wraps rows under data without any meta, which leaves the reader of a page to work out the total
// from the rows themselves.
Json rowsAnswer(std::initializer_list<Json> rows) { return Json{{"data", Json(rows)}}; }

// Picks values whose sent form differs from what is set. The blank search goes out untrimmed as
// q=++, the whole number 100 as 100.0, and a page size of 5 is raised to per_page=10. The summary
// case reuses the same query to show which parts are left out there.
ShipmentQuery filteredQuery() {
    ShipmentQuery query;
    query.statuses = {S::delivered, S::lost};
    query.search = u"  "_s;
    query.minCod = 100;
    query.pageSize = 5;
    query.sortField = ShipmentSortField::trackingNumber;
    query.sortDirection = SortDirection::asc;
    return query;
}

// Pads the texts with spaces to show what is trimmed on sending. The courier " c1 " equals the
// shipment's "c1" once trimmed, which is what makes this an edit that keeps the courier. The
// merchant id is the exception and goes out as " m1 ", spaces included.
ShipmentAdminEdit keptCourierEdit() {
    ShipmentAdminEdit edit;
    edit.adminNote = u"  checked  "_s;
    edit.city = u" Giza "_s;
    edit.courierId = u" c1 "_s;
    edit.customerAddress = u" 12 Nile St "_s;
    edit.customerName = u" Mona "_s;
    edit.amountToCollect = 250;
    edit.shippingCost = 45.5;
    edit.weight = 2;
    edit.customerPhone = u" 0100 "_s;
    edit.maxDeliveryAttempts = 4;
    edit.merchantId = u" m1 "_s;
    edit.serviceType = u"express"_s;
    edit.zoneId = 7;
    return edit;
}

// Passing nullptr leaves the courier as the fixture's row gives it, for the calls where the
// courier plays no part.
Shipment withCourier(const char* courierId) {
    Shipment shipment = Shipment::fromJson(shipmentRow(u"s1"_s));
    if (courierId) shipment.courierId = text(courierId);
    return shipment;
}

// Adds the table runner to the shared backend fixture. Each case gets its own backend, so a
// request left over from one case cannot be counted in the next.
class ShipmentRepositoryRequests : public ShipmentBackendTest {
protected:
    void expectRequests(const QList<RepositoryCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            FakeBackend caseBackend;
            std::shared_ptr<LaravelTarvoBackend> caseClient;
            // Installs the case's backend and client before the repository exists, so the call
            // goes to this backend and not to the fixture's.
            useBackend(caseBackend, caseClient);
            // Answers whatever is requested, so a call with a wrong path still completes and is
            // reported as a request mismatch, not as a missing reply.
            caseBackend.onPrefix("*", "/").reply(c.status, c.answer);
            const ShipmentRepository repository;
            const Json result = waitForTask(c.call(repository));
            // With the wrong request the result says little, so the comparison is skipped and the
            // loop goes on to the next case.
            if (!expectSingleRequest(caseBackend, {c.method, c.rawPath, c.rawQuery, c.body})) continue;
            EXPECT_THAT(result, JsonIs(c.result));
        }
    }
};

}  // namespace

TEST_F(ShipmentRepositoryRequests, ListAndLookUpReadsSendTheirRequestAndReadTheAnswer) {
    // The total of 40 is far above the two rows sent, so a page that counted its rows instead of
    // reading meta would fail.
    const Json twoRows{{"data", {shipmentRow(u"s1"_s), shipmentRow(u"s2"_s)}}, {"meta", {{"total", 40}, {"has_more", true}}}};
    // The exact match comes last, behind a longer number that starts the same and one that differs
    // in letter case. Taking the first row, a prefix match or a match that ignores case would
    // therefore return x or y instead of z.
    const Json search = rowsAnswer({shipmentRow(u"x"_s, R"({"tracking_number":"AWB-10"})"),
                                    shipmentRow(u"y"_s, R"({"tracking_number":"awb-1"})"),
                                    shipmentRow(u"z"_s, R"({"tracking_number":"AWB-1"})")});
    expectRequests({
        {.name = "first page of the default query",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Without a cursor the first page is asked for. Since the answer says has_more, the
             // next cursor is the requested page plus one, here page:2.
             co_return pageJson(co_await r.fetchShipmentPage(ShipmentQuery()));
         },
         .method = "GET", .rawPath = "/api/v1/shipments",
         .rawQuery = "row_state=active&sort=created_at&dir=desc&per_page=50&page=1", .answer = jsonBytes(twoRows),
         .result = R"({"ids":["s1","s2"],"total":40,"hasMore":true,"next":"page:2"})"},
        {.name = "second page of a filtered query, more to come",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The cursor sets the page in the request and is the base for the next one: page 2
             // with more to come gives page:3.
             co_return pageJson(co_await r.fetchShipmentPage(filteredQuery(), ShipmentPageCursor::forPage(2)));
         },
         .method = "GET", .rawPath = "/api/v1/shipments",
         .rawQuery = "q=++&statuses%5B0%5D=delivered&statuses%5B1%5D=lost&cod_min=100.0&row_state=active"
                     "&sort=tracking_number&dir=asc&per_page=10&page=2",
         .answer = jsonBytes(twoRows), .result = R"({"ids":["s1","s2"],"total":40,"hasMore":true,"next":"page:3"})"},
        {.name = "a page without meta counts its rows",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A cursor that cannot be read falls back to page 1 instead of failing. The answer
             // has no meta, so the total is the three rows, hasMore is false and there is no next
             // cursor.
             co_return pageJson(co_await r.fetchShipmentPage(ShipmentQuery(), ShipmentPageCursor{u"bogus"_s, u""_s}));
         },
         .method = "GET", .rawPath = "/api/v1/shipments",
         .rawQuery = "row_state=active&sort=created_at&dir=desc&per_page=50&page=1",
         .answer = jsonBytes(rowsAnswer({shipmentRow(u"s1"_s), shipmentRow(u"s2"_s), shipmentRow(u"s3"_s)})),
         .result = R"({"ids":["s1","s2","s3"],"total":3,"hasMore":false,"next":null})"},
        {.name = "summary of the filters alone",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The summary keeps the filters but sends no sort, direction, page size or page.
             // Numbers that arrive as text are still read: "12.6" is rounded to 13 and "7" becomes
             // 7.
             const ShipmentSummary summary = co_await r.fetchShipmentSummary(filteredQuery());
             co_return Json{{"total", summary.total}, {"created", summary.byStatus.value(u"created"_s)}};
         },
         .method = "GET", .rawPath = "/api/v1/shipments/summary",
         .rawQuery = "q=++&statuses%5B0%5D=delivered&statuses%5B1%5D=lost&cod_min=100.0&row_state=active",
         .answer = R"({"data":{"total":"12.6","by_status":{"created":"7"}}})", .result = R"({"total":13,"created":7})"},
        {.name = "shipment by a trimmed id",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The id is trimmed first and then encoded, so its slash becomes %2F and stays inside
             // one path segment instead of starting another.
             co_return shipmentJson(co_await r.fetchShipmentById(u" s/1 "_s));
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s%2F1", .answer = jsonBytes(Json{{"data", shipmentRow(u"s1"_s)}}),
         .result = R"("s1")"},
        {.name = "shipment by id that does not exist",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A 404 is an ordinary outcome of this look-up and comes back as an empty optional,
             // not as an exception.
             co_return shipmentJson(co_await r.fetchShipmentById(u"nope"_s));
         },
         .method = "GET", .rawPath = "/api/v1/shipments/nope", .answer = R"({"message":"Not found"})", .status = 404},
        {.name = "merchant's shipment that cannot be read",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A row with nothing but an id is not enough for a shipment. This call answers with
             // none, whereas public tracking throws when its record cannot be read.
             co_return shipmentJson(co_await r.fetchMerchantShipmentById(u"s1"_s));
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1", .rawQuery = "scope=merchant",
         .answer = R"({"data":{"id":"s1"}})"},
        {.name = "tracking look-up takes the exact number only",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The number is trimmed both for the query and for the comparison with the returned
             // rows. The backend's search may return near matches, so the repository picks the
             // exact one itself.
             co_return shipmentJson(co_await r.findShipmentByTracking(u" AWB-1 "_s));
         },
         .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = "q=AWB-1&per_page=100", .answer = jsonBytes(search),
         .result = R"("z")"},
        {.name = "tracking look-up in lower case finds nothing",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The rows hold AWB-10 and awb-1, but neither equals awb-10 exactly, so the result is
             // none even though the backend returned rows.
             co_return shipmentJson(co_await r.findShipmentByTracking(u"awb-10"_s));
         },
         .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = "q=awb-10&per_page=100", .answer = jsonBytes(search)},
        {.name = "public tracking without blank code and phone",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Blank optional values are left out of the query instead of being sent empty. The
             // empty object in the answer then means no shipment.
             co_return shipmentJson(co_await r.trackShipment(u"AWB-1"_s, u" "_s, u"   "_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track", .rawQuery = "tracking_number=AWB-1", .answer = "{}"},
        {.name = "public tracking with code and phone",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The company code is trimmed before sending, and the phone digits come before it in
             // the query although they are passed after it. The raw query is compared, so that
             // order counts.
             co_return shipmentJson(co_await r.trackShipment(u"AWB-1"_s, u" FAST "_s, u"1234"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track",
         .rawQuery = "tracking_number=AWB-1&phone_last4=1234&company_code=FAST",
         .answer = jsonBytes(Json{{"data", shipmentRow(u"s1"_s)}}), .result = R"("s1")"},
        {.name = "public tracking of no such shipment",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             co_return shipmentJson(co_await r.trackShipment(u"AWB-1"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track", .rawQuery = "tracking_number=AWB-1", .status = 404},
        {.name = "history of a shipment id, times falling back",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A UUID is sent as shipment_id with its letter case kept. Entries that are not
             // objects, such as "x", are dropped. An entry without created_at takes the value of
             // at, while one that has its own keeps it, as the second entry shows.
             co_return rowsJson(
                 co_await r.getShipmentHistory(u"3F2504E0-4f89-11D3-9A0C-0305E82C3301"_s, u" "_s, u"1234"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track/history",
         .rawQuery = "shipment_id=3F2504E0-4f89-11D3-9A0C-0305E82C3301&phone_last4=1234",
         .answer = R"({"data":{"history":[{"at":"2024-05-01","title":"a"},"x",{"created_at":"2024-05-02","at":"y"}]}})",
         .result = R"([{"at":"2024-05-01","title":"a","created_at":"2024-05-01"},{"created_at":"2024-05-02","at":"y"}])"},
        {.name = "history of a tracking number without a history list",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // An argument that is no UUID goes out as tracking_number. A history that is an
             // object instead of a list is read as empty and does not fail.
             co_return rowsJson(co_await r.getShipmentHistory(u"AWB-1"_s, u"FAST"_s, u"1234"_s));
         },
         .method = "GET", .rawPath = "/api/v1/public/track/history",
         .rawQuery = "tracking_number=AWB-1&phone_last4=1234&company_code=FAST", .answer = R"({"history":{}})",
         .result = "[]"},
        {.name = "merchant directory of every company",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // No company means no company_id in the query. The profile's fields are lifted beside
             // the id, with the row's name used as full_name and absent fields written as null.
             // The row with disabled_at is dropped even though the request already asks for active
             // profiles; a row with no is_active at all stays.
             co_return rowsJson(co_await r.getProfilesByRole(std::nullopt));
         },
         .method = "GET", .rawPath = "/api/v1/profiles", .rawQuery = "role=merchant&is_active=true&per_page=200",
         .answer = R"({"data":[{"id":"m1","name":"Row name","profile":{"store_name":"Shop","phone":"0100",
                       "is_active":true,"company_id":"co1"}},
                      {"id":"m2","profile":{"full_name":"Gone","disabled_at":"2024-01-01"}},
                      {"id":"m3","name":"Bare"}]})",
         .result = R"([{"id":"m1","full_name":"Row name","store_name":"Shop","phone":"0100","city":null,
                        "role":"merchant","is_active":true,"company_id":"co1"},
                       {"id":"m3","full_name":"Bare","store_name":null,"phone":null,"city":null,"role":"merchant",
                        "is_active":null,"company_id":null}])"},
        {.name = "merchant directory of one company",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Naming a company adds company_id as a filter, placed before per_page in the query.
             co_return rowsJson(co_await r.getProfilesByRole(u"co1"_s));
         },
         .method = "GET", .rawPath = "/api/v1/profiles",
         .rawQuery = "role=merchant&is_active=true&company_id=co1&per_page=200", .answer = R"({"data":[]})",
         .result = "[]"},
        {.name = "courier performance by days",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The task is handed back as it is, because the report is already Json. The times of
             // day are dropped: 23:00 on 1 May and 01:00 on 31 May are sent as the plain dates, so
             // both days count as a whole.
             return r.getCourierPerformanceReport(QDateTime(QDate(2024, 5, 1), QTime(23, 0)),
                                                  QDateTime(QDate(2024, 5, 31), QTime(1, 0)));
         },
         .method = "GET", .rawPath = "/api/v1/couriers/me/performance", .rawQuery = "start=2024-05-01&end=2024-05-31",
         .answer = R"({"data":{"delivered":4}})", .result = R"({"delivered":4})"},
    });
}

TEST_F(ShipmentRepositoryRequests, DetailReadsSendTheirRequestAndReadTheAnswer) {
    // Exactly one full page of 20 events, so the number of rows alone cannot tell whether more
    // follow and the total in meta has to decide.
    Json twenty = Json::array();
    for (int row = 0; row < 20; ++row) twenty.push_back(Json{{"event_type", "edit"}});
    expectRequests({
        {.name = "timeline page at an offset",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The offset is turned into a page number: 45 / 20 gives 2 whole pages, plus 1 is
             // page 3. That page ends at event 60 of 70, so more remain.
             const ShipmentTimelinePage page = co_await r.getShipmentTimelinePage(u"s1"_s, 45);
             co_return Json{{"events", page.events.size()}, {"hasMore", page.hasMore}};
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/timeline", .rawQuery = "per_page=20&page=3",
         .answer = jsonBytes(Json{{"data", twenty}, {"meta", {{"total", 70}}}}), .result = R"({"events":20,"hasMore":true})"},
        {.name = "timeline page at a negative offset",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A negative offset is treated as the start and asks for page 1. The same 20 rows now
             // match the total of 20, so nothing more follows.
             const ShipmentTimelinePage page = co_await r.getShipmentTimelinePage(u"s1"_s, -5);
             co_return Json{{"events", page.events.size()}, {"hasMore", page.hasMore}};
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/timeline", .rawQuery = "per_page=20&page=1",
         .answer = jsonBytes(Json{{"data", twenty}, {"meta", {{"total", 20}}}}),
         .result = R"({"events":20,"hasMore":false})"},
        {.name = "whole timeline",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Reading the whole timeline sends no paging values. An entry that is not an object,
             // here the 2, is left out of the result.
             co_return rowsJson(co_await r.getUnifiedShipmentTimeline(u"s1"_s));
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/timeline", .answer = R"({"data":[{"a":1},2]})",
         .result = R"([{"a":1}])"},
        {.name = "attempts",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The attempts keep the order of the answer, so number 2 stays first. Taking first()
             // requires a list that is not empty, which the two scripted rows provide.
             const QList<ShipmentAttempt> attempts = co_await r.getShipmentAttempts(u"s1"_s);
             co_return Json{{"count", attempts.size()}, {"first", attempts.first().attemptNo}};
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/attempts", .rawQuery = "limit=20",
         .answer = R"({"data":[{"attempt_no":2,"status":"failed"},{"attempt_no":1}]})", .result = R"({"count":2,"first":2})"},
        {.name = "custody that fails is the empty snapshot",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A server failure is absorbed here and yields a default snapshot, so a caller cannot
             // tell it from a shipment without custody data.
             const ShipmentCustodySnapshot custody = co_await r.getShipmentCustodySnapshot(u"s1"_s);
             co_return Json(custody == ShipmentCustodySnapshot());
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/custody", .status = 500, .result = "true"},
        {.name = "courier money",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The transactions are told apart by type. The commission row counts by being
             // present, so hasCommission is true although its amount is 0.
             const ShipmentCourierMoney money = co_await r.getShipmentCourierMoney(u"s1"_s);
             co_return Json{{"cash", money.cashCollected}, {"commission", money.hasCommission}};
         },
         .method = "GET", .rawPath = "/api/v1/finance/transactions", .rawQuery = "shipment_id=s1&limit=50",
         .answer = R"({"data":[{"type":"courier_cash_collection","amount":80.5},{"type":"courier_commission","amount":0}]})",
         .result = R"({"cash":80.5,"commission":true})"},
        {.name = "an empty branch state is none",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // An object without fields is read as no state at all, so callers get an empty
             // optional and not a state full of defaults.
             const auto state = co_await r.fetchShipmentBranchState(u" s1 "_s);
             co_return Json(state.has_value());
         },
         .method = "GET", .rawPath = "/api/v1/shipments/s1/branch-state", .answer = R"({"data":{}})",
         .result = "false"},
        {.name = "settlement states of trimmed distinct ids",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The first two ids are equal once trimmed and the third is blank, so a single id is
             // sent. The result is keyed by the shipment id in the answer, and the stage comes
             // from the nested invoice status.
             const QStringList ids{u" s1"_s, u"s1 "_s, u""_s};
             const auto states = co_await r.getMerchantSettlementStates(ids);
             co_return Json{{"ids", states.keys()}, {"paid", states.value(u"s1"_s).stage == MerchantSettlementStage::paid}};
         },
         .method = "GET", .rawPath = "/api/v1/merchants/settlement-states", .rawQuery = "shipment_ids%5B0%5D=s1",
         .answer = R"({"data":[{"shipment_id":"s1","net_payout":5,"invoice":{"status":"paid"}}]})",
         .result = R"({"ids":["s1"],"paid":true})"},
        {.name = "print log of one number",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             co_return rowsJson(co_await r.getAwbPrintLogs(u"AWB-1"_s));
         },
         .method = "GET", .rawPath = "/api/v1/awb-print-logs", .rawQuery = "tracking_number=AWB-1&limit=80",
         .answer = R"({"data":[{"id":1}]})", .result = R"([{"id":1}])"},
        {.name = "print log of every number",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Without a number the filter is left out and the limit alone bounds the log.
             co_return rowsJson(co_await r.getAwbPrintLogs(std::nullopt));
         },
         .method = "GET", .rawPath = "/api/v1/awb-print-logs", .rawQuery = "limit=80", .answer = R"({"data":[]})",
         .result = "[]"},
    });
}

TEST_F(ShipmentRepositoryRequests, CreationReadsAndWritesSendTheirRequestAndReadTheAnswer) {
    expectRequests({
        {.name = "create moves the city, trims the merchant and drops a blank tracking number",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The body is adjusted before sending: city is renamed to customer_city, the merchant
             // id is trimmed and the blank tracking number is removed altogether. The weight
             // passes through unchanged.
             const Json body{{"merchant_id", " m1 "}, {"tracking_number", "  "}, {"city", "Giza"}, {"weight", 1.5}};
             const Shipment created = co_await r.createShipment(body);
             co_return Json(created.id);
         },
         .method = "POST", .rawPath = "/api/v1/shipments",
         .body = R"({"merchant_id":"m1","weight":1.5,"customer_city":"Giza"})",
         .answer = jsonBytes(Json{{"data", shipmentRow(u"s9"_s)}}), .result = R"("s9")"},
        {.name = "upload batch marked",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The call gives back nothing, so the case checks the request alone and returns null
             // to match the default result.
             co_await r.markUploadBatchUploaded(u"b1"_s, true);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipment-upload-batches/b1/uploaded",
         .body = R"({"partially_uploaded":true})"},
        {.name = "price quote",
         .call = [](const ShipmentRepository& r) {
             // Whole numbers are sent with a decimal, 2 as 2.0 and 100 as 100.0, while the flag
             // goes out as 1 instead of true. The quote is unwrapped from data.
             return r.calculateShippingPrice(u"m1"_s, u"express"_s, 4, 100, 2, true);
         },
         .method = "GET", .rawPath = "/api/v1/pricing/quote",
         .rawQuery = "merchant_id=m1&zone_id=4&weight=2.0&cod=100.0&service_type=express&is_return=1",
         .answer = R"({"data":{"final_cost":55}})", .result = R"({"final_cost":55})"},
        {.name = "price quote without merchant",
         .call = [](const ShipmentRepository& r) {
             // A missing merchant is left out of the query, and the omitted last argument means no
             // return, sent as is_return=0. This answer has no data wrapper and is read all the
             // same.
             return r.calculateShippingPrice(std::nullopt, u"standard"_s, 4, 0, 1.25);
         },
         .method = "GET", .rawPath = "/api/v1/pricing/quote",
         .rawQuery = "zone_id=4&weight=1.25&cod=0.0&service_type=standard&is_return=0", .answer = R"({"final_cost":5})",
         .result = R"({"final_cost":5})"},
        {.name = "an estimate that is not available",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The flag decides, not the content: with available false the estimate is none
             // although days is given. value_or turns the empty optional into JSON null for the
             // comparison.
             co_return (co_await r.fetchDeliveryEstimate(4)).value_or(nullptr);
         },
         .method = "GET", .rawPath = "/api/v1/shipments/delivery-estimate", .rawQuery = "zone_id=4",
         .answer = R"({"data":{"available":false,"days":2}})"},
        {.name = "an available estimate",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // An available estimate is passed on whole, including the flag itself.
             co_return (co_await r.fetchDeliveryEstimate(4)).value_or(nullptr);
         },
         .method = "GET", .rawPath = "/api/v1/shipments/delivery-estimate", .rawQuery = "zone_id=4",
         .answer = R"({"data":{"available":true,"days":2}})", .result = R"({"available":true,"days":2})"},
        {.name = "a customer look-up without found",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A name alone does not count as a match; without found in the answer the look-up
             // gives none.
             co_return (co_await r.lookupCustomerByPhone(u"0100"_s)).value_or(nullptr);
         },
         .method = "GET", .rawPath = "/api/v1/shipments/customer-lookup", .rawQuery = "phone=0100",
         .answer = R"({"data":{"name":"Mona"}})"},
        {.name = "a customer look-up that fails",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A failing server gives the same none as an unknown phone, so this look-up does not
             // throw on a 500.
             co_return (co_await r.lookupCustomerByPhone(u"0100"_s)).value_or(nullptr);
         },
         .method = "GET", .rawPath = "/api/v1/shipments/customer-lookup", .rawQuery = "phone=0100", .status = 500},
    });
}

TEST_F(ShipmentRepositoryRequests, StatusAndAdministrationWritesSendTheirRequestAndReadTheAnswer) {
    expectRequests({
        {.name = "status change with a trimmed note and a zoned date",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The note is trimmed and the date keeps its own offset: 7200 seconds is written as
             // +02:00 and the time stays 08:30, not converted to UTC.
             co_return Json(co_await r.staffUpdateShipmentStatus(
                 u"s1"_s, S::rescheduled, u"  call later "_s,
                 QDateTime(QDate(2024, 6, 2), QTime(8, 30), Qt::OffsetFromUTC, 7200)));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/status",
         .body = R"({"status":"rescheduled","note":"call later","rescheduled_date":"2024-06-02T08:30:00.000+02:00"})",
         .answer = R"({"data":{"changed":true}})", .result = "true"},
        {.name = "status change with a blank note, changed at the top level",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A blank note is left out of the body, as is the date that was not passed. The
             // changed flag is found at the top level when there is no data object.
             co_return Json(co_await r.staffUpdateShipmentStatus(u"s1"_s, S::outForDelivery, u"   "_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/status", .body = R"({"status":"out_for_delivery"})",
         .answer = R"({"changed":true})", .result = "true"},
        {.name = "changed as text is no change",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The flag has to be a JSON boolean. The text "true" is not converted, so the call
             // reports no change.
             co_return Json(co_await r.staffUpdateShipmentStatus(u"s1"_s, S::lost));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/status", .body = R"({"status":"lost"})",
         .answer = R"({"data":{"changed":"true"}})", .result = "false"},
        {.name = "changed as 1 is no change",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The number 1 is refused in the same way, although other reads in these tests accept
             // numbers given as text.
             co_return Json(co_await r.staffUpdateShipmentStatus(u"s1"_s, S::lost));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/status", .body = R"({"status":"lost"})",
         .answer = R"({"data":{"changed":1}})", .result = "false"},
        {.name = "an edit that keeps the courier",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Because the courier stays the same, the body has no courier field at all. The
             // single admin note is sent twice, as admin_notes and as note.
             co_await r.updateShipmentAdmin(keptCourierEdit(), withCourier("c1"));
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/admin-update",
         .body = R"({"customer_name":"Mona","customer_phone":"0100","customer_address":"12 Nile St",
                     "customer_city":"Giza","merchant_id":" m1 ","zone_id":7,"amount_to_collect":250.0,
                     "shipping_cost":45.5,"weight":2.0,"service_type":"express","max_delivery_attempts":4,
                     "admin_notes":"checked","note":"checked"})"},
        {.name = "shipping cost",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The status the caller last saw travels along as expected_status, so the request
             // tells the backend which state the new cost was meant for.
             co_await r.updateShippingCost(u"s1"_s, S::delivered, u" fixed "_s, 50);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/admin-update",
         .body = R"({"shipping_cost":50.0,"admin_notes":"fixed","note":"fixed","expected_status":"delivered"})"},
        {.name = "shipping cost without a note",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A blank note removes both note fields. A cost of 0 is a real value and is still
             // sent, so the price can be set to nothing.
             co_await r.updateShippingCost(u"s1"_s, S::created, u"  "_s, 0);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/admin-update",
         .body = R"({"shipping_cost":0.0,"expected_status":"created"})"},
        {.name = "reopening",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The two texts are easy to swap: the first is the admin note and the second is the
             // reason. Both are trimmed.
             co_await r.reopenShipmentWithFinancialReversal(u"s1"_s, u" audit "_s, u" wrong scan "_s, S::inWarehouse);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/override",
         .body = R"({"status":"in_warehouse","reason":"wrong scan","admin_notes":"audit"})"},
        {.name = "bulk delete of distinct ids with the default reason",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Ids are trimmed, blanks dropped and repeats removed in the order first seen,
             // leaving a and b. A blank reason is replaced by the default text, so the backend
             // gets a reason in either case. The result is the changed count from the answer.
             const QStringList ids{u" a"_s, u"a"_s, u""_s, u"b "_s};
             co_return Json(co_await r.softDeleteShipments(ids, u"  "_s));
         },
         .method = "POST", .rawPath = "/api/v1/shipments/bulk-delete",
         .body = R"({"shipment_ids":["a","b"],"reason":"Administratively deleted from control panel"})",
         .answer = R"({"data":{"changed":2}})", .result = "2"},
        {.name = "delete of one shipment",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // A single delete uses the bulk address with a list of one id, so both ways of
             // deleting share the same request format.
             co_await r.softDeleteShipment(withCourier(nullptr), u" duplicate "_s);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipments/bulk-delete",
         .body = R"({"shipment_ids":["s1"],"reason":"duplicate"})", .answer = R"({"changed":1})"},
        {.name = "restore sends an empty object whatever the note",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The note is accepted but not sent: the expected body is an empty object although
             // "back" is passed.
             co_await r.restoreShipment(withCourier(nullptr), u"back"_s);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/shipments/s1/restore", .body = "{}"},
        {.name = "redistribution",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             const QStringList ids{u"a"_s, u" a"_s, u"b"_s};
             // The ids are trimmed and made distinct as for deletion. The redistributed list is
             // reduced to its length, 4. Among the failures the plain text "x" is skipped, a
             // missing reason becomes empty text and the number 7 is read as "7".
             const ShipmentRedistributionResult result = co_await r.redistributeShipments(ids, u" spread "_s);
             Json failures = Json::array();
             for (const auto& failure : result.failures)
                 failures.push_back(
                     Json::array({Json(failure.reason), failure.trackingNumber ? Json(*failure.trackingNumber) : Json()}));
             co_return Json{{"count", result.redistributed}, {"failures", failures}};
         },
         .method = "POST", .rawPath = "/api/v1/shipments/redistribute", .body = R"({"ids":["a","b"],"note":"spread"})",
         .answer = R"({"data":{"redistributed":[1,2,3,4],"failed":[{"tracking_number":"AWB-1"},"x",{"reason":7}]}})",
         .result = R"({"count":4,"failures":[["","AWB-1"],["7",null]]})"},
        {.name = "print log with one copy when the configuration names none",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // The copy count falls back to 1 because default_copies is absent. The configuration
             // is still logged whole as the snapshot.
             const Json config{{"paper", "a6"}};
             const QList<Shipment> printed{withCourier(nullptr)};
             co_await r.recordAwbPrints(config, u"bulk"_s, printed);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/awb-print-logs",
         .body = R"({"prints":[{"shipment_id":"s1","awb_number":"AWB-s1","print_type":"bulk","copy_count":1,
                     "config_snapshot":{"paper":"a6"},"metadata":{}}]})",
         .answer = R"({"logged":1})"},
        {.name = "print log with the configured copies",
         .call = [](const ShipmentRepository& r) -> QCoro::Task<Json> {
             // Here default_copies sets the copy count to 3 and also stays in the snapshot, so the
             // log shows where the count came from.
             const Json config{{"default_copies", 3}};
             const QList<Shipment> printed{withCourier(nullptr)};
             co_await r.recordAwbPrints(config, u"single"_s, printed);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/awb-print-logs",
         .body = R"({"prints":[{"shipment_id":"s1","awb_number":"AWB-s1","print_type":"single","copy_count":3,
                     "config_snapshot":{"default_copies":3},"metadata":{}}]})",
         .answer = R"({"logged":1})"},
    });
}

// Blank ids and empty lists have to be caught before the network. The calls share the fixture's
// backend, and the request count is checked once at the end, so a single stray request from any of
// them fails the test.
TEST_F(ShipmentRepositoryRequests, CallsWithNothingToDoSendNothing) {
    const ShipmentRepository repository;
    EXPECT_EQ(waitForTask(repository.fetchShipmentById(u"   "_s)), std::nullopt);
    EXPECT_EQ(waitForTask(repository.fetchMerchantShipmentById(u""_s)), std::nullopt);
    EXPECT_EQ(waitForTask(repository.findShipmentByTracking(u" "_s)), std::nullopt);
    EXPECT_EQ(waitForTask(repository.fetchShipmentBranchState(u"  "_s)), std::nullopt);
    EXPECT_TRUE(waitForTask(repository.getMerchantSettlementStates({u" "_s, u""_s})).isEmpty());
    EXPECT_TRUE(waitForTask(repository.findExistingTrackingNumbers({u" "_s})).isEmpty());
    // Both ids are blank, so nothing is left to delete. The call reports 0 changed instead of
    // sending an empty list.
    EXPECT_EQ(waitForTask(repository.softDeleteShipments({u" "_s, u""_s}, u"x"_s)), 0);
    EXPECT_TRUE(waitForTask(repository.assignCourierBulk({}, u"c1"_s)).outcomes.isEmpty());
    // These two calls have no result to inspect; the empty request list below is what checks them.
    waitForTask(repository.recordAwbPrints(Json::object(), u"bulk"_s, {}));
    waitForTask(repository.createShipmentsBulk({}, ShipmentStatus::created));
    EXPECT_TRUE(backend.requests().isEmpty());
}

// Runs one look-up against different replies and sorts the outcomes into an empty optional or an
// exception. Note that a 200 without a record counts as not found, while a record that cannot be
// read as a shipment is a failure.
TEST_F(ShipmentRepositoryRequests, PublicTrackingTellsAFailureFromAShipmentNotFound) {
    // Only the backend saying so is "not found"; no answer, no answer in time, a refusal or a server
    // failure says nothing about the number and comes out as its failure, so nobody remembers it as one.
    const struct {
        const char* name;
        // The reply is prepared in the table, so a dropped connection and a late answer are cases
        // like the rest. The late one waits 5 seconds against a limit of 1 second, so it ends as a
        // failure even though its body alone would mean not found.
        FakeReply reply;
        bool notFound;
    } cases[] = {
        {"no such shipment", FakeReply(404, R"({"message":"Shipment not found"})"), true},
        {"an empty answer", FakeReply(200, "{}"), true},
        {"a null record", FakeReply(200, R"({"data":null})"), true},
        {"a server failure", FakeReply(500, R"({"message":"boom"})"), false},
        {"a refusal", FakeReply(403, R"({"message":"no"})"), false},
        {"no answer", FakeReply::dropped(), false},
        {"no answer in time", FakeReply(200, "{}").delayedBy(std::chrono::seconds(5)), false},
        {"an answer that is no shipment", FakeReply(200, R"({"data":{"status":"delivered"}})"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        caseBackend.on("GET", u"/api/v1/public/track"_s).reply(c.reply);
        // A short limit on the whole exchange, so the late answer is a time-out.
        auto caseClient = std::make_shared<LaravelTarvoBackend>(caseBackend.baseUrl(), store, std::chrono::seconds(1));
        // The repository is created after this line so that it works with the client that has the
        // short limit.
        LaravelScope::overrideForTests(caseClient, store);
        const ShipmentRepository repository;
        if (c.notFound) {
            EXPECT_EQ(waitForTask(repository.trackShipment(u"AWB-1"_s)), std::nullopt);
        } else {
            // Any exception type is accepted, since a dropped connection, a time-out and an
            // unreadable record need not fail in the same way.
            EXPECT_ANY_THROW(waitForTask(repository.trackShipment(u"AWB-1"_s)));
        }
    }
    // Puts the fixture's client back, as the scope was last pointed at a client whose backend
    // ended with the loop.
    LaravelScope::overrideForTests(client, store);
}
