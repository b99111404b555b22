/*
 * Runs SellerRepository calls against a fake backend and checks both directions: the path, query
 * and body that go out, and the models read from well-formed and odd answers. A test queues
 * replies on a FakeRoute, runs the call to its end with waitForTask, then looks at the result or
 * at the recorded requests. Replies have to be queued before the call that uses them, and their
 * order decides which call gets which answer. The last test needs no route and hands JSON straight
 * to the report model.
 */
#include "features/seller/data/repositories/seller_repository.h"

#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/seller/data/models/seller_order_brief.h"
#include "features/seller/data/models/seller_return_result.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"

#include <QtCore/QDateTime>
#include <QtCore/QUuid>

using namespace tarvo;

namespace {

class SellerRepositoryTest : public ShipmentBackendTest {
protected:
    // These two routes are set up as members, so they stand before a test body runs. Tests that
    // need another path add it to the same backend themselves.
    FakeRoute& handovers = backend.on("POST", u"/api/v1/seller/handovers"_s);
    FakeRoute& reports = backend.on("GET", u"/api/v1/seller/carriers"_s);
};

}  // namespace

TEST_F(SellerRepositoryTest, AHandoverSendsOnlyTheListsItWasGiven) {
    // An empty list leaves its member out of the body instead of sending []. With both lists empty
    // the request still goes out, with the carrier alone.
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
    // The types are mixed on purpose: "77" and "2" must read as numbers, while the id 5 must read
    // as the text "5". The bare "junk" and 7 are not objects, so one shipment and one skipped
    // order remain.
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
    // customer_city is null here, so the value has to come from city.
    EXPECT_EQ(result.shipments[0].city, u"Giza"_s);
    // A name made of spaces counts as no name.
    EXPECT_EQ(result.shipments[0].customerName, std::nullopt);
    EXPECT_EQ(result.shipments[0].amountToCollect, 150.5);
    ASSERT_EQ(result.skipped.size(), 1);
    // The order's own fields lie beside the reason in the same JSON object, yet are read into a
    // nested order.
    EXPECT_EQ(result.skipped[0].order.trackingNumber, u"AWB-6"_s);
    EXPECT_EQ(result.skipped[0].reason, u"on_other_sheet"_s);
    // The empty string and the null drop out, the number 12 becomes text, and the order of the
    // rest is kept.
    EXPECT_EQ(result.missing, (QStringList{u"X-1"_s, u"12"_s}));

    // A route's last answer repeats, so every one is queued at the start.
    const char* malformed[] = {R"({"data":{"runsheet_id":null,"handed":"many"}})", R"({"data":[1]})", "{}"};
    for (const char* answer : malformed) handovers.reply(200, answer);
    // The first answer is still at the head of the queue after the call above, as it was the only
    // one then. Without this extra call each malformed answer would be checked one step late,
    // under the wrong trace.
    waitForTask(SellerRepository().handOver(u"c1"_s, {u"5"_s}));  // the well-formed answer goes first
    for (const char* answer : malformed) {
        SCOPED_TRACE(answer);
        const SellerHandoverResult empty = waitForTask(SellerRepository().handOver(u"c1"_s, {u"5"_s}));
        // A null or absent runsheet id is nullopt, not 0, so it can't be mistaken for a number.
        // The handed count does fall back to 0, both when it is absent and when it is text like
        // "many".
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
    // Six entries come in. The string and the null are dropped, while D stays although it has no
    // id.
    ASSERT_EQ(carriers.size(), 4);
    EXPECT_EQ(carriers[0].id, u"1"_s);
    // The number 0 is not the JSON value false, so this carrier stays active, as does C with the
    // text "0". A carrier without the member, like D, counts as active too.
    EXPECT_TRUE(carriers[0].isActive);
    EXPECT_FALSE(carriers[1].isActive);
    EXPECT_TRUE(carriers[2].isActive);
    // QString() also compares equal to an empty string, so this accepts a null or an empty id.
    EXPECT_EQ(carriers[3].id, QString());
    EXPECT_TRUE(carriers[3].isActive);
}

TEST_F(SellerRepositoryTest, AReportAsksOnlyForTheLocalDaysItWasGiven) {
    using Query = QList<std::pair<QString, QString>>;
    // These two times lie at the edges of a local day, where a conversion to another zone could
    // move the date. Each has to go out with its own calendar date.
    const QDateTime lateEvening(QDate(2024, 3, 5), QTime(23, 59));
    const QDateTime midnight(QDate(2024, 4, 1), QTime(0, 0));
    // Each end of the range is optional by itself, and an absent one leaves its parameter out. The
    // year 987 must be padded to 0987 to keep the four-digit form.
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
    // One reply is enough for the four cases, because the route goes on repeating it.
    reports.reply(200, R"({"data":{"carriers":[]}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        waitForTask(SellerRepository().report(c.from, c.to));
        const RecordedRequest& sent = backend.requests().last();
        // The raw target shows the exact text sent, so a bare "?" left behind when there are no
        // dates would fail here, though the parsed query would be empty either way.
        EXPECT_EQ(sent.rawTarget, QByteArray(c.target));
        EXPECT_EQ(sent.query, c.query);
    }
}

TEST_F(SellerRepositoryTest, AReportWithoutACarrierListHasNoCarriers) {
    // Each answer breaks the path from data to carriers at another point: the member is absent,
    // null, an object or a string, then data is a list, then there is no data. A carrier in the
    // wrong place, such as the one inside the data list, must not be picked up.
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
    // Proves that each call reached the route, so the empty lists above come from the answers and
    // not from requests that were never sent.
    EXPECT_EQ(reports.hits(), int(std::size(answers)));
}

TEST_F(SellerRepositoryTest, ReadyOrdersAskForOnePageOfTheNewestUnassignedOrdersInTheFourStatuses) {
    FakeRoute& shipments = backend.on("GET", u"/api/v1/shipments"_s);
    shipments.reply(200, R"({"data":[{"id":"s1","tracking_number":"AWB-1","external_reference":" #77 ",
        "customer_city":null,"city":"Giza","amount_to_collect":"80"}, 5, {"id":"s2"}]})");
    const QList<SellerOrderBrief> orders = waitForTask(SellerRepository().readyOrders());
    using Query = QList<std::pair<QString, QString>>;
    // Comparing whole lists fixes the order of the pairs and the indexes 0 to 3, and fails on any
    // extra parameter.
    EXPECT_EQ(backend.requests().last().query,
              (Query{{u"unassigned"_s, u"1"_s},
                     {u"per_page"_s, u"100"_s},
                     {u"sort"_s, u"created_at"_s},
                     {u"dir"_s, u"desc"_s},
                     {u"statuses[0]"_s, u"created"_s},
                     {u"statuses[1]"_s, u"pending_pickup"_s},
                     {u"statuses[2]"_s, u"in_warehouse"_s},
                     {u"statuses[3]"_s, u"line_in_warehouse"_s}}));
    // The bare 5 is skipped, while s2 is kept with nothing but its id.
    ASSERT_EQ(orders.size(), 2);
    // The spaces around the reference are cut but its # stays.
    EXPECT_EQ(orders[0].externalReference, u"#77"_s);
    EXPECT_EQ(orders[0].city, u"Giza"_s);
    EXPECT_EQ(orders[0].amountToCollect, 80);
    EXPECT_EQ(orders[1].id, u"s2"_s);
}

TEST_F(SellerRepositoryTest, AReturnsReceiptListsTheAnsweredCodesThenTheMissingOnes) {
    FakeRoute& returns = backend.on("POST", u"/api/v1/seller/returns"_s);
    // Each missing code becomes an entry of its own after the answered ones, with "missing" as its
    // result. In the first case two readable results and the code A3 make three entries; the bare
    // 3 makes none. An outcome like "odd" passes through unchanged.
    const struct {
        const char* name;
        const char* answer;
        QStringList codes;
        QStringList results;
    } cases[] = {
        {"results then missing",
         R"({"data":{"results":[{"code":"A1","result":"received","shipment":{"id":"s1","tracking_number":"AWB-1"}},
            {"code":"A2","result":"odd","error":"  held  ","shipment":"x"}, 3],"missing":["A3"]}})",
         {u"A1"_s, u"A2"_s, u"A3"_s},
         {u"received"_s, u"odd"_s, u"missing"_s}},
        {"an empty results list and a blank missing code", R"({"data":{"results":[],"missing":["Z9",""]}})",
         {u"Z9"_s}, {u"missing"_s}},
        {"no data object", R"({"data":[1,2]})", {}, {}},
    };
    // The shipment and error fields are checked here on their own, since the table compares only
    // codes and outcomes.
    returns.reply(200, R"({"data":{"results":[{"code":"A1","result":"received","shipment":{"tracking_number":"AWB-1"}},
        {"code":"A2","result":"odd","error":"  held  ","shipment":"x"}]}})");
    const QList<SellerReturnResult> read = waitForTask(SellerRepository().receiveReturns({u"A1"_s}));
    ASSERT_EQ(read.size(), 2);
    // Asserted, not just expected, because the next line dereferences the optional.
    ASSERT_TRUE(read[0].shipment);
    EXPECT_EQ(read[0].shipment->trackingNumber, u"AWB-1"_s);
    // The text "x" is not an object, so there is no shipment, but the rest of the entry is still
    // read.
    EXPECT_EQ(read[1].shipment, std::nullopt);
    EXPECT_EQ(read[1].error, u"held"_s);
    // The reply above would otherwise still head the queue and shift the cases by one.
    returns.clear();
    for (const auto& c : cases) returns.reply(200, c.answer);  // queued at once: a route's last answer repeats
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<SellerReturnResult> results = waitForTask(SellerRepository().receiveReturns({u"A1"_s, u"a1"_s}));
        // The two codes differ only in case. Both must go out as given, neither changed to one
        // case nor merged as duplicates.
        EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(R"({"codes":["A1","a1"]})"));
        QStringList codes, outcomes;
        for (const SellerReturnResult& result : results) {
            codes << result.code;
            outcomes << result.result;
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(outcomes, c.results);
    }
}

TEST_F(SellerRepositoryTest, ACarrierChangeSendsOnlyTheGivenMembersToItsEncodedPath) {
    // The route matches by prefix because the carrier's id forms the rest of the path.
    FakeRoute& carrier = backend.onPrefix("PATCH", u"/api/v1/seller/carriers/"_s);
    carrier.reply(200, R"({"data":{"id":"c/1","name":"Aramex","is_active":false}})");
    // An unset member is left out of the body, while an empty phone is sent as "". The two must
    // stay apart: the first leaves the phone alone, the second empties it.
    const struct {
        const char* name;
        SellerCarrierChange change;
        const char* body;
    } cases[] = {
        {"nothing", {}, "{}"},
        {"a trimmed name and phone", {u"  Aramex "_s, u" 0100 "_s, std::nullopt}, R"({"name":"Aramex","phone":"0100"})"},
        {"an emptied phone", {std::nullopt, u""_s, std::nullopt}, R"({"phone":""})"},
        {"stopped", {std::nullopt, std::nullopt, false}, R"({"is_active":false})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SellerCarrier changed = waitForTask(SellerRepository().updateCarrier(u"c/1"_s, c.change));
        // The slash in the id must go out as %2F, or c/1 would become two path segments. The raw
        // path is compared because a decoded one could not show the difference.
        EXPECT_EQ(backend.requests().last().rawPath, QByteArray("/api/v1/seller/carriers/c%2F1"));
        EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(c.body));
        // Comes from the answer and not from the change that was sent: the one reply says false,
        // even for cases that never touch the flag.
        EXPECT_FALSE(changed.isActive);
    }
}

TEST_F(SellerRepositoryTest, ATransferGoesAsTheCarriersSettlementWithItsKeyInTheBody) {
    FakeRoute& settlements = backend.on("POST", u"/api/v1/courier-settlements"_s);
    settlements.reply(201, R"({"data":{"id":9}})");
    // Three calls cover a note to be trimmed, a note of spaces only, and a key given by the
    // caller. The first two leave the key to the repository.
    waitForTask(SellerRepository().recordTransfer(u"c1"_s, u"  TX-55 "_s, 1250));
    waitForTask(SellerRepository().recordTransfer(u"c1"_s, u"   "_s, 12.5));
    waitForTask(SellerRepository().recordTransfer(u"c1"_s, u"again"_s, 12.5, u"kept-key"_s));
    const QList<RecordedRequest> sent = backend.requestsTo("POST", u"/api/v1/courier-settlements"_s);
    ASSERT_EQ(sent.size(), 3);
    Json first = jsonOf(sent[0].body), second = jsonOf(sent[1].body), third = jsonOf(sent[2].body);
    // The type is checked apart from the value, so that an amount sent as the text "1250" fails
    // here.
    EXPECT_TRUE(first["amount"].is_number());
    EXPECT_EQ(first["amount"].get<double>(), 1250);
    EXPECT_EQ(first["notes"], "TX-55");
    // A note of spaces is left out, not sent as an empty string.
    EXPECT_FALSE(second.contains("notes"));
    const QString firstKey = QString::fromStdString(first["idempotency_key"].get<std::string>());
    const QString secondKey = QString::fromStdString(second["idempotency_key"].get<std::string>());
    // Text that is no UUID would parse to a null one, whose version is not Random, so this checks
    // the form of the key as well.
    EXPECT_EQ(QUuid::fromString(firstKey).version(), QUuid::Random);
    EXPECT_NE(firstKey, secondKey) << "two calls are two transfers";
    // A given key is passed on unchanged, so a caller can repeat a transfer under the same key.
    EXPECT_EQ(third["idempotency_key"], "kept-key");
    for (const Json* body : {&first, &second, &third}) {
        EXPECT_EQ((*body)["courier_id"], "c1");
        // Counting the members catches extra ones: courier_id, amount and idempotency_key make
        // three, and notes makes four.
        EXPECT_EQ(body->size(), body->contains("notes") ? 4u : 3u);
    }
    for (const RecordedRequest& request : sent) EXPECT_FALSE(request.headers.contains("Idempotency-Key"));
}

TEST_F(SellerRepositoryTest, AReportReadsItsPeriodTotalsAndEachCarriersFigures) {
    reports.reply(200, R"({"data":{
        "period":{"from":"2024-03-01","to":"2024-03-31T00:00:00"},
        "ready_to_hand":"12",
        "totals":{"handed":40,"delivered":"30","returned":5,"with_carrier":5,"delivery_rate":"75.5"},
        "carriers":[
          {"id":"c1","name":"Aramex","phone":"  0100 ","handed":20,"delivered":15,"returned":2,"with_carrier":3,
           "delivery_rate":null,"avg_delivery_days":"2.46","returns_waiting":2,"balance":"999",
           "money":{"collected":"1500.5","fees":100,"transferred":400,"balance":1000.5},
           "cities":[{"city":"Giza","handed":4,"delivered":3,"returned":1,"with_carrier":0,"delivery_rate":"abc"},"x"]},
          {"id":"c2","name":"Bosta","balance":"-150","returns_waiting":"3","delivery_rate":"n/a"}]}})");
    const SellerCarriersReport report = waitForTask(SellerRepository().report());
    // A plain date and a date with a time both read as local midnight.
    EXPECT_EQ(report.from, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    EXPECT_EQ(report.to, QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
    EXPECT_EQ(report.readyToHand, 12);
    // Taken from totals, not added up from the rows: the only handed count among the carriers is
    // 20.
    EXPECT_EQ(report.handed, 40);
    EXPECT_EQ(report.delivered, 30);
    EXPECT_EQ(report.withCarrier, 5);
    EXPECT_EQ(report.deliveryRate, 75.5);
    ASSERT_EQ(report.carriers.size(), 2);
    const SellerCarrier& aramex = report.carriers[0];
    EXPECT_EQ(aramex.phone, u"  0100 "_s) << "the phone is kept as given";
    EXPECT_EQ(aramex.deliveryRate, std::nullopt) << "a null rate is no rate";
    EXPECT_EQ(aramex.avgDeliveryDays, 2.46);
    EXPECT_EQ(aramex.money.collected, 1500.5);
    EXPECT_EQ(aramex.money.balance, 1000.5) << "the money object wins over the carrier's own balance";
    ASSERT_EQ(aramex.cities.size(), 1);
    EXPECT_EQ(aramex.cities[0].city, u"Giza"_s);
    EXPECT_EQ(aramex.cities[0].delivered, 3);
    EXPECT_EQ(aramex.cities[0].deliveryRate, 0) << "an unreadable rate is 0, not none";
    const SellerCarrier& bosta = report.carriers[1];
    // This carrier has no money object, so its balance comes from its own member, the text "-150",
    // and the other amounts are 0.
    EXPECT_EQ(bosta.money.collected, 0);
    EXPECT_EQ(bosta.money.fees, 0);
    EXPECT_EQ(bosta.money.transferred, 0);
    EXPECT_EQ(bosta.money.balance, -150);
    // "n/a" is present but unreadable, which gives 0, unlike the null rate of the first carrier.
    EXPECT_EQ(bosta.deliveryRate, 0);
    // A negative balance lowers the sum: 1000.5 - 150 = 850.5.
    EXPECT_EQ(report.moneyWithCarriers(), 850.5);
    // The sum of 2 and the text "3", one from each carrier.
    EXPECT_EQ(report.returnsWaiting(), 5);
}

TEST_F(SellerRepositoryTest, AReportWithoutItsPeriodFallsBackToTheMonthSoFar) {
    // The current time is passed in, so the result does not hang on the machine's clock. For 17
    // May at 14:30 the range runs from 1 May 00:00 to that very minute, not to the end of the day.
    const QDateTime now(QDate(2024, 5, 17), QTime(14, 30));
    const char* answers[] = {R"({"period":"May"})", R"({"period":{"from":"soon","to":17}})", R"({"totals":[1]})",
                             "{}"};
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // The model takes the payload itself, without the data wrapper that the backend replies
        // carry.
        const SellerCarriersReport report = SellerCarriersReport::fromJson(Json::parse(answer), now);
        EXPECT_EQ(report.from, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
        EXPECT_EQ(report.to, now);
        EXPECT_EQ(report.handed, 0);
        // Without totals, or with totals that are not an object, the rate is absent while the
        // counts are 0.
        EXPECT_EQ(report.deliveryRate, std::nullopt);
        EXPECT_EQ(report.moneyWithCarriers(), 0);
        EXPECT_EQ(report.returnsWaiting(), 0);
    }
}
