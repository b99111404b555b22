#include "features/seller/data/repositories/seller_repository.h"

#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

class SellerRepositoryTest : public ShipmentBackendTest {
protected:
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);
};

}  // namespace

TEST_F(SellerRepositoryTest, AHandoverSendsOnlyTheListsItWasGiven) {
    const struct {
        const char* name;
        QStringList ids;
        QStringList codes;
        const char* body;
    } cases[] = {
        {"ids only", {u"s1"_s, u"s2"_s}, {}, R"({"carrier_id":"c1","shipment_ids":["s1","s2"]})"},
        {"codes only", {}, {u"AWB-1"_s}, R"({"carrier_id":"c1","codes":["AWB-1"]})"},
        {"neither", {}, {}, R"({"carrier_id":"c1"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handovers.reply(200, R"({"data":{"handed":0}})");
        waitForTask(SellerRepository().handOver(u"c1"_s, c.ids, c.codes));
        EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(c.body));
    }
}

TEST_F(SellerRepositoryTest, AHandoverAnswerReadsEveryMemberTolerantly) {
    handovers.reply(200, R"({"data":{
        "runsheet_id":"77", "handed":"2",
        "shipments":[{"id":5,"tracking_number":"AWB-5","customer_city":null,"city":"Giza","customer_name":"  ",
                      "amount_to_collect":"150.5"}, "junk"],
        "skipped":[{"id":"6","tracking_number":"AWB-6","reason":"on_other_sheet"}, 7],
        "missing":["X-1","",null,12]}})");
    const SellerHandoverResult result = waitForTask(SellerRepository().handOver(u"c1"_s, {u"5"_s}));
    EXPECT_EQ(handovers.hits(), 1);
    EXPECT_EQ(result.runsheetId, 77);
    EXPECT_EQ(result.handed, 2);
    ASSERT_EQ(result.shipments.size(), 1);
    EXPECT_EQ(result.shipments[0].id, u"5"_s);
    EXPECT_EQ(result.shipments[0].city, u"Giza"_s);
    EXPECT_EQ(result.shipments[0].customerName, std::nullopt);
    EXPECT_EQ(result.shipments[0].amountToCollect, 150.5);
    ASSERT_EQ(result.skipped.size(), 1);
    EXPECT_EQ(result.skipped[0].order.trackingNumber, u"AWB-6"_s);
    EXPECT_EQ(result.skipped[0].reason, u"on_other_sheet"_s);
    EXPECT_EQ(result.missing, (QStringList{u"X-1"_s, u"12"_s}));

    // A route's last answer repeats, so every one is queued at the start.
    const char* malformed[] = {R"({"data":{"runsheet_id":null,"handed":"many"}})", R"({"data":[1]})", "{}"};
    for (const char* answer : malformed) handovers.reply(200, answer);
    waitForTask(SellerRepository().handOver(u"c1"_s, {u"5"_s}));  // the well-formed answer goes first
    for (const char* answer : malformed) {
        SCOPED_TRACE(answer);
        const SellerHandoverResult empty = waitForTask(SellerRepository().handOver(u"c1"_s, {u"5"_s}));
        EXPECT_EQ(empty.runsheetId, std::nullopt);
        EXPECT_EQ(empty.handed, 0);
        EXPECT_TRUE(empty.shipments.isEmpty() && empty.skipped.isEmpty() && empty.missing.isEmpty());
    }
}

TEST_F(SellerRepositoryTest, OnlyTheBooleanFalseStopsACarrierAndOddRowsAreSkipped) {
    backend.on("GET", u"/api/v1/seller/carriers"_s).reply(200, R"({"data":{"carriers":[
        {"id":1,"name":"A","is_active":0}, {"id":"2","name":"B","is_active":false}, {"id":"3","name":"C","is_active":"0"},
        {"name":"D"}, "junk", null]}})");
    const QList<SellerCarrier> carriers = waitForTask(SellerRepository().reportCarriers());
    ASSERT_EQ(carriers.size(), 4);
    EXPECT_EQ(carriers[0].id, u"1"_s);
    EXPECT_TRUE(carriers[0].isActive);
    EXPECT_FALSE(carriers[1].isActive);
    EXPECT_TRUE(carriers[2].isActive);
    EXPECT_EQ(carriers[3].id, QString());
    EXPECT_TRUE(carriers[3].isActive);
}
