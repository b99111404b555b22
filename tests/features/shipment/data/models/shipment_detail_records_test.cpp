/*
 * Checks the records behind a shipment's detail view: timeline, attempts, warnings, custody,
 * settlement, zone and branch transfer. Most of the tests feed JSON to a reader and pin down where
 * it is strict and where it is lenient. A wrong type tends to throw a TypeError, while optional
 * dates, amounts or states fall back to a default where the record allows it. The warnings are
 * computed instead, from a shipment and its attempts, with each case changing one quiet shipment.
 */
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_attempt.h"
#include "features/shipment/data/models/shipment_attention.h"
#include "features/shipment/data/models/shipment_branch_state.h"
#include "features/shipment/data/models/shipment_custody.h"
#include "features/shipment/data/models/shipment_timeline.h"
#include "features/shipment/data/models/zone.h"

#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

using S = ShipmentStatus;
using Level = ShipmentAttentionLevel;

// Builds an answer of the given number of rows. A null meta leaves the key out altogether, which
// is a case of its own in the paging test.
Json timelineAnswer(int rows, const char* meta) {
    Json data = Json::array();
    for (int row = 0; row < rows; ++row) data.push_back(Json{{"event_type", "edit"}, {"title", row}});
    Json answer{{"data", data}};
    if (meta) answer["meta"] = Json::parse(meta);
    return answer;
}

// Out for delivery with a courier, complete contact details and attempts to spare: nothing to warn of.
Shipment quietShipment() {
    Shipment shipment;
    shipment.status = S::outForDelivery;
    shipment.courierId = u"c1"_s;
    shipment.customerAddress = u"12 Nile St"_s;
    shipment.customerPhone = u"+201001234567"_s;
    return shipment;
}

// Sets the outcome alone, as the inspector cases differ in nothing else about an attempt.
ShipmentAttempt attempt(ShipmentAttemptOutcome outcome) {
    ShipmentAttempt made;
    made.outcome = outcome;
    return made;
}

}  // namespace

TEST(ShipmentTimeline, RowsAreReadInTheEventFormAndMoreFollowOnlyAfterAFullPage) {
    // This row is a status change without event_type: it is read as a status event, with its title
    // from status, body from note and actor from changed_by. The event is copied out because the
    // page it belongs to is a temporary.
    const ShipmentTimelineEvent event = ShipmentTimelinePage::fromRestAnswer(
        Json::parse(R"({"data":[{"created_at":"2024-05-01T10:00:00Z","status":"delivered","note":"left at door",
                                 "changed_by":"u7","payload":{"x":1}}]})"), 0).events.first();
    EXPECT_EQ(event.eventType, u"status"_s);
    EXPECT_TRUE(event.isStatusEvent());
    EXPECT_EQ(event.title, u"delivered"_s);
    EXPECT_EQ(event.body, u"left at door"_s);
    EXPECT_EQ(event.actorId, u"u7"_s);
    EXPECT_EQ(event.eventTime, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));

    // More rows follow when the page is full, at 20 rows, and offset plus rows is below the total.
    // At offset 20 that is 20 + 20 < 41, so there is more; at offset 0 with a total of 20 there is
    // not. A short page ends the list even if the total says 500, and so does a missing total.
    const struct {
        const char* name;
        int rows;
        qint64 offset;
        const char* meta;
        bool hasMore;
    } cases[] = {
        {"a full page that is all there is", 20, 0, R"({"total":20})", false},
        {"a full page with one more", 20, 0, R"({"total":21})", true},
        {"a short page", 19, 0, R"({"total":500})", false},
        {"a full later page", 20, 20, R"({"total":41})", true},
        {"a full page without meta", 20, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ShipmentTimelinePage page = ShipmentTimelinePage::fromRestAnswer(timelineAnswer(c.rows, c.meta), c.offset);
        EXPECT_EQ(page.events.size(), c.rows);
        EXPECT_EQ(page.hasMore, c.hasMore);
    }
    // A total given as text is an error, not a missing total, which would quietly end the list.
    EXPECT_THROW(ShipmentTimelinePage::fromRestAnswer(timelineAnswer(20, R"({"total":"21"})"), 0), TypeError);
    EXPECT_THROW(ShipmentTimelineEvent::fromJson(Json::parse(R"({"actor_id":5})")), TypeError);
}

TEST(ShipmentAttempt, OutcomesAreReadByTheirExactWordsAndEverythingElseIsPlanned) {
    // The match is case-sensitive, so \"Failed\" is planned and not failed. An unknown or missing
    // status is not an error.
    const struct {
        const char* json;
        ShipmentAttemptOutcome outcome;
    } cases[] = {
        {R"({"status":"partial_delivered"})", ShipmentAttemptOutcome::partialDelivered},
        {R"({"status":"failed"})", ShipmentAttemptOutcome::failed},
        {R"({"status":"returned"})", ShipmentAttemptOutcome::returned},
        {R"({"status":"Failed"})", ShipmentAttemptOutcome::planned},
        {R"({"status":"lost in space"})", ShipmentAttemptOutcome::planned},
        {"{}", ShipmentAttemptOutcome::planned},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const ShipmentAttempt read = ShipmentAttempt::fromJson(Json::parse(c.json));
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.attemptNo, 0);
    }
    // A fractional attempt number is cut, not rounded: 2.7 gives 2. An empty date reads as no
    // date.
    const ShipmentAttempt full = ShipmentAttempt::fromJson(Json::parse(
        R"({"attempt_no":2.7,"reason":"no answer","attempted_at":"","scheduled_at":"2024-05-01","courier_id":"c1"})"));
    EXPECT_EQ(full.attemptNo, 2);
    EXPECT_EQ(full.reason, u"no answer"_s);
    EXPECT_FALSE(full.attemptedAt);
    EXPECT_EQ(full.scheduledAt->date(), QDate(2024, 5, 1));
    // Unlike an unknown status word, a value of the wrong JSON type is refused, even the number 2
    // written as text.
    for (const char* wrong : {R"({"courier_id":7})", R"({"reason":1})", R"({"notes":[]})", R"({"attempt_no":"2"})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(ShipmentAttempt::fromJson(Json::parse(wrong)), TypeError);
    }
}

TEST(ShipmentAttentionInspector, NoticesFollowTheRulesInOrder) {
    // The notices are translated when they are made, so the language is set before the expected
    // ones are compared with them.
    ScopedLanguage english(u"en"_s);
    using Notices = QList<ShipmentAttention>;
    const ShipmentAttention contact{Level::warning,
                                    u"Contact details are incomplete (phone or address). Complete them before dispatch"_s};
    const ShipmentAttention noCourier{Level::warning, u"No courier assigned to a shipment in an active delivery stage"_s};
    // The lists are compared with their order, which is the order of the rules: lost or damaged,
    // then attempts, then contact details. Two failed attempts replace the notice about used-up
    // ones, even with a delivered attempt between them. One failed attempt leaves the used-up
    // notice at a count of 3, and a delivered shipment gets neither.
    const struct {
        const char* name;
        std::function<void(Shipment&)> change;
        QList<ShipmentAttempt> attempts;
        Notices notices;
    } cases[] = {
        {"nothing to warn of", [](Shipment&) {}, {}, {}},
        {"delivered", [](Shipment& s) { s.status = S::delivered; }, {}, {}},
        {"lost without a reason", [](Shipment& s) { s.status = S::lost; s.failureReason = u""_s; }, {},
         {{Level::critical, u"Shipment declared lost"_s}}},
        {"damaged with a reason", [](Shipment& s) { s.status = S::damaged; s.failureReason = u"wet"_s; }, {},
         {{Level::critical, u"Shipment declared damaged. Reason: wet"_s}}},
        {"attempts used up", [](Shipment& s) { s.deliveryAttemptCount = 3; },
         {attempt(ShipmentAttemptOutcome::failed)}, {{Level::warning, u"Maximum delivery attempts reached (3)"_s}}},
        {"two failed attempts win over the used-up ones", [](Shipment& s) { s.deliveryAttemptCount = 3; },
         {attempt(ShipmentAttemptOutcome::failed), attempt(ShipmentAttemptOutcome::delivered),
          attempt(ShipmentAttemptOutcome::failed)},
         {{Level::warning, u"2 delivery attempts failed. Review them before the next attempt"_s}}},
        {"attempts used up while delivered", [](Shipment& s) { s.status = S::delivered; s.deliveryAttemptCount = 3; },
         {}, {}},
        {"an overdue reschedule",
         [](Shipment& s) {
             s.status = S::rescheduled;
             // Taken relative to now when the case runs. A whole day to either side keeps the
             // result clear of the time the test itself takes.
             s.rescheduledDate = QDateTime::currentDateTime().addDays(-1);
         },
         {}, {{Level::warning, u"The rescheduled date has passed and the shipment is not delivered yet"_s}}},
        {"a future reschedule",
         [](Shipment& s) {
             s.status = S::rescheduled;
             s.rescheduledDate = QDateTime::currentDateTime().addDays(1);
         },
         {}, {}},
        {"a return", [](Shipment& s) { s.status = S::returnInWarehouse; }, {},
         {{Level::warning, u"Return shipment awaiting merchant handback"_s}}},
        {"not handed back", [](Shipment& s) { s.status = S::notReceivedFromCourier; }, {},
         {{Level::critical, u"The courier has not handed the shipment back. Call them now"_s}}},
        {"an empty courier id", [](Shipment& s) { s.courierId = u""_s; }, {}, {noCourier}},
        {"processing without courier", [](Shipment& s) { s.status = S::processing; s.courierId.reset(); }, {},
         {noCourier}},
        {"a blank address", [](Shipment& s) { s.customerAddress = u"  "_s; }, {}, {contact}},
        {"a bad phone", [](Shipment& s) { s.customerPhone = u"12"_s; }, {}, {contact}},
        {"several at once",
         [](Shipment& s) {
             // Three rules apply at once here, and none of them hides the others.
             s.status = S::lost;
             s.customerPhone.clear();
         },
         {attempt(ShipmentAttemptOutcome::failed), attempt(ShipmentAttemptOutcome::failed)},
         {{Level::critical, u"Shipment declared lost"_s},
          {Level::warning, u"2 delivery attempts failed. Review them before the next attempt"_s},
          contact}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh shipment for each case, since the change is made in place and would otherwise
        // carry over to the next one.
        Shipment shipment = quietShipment();
        c.change(shipment);
        EXPECT_EQ(ShipmentAttentionInspector::inspect(shipment, c.attempts), c.notices);
    }
}

TEST(ShipmentCustody, SnapshotsAndCourierMoneyAreReadFromTheirRows) {
    // A custody event that is no object is dropped without an error, which leaves a snapshot equal
    // to an empty one.
    EXPECT_EQ(ShipmentCustodySnapshot::fromJson(Json::parse(R"({"latest_custody_event":"x"})")),
              ShipmentCustodySnapshot());
    const ShipmentCustodySnapshot held = ShipmentCustodySnapshot::fromJson(
        Json::parse(R"({"custody_type":"courier","money_state":"collected","latest_custody_event":{"at":1}})"));
    EXPECT_EQ(held.custodyType, u"courier"_s);
    EXPECT_EQ(held.latestCustodyEvent, Json::parse(R"({"at":1})"));

    // Amounts of one type add up, so the cash is 100.5 + 20 = 120.5. The flags tell whether a row
    // of that type was present, which a commission of 0 still sets. The payout row is of another
    // type and its amount is not read, or its text would throw.
    const QList<Json> rows{Json::parse(R"({"type":"courier_cash_collection","amount":100.5})"),
                           Json::parse(R"({"type":"courier_cash_collection","amount":20})"),
                           Json::parse(R"({"type":"courier_commission","amount":0})"),
                           Json::parse(R"({"type":"merchant_payout","amount":"not read"})")};
    EXPECT_EQ(ShipmentCourierMoney::fromRows(rows), (ShipmentCourierMoney{120.5, 0, true, true}));
    // A row without an amount counts as 0 and still marks the commission as present, so a zero
    // commission can be told from none.
    EXPECT_EQ(ShipmentCourierMoney::fromRows({Json::parse(R"({"type":"courier_commission"})")}),
              (ShipmentCourierMoney{0, 0, false, true}));
    // For a type that is read, an amount given as text is refused, even one that looks like a
    // number.
    EXPECT_THROW(ShipmentCourierMoney::fromRows({Json::parse(R"({"type":"courier_commission","amount":"5"})")}),
                 TypeError);
}

TEST(MerchantSettlementState, TheStageComesFromTheInvoicesDatesAndStatus) {
    // Paid follows from the status, a payment date or a payout release date, and the merchant's
    // confirmation comes next. Dates that can't be read count as absent, so \"soon\" and \"never\"
    // leave the invoice merely issued. The number shown is the invoice number, or else the id as
    // text, so an id of 7 gives \"7\".
    const struct {
        const char* item;
        MerchantSettlementStage stage;
        const char* number;
    } cases[] = {
        {R"({"invoice":{"id":7,"status":"paid"}})", MerchantSettlementStage::paid, "7"},
        {R"({"invoice":{"id":"i1","paid_at":"2024-05-01","invoice_number":"INV-1"}})", MerchantSettlementStage::paid,
         "INV-1"},
        {R"({"invoice":{"payout_released_at":"2024-05-01T10:00:00Z"}})", MerchantSettlementStage::paid, ""},
        {R"({"invoice":{"merchant_confirmed_at":"2024-05-01"}})", MerchantSettlementStage::merchantConfirmed, ""},
        {R"({"invoice":{"merchant_confirmed_at":"soon","paid_at":"never"}})", MerchantSettlementStage::invoiceIssued,
         ""},
        {R"({"invoice":"not an object"})", MerchantSettlementStage::invoiceIssued, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const MerchantSettlementState state = MerchantSettlementState::fromInvoiceItem(Json::parse(c.item));
        EXPECT_EQ(state.stage, c.stage);
        EXPECT_EQ(state.invoiceNumber, QString::fromUtf8(c.number));
    }
    // The item and its invoice each have a net_payout, and the two are kept apart. The item's text
    // \" 40.5\" is read despite the space, while the invoice's unreadable one becomes 0 instead of
    // throwing.
    const MerchantSettlementState amounts = MerchantSettlementState::fromInvoiceItem(
        Json::parse(R"({"net_payout":" 40.5","invoice":{"net_payout":"oops","created_at":"2024-05-01"}})"));
    EXPECT_EQ(amounts.shipmentNetPayout, 40.5);
    EXPECT_EQ(amounts.invoiceNetPayout, 0);
    EXPECT_EQ(amounts.invoiceCreatedAt->date(), QDate(2024, 5, 1));
}

TEST(Zone, AZoneIsStrictAboutItsIdentityAndTolerantAboutItsRates) {
    // The cost may come as text, and a missing is_active means active.
    const Zone zone =
        Zone::fromJson(Json::parse(R"({"id":4,"name":"Giza","base_cost":"45","created_at":"2024-05-01T10:00:00Z"})"));
    EXPECT_EQ(zone, (Zone{4, u"Giza"_s, 45, true, 1, 0}));
    // Only the name and cost are written back here; the id that was read is left out.
    EXPECT_EQ(zone.toJson(), Json::parse(R"({"name":"Giza","base_cost":45.0})"));
    // False and zero, whole or real, switch a zone off. Text does not, whatever it says: \"no\"
    // still reads as active.
    for (const auto& [flag, active] : std::initializer_list<std::pair<const char*, bool>>{
             {"false", false}, {"0", false}, {"0.0", false}, {"true", true}, {"1", true}, {"\"no\"", true}}) {
        SCOPED_TRACE(flag);
        // The flag is spliced in as raw JSON, so each keeps its own type: false stays a boolean
        // and 0.0 a real.
        const Json row = Json::parse(u"{\"id\":1,\"name\":\"z\",\"created_at\":\"2024-05-01\",\"is_active\":%1}"_s
                                         .arg(QString::fromUtf8(flag))
                                         .toStdString());
        EXPECT_EQ(Zone::fromJson(row).isActive, active);
    }
    // Id, name and creation date are required and must have the right type, or a TypeError
    // follows. A date that is text but can't be parsed gives a FormatError instead, so callers can
    // tell the two apart.
    EXPECT_THROW(Zone::fromJson(Json::parse(R"({"id":"4","name":"z","created_at":"2024-05-01"})")), TypeError);
    EXPECT_THROW(Zone::fromJson(Json::parse(R"({"id":4,"created_at":"2024-05-01"})")), TypeError);
    EXPECT_THROW(Zone::fromJson(Json::parse(R"({"id":4,"name":"z"})")), TypeError);
    EXPECT_THROW(Zone::fromJson(Json::parse(R"({"id":4,"name":"z","created_at":"May"})")), FormatError);
}

TEST(ShipmentBranchState, TheTransferIsKeptAndTheOtherKeysAreOnlyChecked) {
    // The hub in transit may be a whole real, so 5.0 gives 5. The current hub, shipment and
    // company ids have no place in the result.
    EXPECT_EQ(ShipmentBranchState::fromJson(Json::parse(
                  R"({"shipment_id":"s1","company_id":"co","current_hub_id":2,"in_transit_to_hub_id":5.0,
                      "in_transit_manifest_number":"MF-1"})")),
              (ShipmentBranchState{5, u"MF-1"_s}));
    // The keys that are not kept are still checked. The shipment id must be present and be text,
    // and a company or current hub of the wrong type fails the whole record.
    for (const char* wrong : {R"({})", R"({"shipment_id":1})", R"({"shipment_id":"s1","company_id":3})",
                              R"({"shipment_id":"s1","current_hub_id":"2"})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(ShipmentBranchState::fromJson(Json::parse(wrong)), TypeError);
    }
}
