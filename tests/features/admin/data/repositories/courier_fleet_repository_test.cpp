/*
 * Tests the courier list and the delivery charges through their requests to a scripted backend.
 * Loading couriers takes two reads: the directory comes first, because its ids form the query of
 * the operations summary, and the two are then merged into one list of rows. The charge repository
 * is covered alongside it for its policy and attempt reads and for its decisions. Ids placed in
 * paths must be encoded the same way in both repositories.
 */
#include "features/admin/data/repositories/courier_fleet_repository.h"
#include "features/admin/data/repositories/delivery_charge_repository.h"

#include "core/network/laravel/backend_api_exception.h"
#include "features/admin/admin_json_rows.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <gmock/gmock.h>

using namespace tarvo;

namespace {
using CourierFleetRepositoryTest = ShipmentBackendTest;
}

TEST_F(CourierFleetRepositoryTest, TheDirectoryIsMergedWithTheSummaryOfItsIds) {
    // The ids mix text and number on purpose: "7" in the directory has to match 7 in the summary.
    // The row without an id adds nothing to courier_ids, which is "7,8", yet it stays in the list.
    backend.on("GET", u"/api/v1/couriers"_s)
        .reply(200, R"({"data":[{"id":"7","wallet_balance":40},{"id":8},{"full_name":"x"}]})");
    backend.on("GET", u"/api/v1/couriers/ops-summary"_s)
        .reply(200, R"({"data":{"rows":[{"courier_id":7,"custody_count":3,"active_count":2,"return_count":1}]}})");
    const QList<Json> couriers = waitForTask(CourierFleetRepository().loadCouriers());
    EXPECT_EQ(backend.requests()[0].rawQueryString, "");
    EXPECT_EQ(backend.requests()[1].queryValue(u"courier_ids"_s), u"7,8"_s);
    // cash_in_hand is taken from wallet_balance as a decimal, so 40 gives 40.0 and a missing
    // balance 0.0. Rows the summary does not mention get zero counts, and ids keep the type they
    // arrived with.
    EXPECT_THAT(adminRowsJson(couriers), JsonIs(R"([
        {"id":"7","wallet_balance":40,"custody_count":3,"active_count":2,"return_count":1,"cash_in_hand":40.0},
        {"id":8,"custody_count":0,"active_count":0,"return_count":0,"cash_in_hand":0.0},
        {"full_name":"x","custody_count":0,"active_count":0,"return_count":0,"cash_in_hand":0.0}])"));
}

TEST_F(CourierFleetRepositoryTest, AnEmptyDirectoryStillAsksTheSummaryAndAFailingSummaryFailsTheList) {
    backend.on("GET", u"/api/v1/couriers"_s).reply(200, R"({"data":[]})").reply(200, R"({"data":[{"id":"1"}]})");
    backend.on("GET", u"/api/v1/couriers/ops-summary"_s)
        .reply(200, R"({"data":[]})")
        .reply(500, R"({"message":"down"})");
    // With no couriers the summary is still requested, with an empty courier_ids. The second load
    // has a readable directory but a failing summary, and no partly filled list is returned.
    EXPECT_TRUE(waitForTask(CourierFleetRepository().loadCouriers()).isEmpty());
    EXPECT_EQ(backend.requests()[1].rawQueryString, "courier_ids=");
    EXPECT_THROW(waitForTask(CourierFleetRepository().loadCouriers()), BackendApiException);
}

TEST_F(CourierFleetRepositoryTest, IdsGoIntoPathsAsOneEncodedSegment) {
    backend.onPrefix("*", u"/"_s).reply(200, R"({"data":{}})");
    // Unencoded, the slash in "c/1?x" would split the path and the question mark would begin a
    // query. In "a/../b" the dots may stay as they are, because the encoded slashes stop them from
    // forming a segment of their own.
    waitForTask(CourierFleetRepository().updateCourierSettings(u"c/1?x"_s, Json{{"credit_limit", 0}}));
    waitForTask(DeliveryChargeRepository().decide(u"a/../b"_s, rejectionDecision(u"late"_s)));
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(backend.requests()[0].method, "PATCH");
    EXPECT_EQ(backend.requests()[0].rawPath, "/api/v1/profiles/c%2F1%3Fx");
    EXPECT_EQ(backend.requests()[1].rawPath, "/api/v1/delivery-attempt-charges/a%2F..%2Fb/decision");
    EXPECT_THAT(Json::parse(backend.requests()[1].body.toStdString()),
                JsonIs(R"({"decision":"rejected","notes":"late"})"));
}

TEST_F(CourierFleetRepositoryTest, AChargeLoadAsksThePoliciesThenThePageOfAttempts) {
    backend.on("GET", u"/api/v1/delivery-charge-policies"_s)
        .reply(200, R"({"data":{"people":[],"policies":[],"enabled":false}})");
    backend.on("GET", u"/api/v1/delivery-attempt-charges"_s).reply(200, R"({"data":{"rows":[],"total":120}})");
    // The arguments are the decision, the offset and an optional runsheet id. The second load
    // passes none, so runsheet_id disappears from its query, while an offset of 0 is still sent.
    EXPECT_EQ(waitForTask(DeliveryChargeRepository().load(u"pending"_s, 50, 42)).total, 120);
    waitForTask(DeliveryChargeRepository().load(u"approved"_s, 0, std::nullopt));
    const QList<RecordedRequest> attempts = backend.requestsTo("GET", u"/api/v1/delivery-attempt-charges"_s);
    ASSERT_EQ(attempts.size(), 2);
    EXPECT_EQ(attempts[0].rawQueryString, "decision=pending&offset=50&runsheet_id=42");
    EXPECT_EQ(attempts[1].rawQueryString, "decision=approved&offset=0");
    // A read carries no idempotency key.
    EXPECT_FALSE(attempts[0].headers.contains("Idempotency-Key"));
}
