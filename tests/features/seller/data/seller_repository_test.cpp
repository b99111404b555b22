#include "features/seller/data/repositories/seller_repository.h"

#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <QtCore/QDateTime>

using namespace tarvo;

namespace {

class SellerRepositoryTest : public ShipmentBackendTest {
protected:
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);
    FakeRoute& reports = backend.on("GET", u"/api/v1/seller/carriers"_s);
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
    reports.reply(200, R"({"data":{"carriers":[
        {"id":1,"name":"A","is_active":0}, {"id":"2","name":"B","is_active":false}, {"id":"3","name":"C","is_active":"0"},
        {"name":"D"}, "junk", null]}})");
    const QList<SellerCarrier> carriers = waitForTask(SellerRepository().report()).carriers;
    ASSERT_EQ(carriers.size(), 4);
    EXPECT_EQ(carriers[0].id, u"1"_s);
    EXPECT_TRUE(carriers[0].isActive);
    EXPECT_FALSE(carriers[1].isActive);
    EXPECT_TRUE(carriers[2].isActive);
    EXPECT_EQ(carriers[3].id, QString());
    EXPECT_TRUE(carriers[3].isActive);
}

TEST_F(SellerRepositoryTest, AReportAsksOnlyForTheLocalDaysItWasGiven) {
    using Query = QList<std::pair<QString, QString>>;
    const QDateTime lateEvening(QDate(2024, 3, 5), QTime(23, 59));
    const QDateTime midnight(QDate(2024, 4, 1), QTime(0, 0));
    const struct {
        const char* name;
        std::optional<QDateTime> from;
        std::optional<QDateTime> to;
        const char* target;
        Query query;
    } cases[] = {
        {"no period", std::nullopt, std::nullopt, "/api/v1/seller/carriers", {}},
        {"both",
         lateEvening,
         midnight,
         "/api/v1/seller/carriers?from=2024-03-05&to=2024-04-01",
         {{u"from"_s, u"2024-03-05"_s}, {u"to"_s, u"2024-04-01"_s}}},
        {"from only",
         midnight,
         std::nullopt,
         "/api/v1/seller/carriers?from=2024-04-01",
         {{u"from"_s, u"2024-04-01"_s}}},
        {"to only, an early year",
         std::nullopt,
         QDateTime(QDate(987, 1, 2), QTime(12, 0)),
         "/api/v1/seller/carriers?to=0987-01-02",
         {{u"to"_s, u"0987-01-02"_s}}},
    };
    reports.reply(200, R"({"data":{"carriers":[]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waitForTask(SellerRepository().report(c.from, c.to));
        const RecordedRequest& sent = backend.requests().last();
        EXPECT_EQ(sent.rawTarget, QByteArray(c.target));
        EXPECT_EQ(sent.query, c.query);
    }
}

TEST_F(SellerRepositoryTest, AReportWithoutACarrierListHasNoCarriers) {
    const char* answers[] = {R"({"data":{"handed":3}})",
                             R"({"data":{"carriers":null}})",
                             R"({"data":{"carriers":{"id":"1"}}})",
                             R"({"data":{"carriers":"c1"}})",
                             R"({"data":[{"carriers":[{"id":"1"}]}]})",
                             "{}"};
    for (const char* answer : answers) reports.reply(200, answer);  // queued at once: a route's last answer repeats
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        EXPECT_TRUE(waitForTask(SellerRepository().report()).carriers.isEmpty());
    }
    EXPECT_EQ(reports.hits(), int(std::size(answers)));
}
