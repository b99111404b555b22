/*
 * Tests RunsheetRepository through its HTTP traffic: what a call sends, what it makes of the
 * answer and when it refuses to go on. Calls with a single request are table rows, each run by the
 * fixture against a fresh fake backend. Marking a return item is a read followed by a write, so it
 * has tests of its own, which check that the write goes to the right item and is not sent when the
 * item is not found. The last test covers failed requests and unreadable records.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/operations/data/repositories/runsheet_repository.h"
#include "features/operations/runsheet_rows.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"

#include <functional>

using namespace tarvo;

namespace {

Json runsheetIdsOf(const QList<Runsheet>& runsheets) {
    // Starts as an array because a default Json is null, and an empty list would then not compare
    // equal to [].
    Json ids = Json::array();
    for (const Runsheet& runsheet : runsheets) ids.push_back(runsheet.id);
    return ids;
}

// A template because shipments and return items are different types that share only an id here.
// The order of the rows is kept, so a test also notices reordering.
template <typename Rows>
Json recordIdsOf(const Rows& rows) {
    Json ids = Json::array();
    for (const auto& row : rows) ids.push_back(row.id);
    return ids;
}

QByteArray runsheetDataAnswer(const Json& data) { return QByteArray::fromStdString(Json{{"data", data}}.dump()); }

// One repository call: the single request it must send, the answer scripted for it, and what the call
// gives back as JSON (null for nothing).
struct RunsheetRequestCase {
    const char* name;
    std::function<QCoro::Task<Json>(const RunsheetRepository&)> call;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QByteArray body;
    // An empty object is enough for calls whose answer is not under test.
    QByteArray answer = "{}";
    // JSON text, not a null pointer: it matches the default Json() that calls without a result
    // return.
    const char* result = "null";
};

class RunsheetRepositoryTest : public ShipmentBackendTest {
protected:
    // Gives each row its own backend and client, so a request left over from one row cannot
    // satisfy or spoil the next.
    void expectRequests(const QList<RunsheetRequestCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            FakeBackend caseBackend;
            std::shared_ptr<LaravelTarvoBackend> caseClient;
            useBackend(caseBackend, caseClient);
            // Answers any method and path, so a wrong request still completes and is reported by
            // the request check below.
            caseBackend.onPrefix("*", "/").reply(200, c.answer);
            // The repository is given no backend, so useBackend has to come first. The temporary
            // lives until the end of this statement, which covers the whole wait, so the call may
            // safely hold a reference to it.
            const Json result = waitForTask(c.call(RunsheetRepository()));
            // When the request is wrong, comparing the result would only add noise. The loop moves
            // on, so the remaining rows still run.
            if (!expectSingleRequest(caseBackend, {c.method, c.rawPath, c.rawQuery, c.body})) continue;
            EXPECT_THAT(result, JsonIs(c.result));
        }
    }
};

// Read by both list calls. The bare 5 is no record and is skipped by both; getRunsheetsByStatus
// keeps 1, 2 and 3, while getActiveRunsheets drops the closed 2. Runsheet 3 keeps the helper's
// default status.
const QByteArray threeRunsheetRows = runsheetDataAnswer(Json::array(
    {runsheetRow(1, R"({"status":"active"})"), 5, runsheetRow(2, R"({"status":"closed"})"), runsheetRow(3)}));

}  // namespace

TEST_F(RunsheetRepositoryTest, EveryCallSendsItsRequestAndReadsItsAnswer) {
    // getActiveRunsheets sends no status filter and removes closed runsheets after reading. The
    // limit of 150 therefore counts closed ones too, and a full page can shrink to fewer open
    // runsheets. getRunsheetsByStatus, called without an argument, asks for returns_receiving.
    expectRequests({
        {.name = "runsheets waiting for returns, the first 150",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> { co_return runsheetIdsOf(co_await r.getRunsheetsByStatus()); },
         .method = "GET", .rawPath = "/api/v1/runsheets", .rawQuery = "status=returns_receiving&per_page=150",
         .answer = threeRunsheetRows, .result = "[1,2,3]"},
        {.name = "open runsheets leave out the closed ones",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> { co_return runsheetIdsOf(co_await r.getActiveRunsheets()); },
         .method = "GET", .rawPath = "/api/v1/runsheets", .rawQuery = "per_page=150", .answer = threeRunsheetRows,
         .result = "[1,3]"},
        {.name = "a page whose data is no list is empty",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> { co_return runsheetIdsOf(co_await r.getActiveRunsheets()); },
         .method = "GET", .rawPath = "/api/v1/runsheets", .rawQuery = "per_page=150",
         .answer = R"({"data":"none","meta":{"total":3}})", .result = "[]"},
        {.name = "one runsheet under data",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> { co_return (co_await r.getRunsheet(7)).toJson(); },
         .method = "GET", .rawPath = "/api/v1/runsheets/7", .answer = runsheetDataAnswer(runsheetRow(7, R"({"hub_id":4})")),
         .result = R"({"courier_id":"c1","hub_id":4,"status":"created","total_amount_expected":0.0,
                      "total_amount_collected":0.0,"delivered_count":0,"returned_count":0,"unreceived_count":0,
                      "created_by":"مسؤول النظام"})"},
        {.name = "one runsheet as the whole answer",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> { co_return (co_await r.getRunsheet(7)).id; },
         .method = "GET", .rawPath = "/api/v1/runsheets/7",
         .answer = QByteArray::fromStdString(runsheetRow(7).dump()), .result = "7"},
        {.name = "its shipments, the first 300",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // The shipments come from the general shipments route filtered by runsheet_id, not
             // from a path below the runsheet. The entry "x" is skipped and s2 stays before s1.
             co_return recordIdsOf(co_await r.getRunsheetShipments(7));
         },
         .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = "runsheet_id=7&per_page=300",
         .answer = runsheetDataAnswer(Json::array({shipmentRow(u"s2"_s), "x", shipmentRow(u"s1"_s)})),
         .result = R"(["s2","s1"])"},
        {.name = "its return items as a bare list",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // This call accepts an array as the whole answer as well as one under data, and skips
             // the 3 that is no record.
             co_return recordIdsOf(co_await r.getRunsheetReturnItems(7));
         },
         .method = "GET", .rawPath = "/api/v1/runsheets/7/return-items",
         .answer = QByteArray::fromStdString(Json::array({returnItemRow(), 3}).dump()), .result = R"(["ri1"])"},
        {.name = "its return items under data",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             co_return recordIdsOf(co_await r.getRunsheetReturnItems(7));
         },
         .method = "GET", .rawPath = "/api/v1/runsheets/7/return-items",
         .answer = runsheetDataAnswer(Json::array({returnItemRow()})), .result = R"(["ri1"])"},
        {.name = "a creation sends no creator",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // The second argument, u1, must not show up in the body. The answer is read as a
             // complete runsheet, from which the id 12 is taken.
             co_return (co_await r.createRunsheet(u"c1"_s, u"u1"_s, 4, 150.5)).id;
         },
         .method = "POST", .rawPath = "/api/v1/runsheets",
         .body = R"({"hub_id":4,"courier_id":"c1","total_amount_expected":150.5})",
         .answer = runsheetDataAnswer(runsheetRow(12)), .result = "12"},
        {.name = "activation sends an empty object",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // The body has to be {} and not empty, although the call has nothing to say beyond
             // the id in the path.
             co_await r.activateRunsheet(7);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/activate", .body = "{}"},
        {.name = "an append without notes keeps the key",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // Unset notes are sent as null here, whereas closeRunsheet leaves the key out. The
             // ids keep the order of the argument.
             co_return co_await r.appendShipmentsToRunsheet(7, {u"s2"_s, u"s1"_s}, std::nullopt);
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/append", .body = R"({"shipment_ids":["s2","s1"],"notes":null})",
         .answer = R"({"data":{"appended":2}})", .result = R"({"appended":2})"},
        {.name = "a removal with notes",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // Without a data key the whole answer is returned; the row above returns only what is
             // under data.
             co_return co_await r.removeShipmentsFromRunsheet(7, {u"s1"_s}, u"wrong hub"_s);
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/remove", .body = R"({"shipment_ids":["s1"],"notes":"wrong hub"})",
         .answer = R"({"removed":1})", .result = R"({"removed":1})"},
        {.name = "ending returns receiving without notes sends null",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             co_return co_await r.completeReturnsReceiving(7, std::nullopt);
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/returns", .body = R"({"notes":null})", .result = "{}"},
        {.name = "closing without notes sends only the cash",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // Unlike completeReturnsReceiving, which sends null, closing drops the notes key when
             // there are none.
             co_return co_await r.closeRunsheet(7, std::nullopt, 120);
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/close", .body = R"({"actual_cash":120.0})", .result = "{}"},
        {.name = "closing with notes",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             co_return co_await r.closeRunsheet(7, u"short by 5"_s, 115.5);
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/close",
         .body = R"({"actual_cash":115.5,"notes":"short by 5"})", .result = "{}"},
        {.name = "a cancel sends the trimmed reason twice",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // One argument fills both reason and notes, trimmed in both places.
             co_await r.cancelRunsheetDispatch(7, u"  courier sick "_s);
             co_return Json();
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/cancel",
         .body = R"({"reason":"courier sick","notes":"courier sick"})"},
        {.name = "a reopening sends the trimmed reason",
         .call = [](const RunsheetRepository& r) -> QCoro::Task<Json> {
             // A reopening sends its reason once, without the notes key that a cancel adds.
             co_return co_await r.reopenRunsheetAccounting(7, u" typo in cash "_s);
         },
         .method = "POST", .rawPath = "/api/v1/runsheets/7/reopen", .body = R"({"reason":"typo in cash"})",
         .answer = R"({"data":{"status":"active"}})", .result = R"({"status":"active"})"},
    });
}

// markReturnItem reads the runsheet's items, looks for the one named by the mark and only then
// posts. Taking the first item of the shipment would be wrong, since ri1 and ri/2 both belong to
// s1.
TEST_F(RunsheetRepositoryTest, AMarkReadsTheItemsThenMarksTheItemActedOn) {
    // The shipment has two items on the runsheet; the second is the one the screen acted on.
    const QByteArray items = runsheetDataAnswer(Json::array(
        {returnItemRow(), returnItemRow(R"({"id":"ri/2"})"), returnItemRow(R"({"id":"ri3","shipment_id":"s3"})")}));
    const struct {
        const char* name;
        RunsheetReturnMark mark;
        // The item id is encoded as one path segment, so ri/2 becomes ri%2F2 and its slash does
        // not split the path.
        QByteArray markPath;
        // An unset quantity leaves its key out, but unset notes are still sent as null.
        const char* body;
    } cases[] = {
        {"a received quantity and notes",
         {.notes = u"one piece short"_s, .receivedQuantity = 1, .runsheetId = 7, .shipmentId = u"s1"_s,
          .returnItemId = u"ri/2"_s, .outcome = RunsheetReturnReceiveStatus::received},
         "/api/v1/runsheet-return-items/ri%2F2/mark", R"({"outcome":"received","received_quantity":1,"notes":"one piece short"})"},
        {"without a quantity the notes still go",
         {.runsheetId = 7, .shipmentId = u"s1"_s, .returnItemId = u"ri1"_s,
          .outcome = RunsheetReturnReceiveStatus::missing},
         "/api/v1/runsheet-return-items/ri1/mark", R"({"outcome":"missing","notes":null})"},
        {"a cancelled item",
         {.runsheetId = 7, .shipmentId = u"s3"_s, .returnItemId = u"ri3"_s,
          .outcome = RunsheetReturnReceiveStatus::cancelled},
         "/api/v1/runsheet-return-items/ri3/mark", R"({"outcome":"cancelled","notes":null})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", u"/api/v1/runsheets/7/return-items"_s).reply(200, items);
        caseBackend.onPrefix("POST", u"/api/v1/runsheet-return-items/"_s).reply(200, R"({"data":{}})");
        waitForTask(RunsheetRepository().markReturnItem(c.mark));
        // Exactly one read and one mark; the indexes below rely on both being there.
        ASSERT_EQ(caseBackend.requests().size(), 2);
        EXPECT_EQ(caseBackend.requests()[0].rawPath, "/api/v1/runsheets/7/return-items");
        EXPECT_EQ(caseBackend.requests()[1].rawPath, c.markPath);
        EXPECT_THAT(caseBackend.requests()[1].body, JsonIs(c.body));
        // Pins that the mark goes out without this header, so adding it to the call would fail
        // here.
        EXPECT_FALSE(caseBackend.requests()[1].headers.contains("Idempotency-Key"));
    }
}

// The shipment and the item id must match on the same record. With only ri1 of s1 in the list,
// asking for ri1 of s2 or for ri8 of s1 fails alike. A numeric id 5 does not match the text "5",
// because ids are not converted for the comparison.
TEST_F(RunsheetRepositoryTest, AnItemNotOnTheRunsheetIsRefusedBeforeAnyMark) {
    const struct {
        const char* name;
        Json items;
        QString shipmentId;
        QString itemId;
    } cases[] = {
        {"no item of the shipment", Json::array({returnItemRow()}), u"s9"_s, u"ri1"_s},
        {"an item of another shipment", Json::array({returnItemRow()}), u"s2"_s, u"ri1"_s},
        {"another item of the shipment", Json::array({returnItemRow()}), u"s1"_s, u"ri8"_s},
        {"an item whose id is a number", Json::array({returnItemRow(R"({"id":5})")}), u"s1"_s, u"5"_s},
        {"an empty list", Json::array(), u"s1"_s, u"ri1"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // A POST would be answered too, so a mark sent by mistake would not fail by itself; the
        // failure below and the request count catch it.
        caseBackend.onPrefix("*", u"/"_s).reply(200, runsheetDataAnswer(c.items));
        // A plain try instead of EXPECT_THROW, because the message is compared as well as the
        // type.
        try {
            waitForTask(RunsheetRepository().markReturnItem(
                {.runsheetId = 7, .shipmentId = c.shipmentId, .returnItemId = c.itemId}));
            ADD_FAILURE() << "marked";
        } catch (const StateError& error) {
            EXPECT_STREQ(error.what(), "Return item not found on this runsheet.");
        }
        EXPECT_EQ(caseBackend.requests().size(), 1) << "only the list was read";
    }
}

TEST_F(RunsheetRepositoryTest, FailuresReachTheCallerAndOneBadRecordFailsItsWholeList) {
    // The first call uses up the 500 and the second gets the list. Its second record has the text
    // "3" as delivered_count: an entry that is no object is skipped, but a record that cannot be
    // read fails the whole list, runsheet 1 included.
    backend.on("GET", u"/api/v1/runsheets"_s)
        .reply(500, R"({"message":"down"})")
        .reply(200, runsheetDataAnswer(Json::array({runsheetRow(1), runsheetRow(2, R"({"delivered_count":"3"})")})));
    EXPECT_THROW(waitForTask(RunsheetRepository().getActiveRunsheets()), BackendApiException);
    EXPECT_THROW(waitForTask(RunsheetRepository().getActiveRunsheets()), TypeError);
    // The status 201 is a success, so the error comes from the body: an id alone is not a readable
    // runsheet.
    backend.on("POST", u"/api/v1/runsheets"_s).reply(201, R"({"data":{"id":12}})");
    EXPECT_THROW(waitForTask(RunsheetRepository().createRunsheet(u"c1"_s, u"u1"_s, 4, 0)), TypeError)
        << "a created runsheet must read like any other";
}
