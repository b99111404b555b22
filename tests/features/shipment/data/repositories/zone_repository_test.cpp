/*
 * Checks ZoneRepository one call at a time against a fake backend that gives a single scripted
 * answer. The first test walks a table: each entry wraps a repository call in a coroutine that
 * returns JSON, so calls with different return types share one loop that compares the request sent
 * and then the value returned. The second test feeds in malformed answers and a refusal, and
 * checks the type of exception that comes out.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/type_error.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment/data/repositories/zone_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/http/single_request_check.h"
#include "support/json_assertions.h"

#include <functional>

using namespace tarvo;

namespace {

// One repository call: the single request it must send, the answer scripted for it, and what the call
// gives back as JSON.
struct ZoneRepositoryCase {
    // Designated initialisers have to follow the declaration order, so moving a field here means
    // reordering the entries in the table.
    const char* name;
    std::function<QCoro::Task<Json>(const ZoneRepository&)> call;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    QByteArray body;
    // Entries that name no answer get an empty object, which also serves as the case of an answer
    // without data.
    QByteArray answer = "{}";
    // Suits calls that return nothing, whose wrappers give back a JSON null.
    const char* result = "null";
};

// Extra keys are merged last and replace a key of the same name. Costs and weights appear only
// when passed this way, so rows without them show the defaults used in reading.
Json zoneRowJson(qint64 id, const char* name, const char* extra = "{}") {
    Json row{{"id", id}, {"name", name}, {"created_at", "2024-05-01T10:00:00Z"}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

// The short keys differ from those of the backend, so an expected result cannot be mistaken for an
// echoed answer row.
Json zonesJson(const QList<Zone>& zones) {
    Json array = Json::array();
    for (const Zone& zone : zones)
        array.push_back(Json{{"id", zone.id}, {"name", zone.name}, {"base", zone.baseCost},
                             {"free", zone.freeWeightKg}, {"extra", zone.extraWeightCost}});
    return array;
}

class ZoneRepositoryRequests : public ShipmentBackendTest {
protected:
    void expectRequests(const QList<ZoneRepositoryCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            FakeBackend caseBackend;
            std::shared_ptr<LaravelTarvoBackend> caseClient;
            useBackend(caseBackend, caseClient);
            // Every method and path is answered, so a wrong request still completes and shows up
            // in the comparison below.
            caseBackend.onPrefix("*", "/").reply(200, c.answer);
            const ZoneRepository repository;
            // The coroutine holds the repository by reference, so it has to finish inside this
            // scope.
            const Json result = waitForTask(c.call(repository));
            // Once the request is wrong, the result says little, so it is skipped and the loop
            // moves on to the next case.
            if (!expectSingleRequest(caseBackend, {c.method, c.rawPath, c.rawQuery, c.body})) continue;
            EXPECT_THAT(result, JsonIs(c.result));
        }
    }

    // Runs the call against a backend of its own that gives one answer; throws what the call throws.
    template <typename Call>
    void runAgainst(Call call, int status, QByteArray answer) {
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.onPrefix("*", "/").reply(status, std::move(answer));
        const ZoneRepository repository;
        waitForTask(call(repository));
    }
};

// The request asks for one row only, so the count comes from meta.total, where 3.9 is cut to 3.
// Without meta the rows received are counted, giving 1. A null total with no rows gives 0.
QCoro::Task<Json> countOf(const ZoneRepository& r) { co_return co_await r.countMerchantPricingRules(9); }
// One row is enough to answer yes, hence per_page=1. An empty list and a missing data key both
// mean no.
QCoro::Task<Json> usedOf(const ZoneRepository& r) { co_return co_await r.zoneHasShipments(9); }

}  // namespace

TEST_F(ZoneRepositoryRequests, EachCallSendsItsRequestAndReadsItsAnswer) {
    // The costs come once as a number and once as text, and "5" is read as 5.0. The bare string
    // between the rows is passed over. Giza has no cost keys and shows the defaults: base 0, free
    // weight 1, extra 0.
    const Json twoZones{{"data", {zoneRowJson(1, "Cairo", R"({"base_cost":45,"extra_weight_cost":"5"})"),
                                  "skipped", zoneRowJson(2, "Giza")}}};
    expectRequests({
        {.name = "one page of 100 zones, non-objects skipped",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> { co_return zonesJson(co_await r.getZones()); },
         .method = "GET", .rawPath = "/api/v1/zones", .rawQuery = "per_page=100", .answer = jsonBytes(twoZones),
         .result = R"([{"id":1,"name":"Cairo","base":45.0,"free":1.0,"extra":5.0},
                       {"id":2,"name":"Giza","base":0.0,"free":1.0,"extra":0.0}])"},
        {.name = "a data object is no list",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> { co_return zonesJson(co_await r.getZones()); },
         .method = "GET", .rawPath = "/api/v1/zones", .rawQuery = "per_page=100",
         .answer = jsonBytes(Json{{"data", zoneRowJson(1, "Cairo")}}), .result = "[]"},
        {.name = "create sends reals in key order and reads the data row",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> {
             // The arguments run base cost, extra cost, free weight, which is not the order of the
             // body: 7.5 is sent as extra_weight_cost and 2 as free_weight_kg. The zone returned
             // is read from the answer, so its free weight is the default 1 and not the 2 that was
             // sent.
             const Zone zone = co_await r.createZone(u"Luxor"_s, 25, 7.5, 2);
             co_return zonesJson({zone});
         },
         .method = "POST", .rawPath = "/api/v1/zones",
         .body = R"({"name":"Luxor","base_cost":25.0,"free_weight_kg":2.0,"extra_weight_cost":7.5})",
         .answer = jsonBytes(Json{{"data", zoneRowJson(3, "Luxor", R"({"base_cost":25})")}}),
         .result = R"([{"id":3,"name":"Luxor","base":25.0,"free":1.0,"extra":0.0}])"},
        {.name = "create reads a bare answer",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> {
             // Here the zone fields sit at the top level with no data key around them. The base
             // cost of 10 is sent but absent from the answer, so the result shows 0.
             const Zone zone = co_await r.createZone(u"Qena"_s, 10, 0, 1);
             co_return zonesJson({zone});
         },
         .method = "POST", .rawPath = "/api/v1/zones",
         .body = R"({"name":"Qena","base_cost":10.0,"free_weight_kg":1.0,"extra_weight_cost":0.0})",
         .answer = jsonBytes(zoneRowJson(4, "Qena")),
         .result = R"([{"id":4,"name":"Qena","base":0.0,"free":1.0,"extra":0.0}])"},
        {.name = "update never sends the name",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> {
             // The order after the id is the same as for creation: base 30, extra 4, free weight
             // 0. A zero weight is sent, not left out.
             co_await r.updateZone(5, 30, 4, 0);
             co_return Json(nullptr);
         },
         .method = "PATCH", .rawPath = "/api/v1/zones/5",
         .body = R"({"base_cost":30.0,"free_weight_kg":0.0,"extra_weight_cost":4.0})"},
        {.name = "delete",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> {
             co_await r.deleteZone(5);
             co_return Json(nullptr);
         },
         .method = "DELETE", .rawPath = "/api/v1/zones/5"},
        {.name = "restore posts an empty object",
         .call = [](const ZoneRepository& r) -> QCoro::Task<Json> {
             co_await r.restoreDefaultZones();
             co_return Json(nullptr);
         },
         .method = "POST", .rawPath = "/api/v1/zones/restore", .body = "{}"},
        {.name = "rule count from meta.total, not the one-row page",
         .call = countOf, .method = "GET", .rawPath = "/api/v1/pricing/rules", .rawQuery = "zone_id=9&per_page=1",
         .answer = R"({"data":[{"id":1}],"meta":{"total":3.9}})", .result = "3"},
        {.name = "rule count without meta counts the row",
         .call = countOf, .method = "GET", .rawPath = "/api/v1/pricing/rules", .rawQuery = "zone_id=9&per_page=1",
         .answer = R"({"data":[{"id":1}]})", .result = "1"},
        {.name = "rule count with a null total and no rows",
         .call = countOf, .method = "GET", .rawPath = "/api/v1/pricing/rules", .rawQuery = "zone_id=9&per_page=1",
         .answer = R"({"data":[],"meta":{"total":null}})", .result = "0"},
        {.name = "a zone with a shipment is in use",
         .call = usedOf, .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = "zone_id=9&per_page=1",
         .answer = R"({"data":[{"id":"s1"}]})", .result = "true"},
        {.name = "an empty page is no use",
         .call = usedOf, .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = "zone_id=9&per_page=1",
         .answer = R"({"data":[]})", .result = "false"},
        {.name = "an answer without data is no use",
         .call = usedOf, .method = "GET", .rawPath = "/api/v1/shipments", .rawQuery = "zone_id=9&per_page=1",
         .result = "false"},
    });
}

TEST_F(ZoneRepositoryRequests, UnreadableAnswersAndBackendRefusalsFailTheCall) {
    // The wrappers discard the value, since only the exception matters here.
    const auto zones = [](const ZoneRepository& r) -> QCoro::Task<void> { co_await r.getZones(); };
    // The second row is an object without a name. Unlike a non-object entry, it is not skipped but
    // fails the whole list.
    EXPECT_THROW(runAgainst(zones, 200, jsonBytes(Json{{"data", {zoneRowJson(1, "Cairo"), Json{{"id", 2}}}}})),
                 TypeError);
    EXPECT_THROW(runAgainst(zones, 422, R"({"message":"no"})"), BackendApiException);
    const auto created = [](const ZoneRepository& r) -> QCoro::Task<void> { co_await r.createZone(u"x"_s, 1, 0, 1); };
    // A success status is not enough: the data object has to hold a readable zone.
    EXPECT_THROW(runAgainst(created, 201, R"({"data":{"ok":true}})"), TypeError);
    const auto counted = [](const ZoneRepository& r) -> QCoro::Task<void> { co_await r.countMerchantPricingRules(1); };
    // A total given as text throws, whereas a null total is accepted and the count is still given.
    EXPECT_THROW(runAgainst(counted, 200, R"({"data":[],"meta":{"total":"3"}})"), TypeError);
}
