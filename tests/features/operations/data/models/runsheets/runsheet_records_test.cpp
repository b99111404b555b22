/*
 * Checks the records behind closing a runsheet: the sheet itself, its return items, the scanned
 * codes that find an item, and the note written when a shipment is added. Rows come from fixture
 * builders that lay the given JSON over a complete base row, so each case names only what it
 * changes. Reading is strict about ids and counts but falls back on unknown status words. A
 * scanned code is first brought to a canonical form and then compared with the items in list
 * order.
 */
#include "features/operations/data/models/runsheets/return_scan_code.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/operations/data/models/runsheets/runsheet_return_item.h"
#include "features/operations/data/models/runsheets/runsheet_texts.h"

#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "features/operations/runsheet_rows.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(RunsheetStatus, ReadsOnlyTheExactServerWordsAndLabelsEachInBothLanguages) {
    // Case, spaces and spelling must match exactly: "ACTIVE", " active" and "accountingReview" all
    // fall back to created. So created can mean either the server's own word or one that was not
    // recognised.
    const struct {
        const char* json;
        RunsheetStatus status;
    } reads[] = {
        {R"({"status":"active"})", RunsheetStatus::active},
        {R"({"status":"accounting_review"})", RunsheetStatus::accountingReview},
        {R"({"status":"returns_receiving"})", RunsheetStatus::returnsReceiving},
        {R"({"status":"closed"})", RunsheetStatus::closed},
        {R"({"status":"created"})", RunsheetStatus::created},
        {R"({"status":"ACTIVE"})", RunsheetStatus::created},
        {R"({"status":" active"})", RunsheetStatus::created},
        {R"({"status":"accountingReview"})", RunsheetStatus::created},
        {R"({"status":null})", RunsheetStatus::created},
        {R"({})", RunsheetStatus::created},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Runsheet::fromJson(runsheetRow(7, c.json)).status, c.status);
    }
    // The fallback covers unknown words and null, but not a status of another kind.
    EXPECT_THROW(Runsheet::fromJson(runsheetRow(7, R"({"status":3})")), TypeError);

    const struct {
        RunsheetStatus status;
        const char* ar;
        const char* en;
    } labels[] = {
        {RunsheetStatus::created, "لسه متبعتش للمندوب", "Not sent to the courier yet"},
        {RunsheetStatus::active, "مع المندوب", "With the courier"},
        {RunsheetStatus::accountingReview, "مستني الحسابات", "Waiting for accounting"},
        {RunsheetStatus::returnsReceiving, "مستني المرتجعات", "Waiting for returns"},
        {RunsheetStatus::closed, "اتقفل", "Closed"},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.en);
        EXPECT_EQ(runsheetStatusLabel(c.status), QString::fromUtf8(c.ar));
        // Switches to English only for the rest of this pass, because the next pass expects the
        // Arabic label again.
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(runsheetStatusLabel(c.status), QString::fromUtf8(c.en));
    }
}

TEST(Runsheet, ReadsItsFieldsWithTolerantAmountsAndLenientLaterTimes) {
    // The amount may come as the text "12.5". Later times that do not read, such as "not a date"
    // or 17, are left absent and do not fail the record.
    const Runsheet full = Runsheet::fromJson(runsheetRow(7, R"({
        "hub_id": 4, "status": "active", "total_amount_expected": "12.5", "total_amount_collected": 10,
        "delivered_count": 3, "returned_count": 1, "unreceived_count": 2, "profiles": {"full_name": "Sara"},
        "dispatched_at": "2025-03-01T10:00:00Z", "accounting_closed_at": "not a date", "returns_received_at": 17,
        "closed_at": null})"));
    EXPECT_EQ(full.id, 7);
    EXPECT_EQ(full.courierId, u"c1"_s);
    EXPECT_EQ(full.hubId, 4);
    EXPECT_EQ(full.totalAmountExpected, 12.5);
    EXPECT_EQ(full.totalAmountCollected, 10);
    EXPECT_EQ(full.deliveredCount, 3);
    EXPECT_EQ(full.returnedCount, 1);
    EXPECT_EQ(full.unreceivedCount, 2);
    EXPECT_EQ(full.createdBy, u"Sara"_s);
    // This value comes from the base row, since the JSON above sets no created_at.
    EXPECT_EQ(full.createdAt, QDateTime(QDate(2025, 3, 1), QTime(9, 15, 2), QTimeZone::utc()));
    EXPECT_EQ(full.dispatchedAt, QDateTime(QDate(2025, 3, 1), QTime(10, 0), QTimeZone::utc()));
    EXPECT_FALSE(full.accountingClosedAt) << "a time that does not read is absent";
    EXPECT_FALSE(full.returnsReceivedAt);
    EXPECT_FALSE(full.closedAt);
    // The expected JSON has no id and no times, and the creator stands under created_by, not
    // inside profiles. The output is therefore no complete row to read back.
    EXPECT_THAT(full.toJson(), JsonIs(R"({"courier_id":"c1","hub_id":4,"status":"active","total_amount_expected":12.5,
        "total_amount_collected":10.0,"delivered_count":3,"returned_count":1,"unreceived_count":2,
        "created_by":"Sara"})"));

    // An amount that is no number gives 0, while a count sent as text fails the record, as the
    // next test shows.
    const Runsheet bare = Runsheet::fromJson(runsheetRow(7, R"({"total_amount_expected":"many","hub_id":null})"));
    EXPECT_EQ(bare.totalAmountExpected, 0);
    EXPECT_EQ(bare.totalAmountCollected, 0);
    EXPECT_EQ(bare.deliveredCount, 0);
    EXPECT_FALSE(bare.hubId);
    EXPECT_EQ(bare.status, RunsheetStatus::created);
    // An absent, null or blank creator name must give the same Arabic placeholder, which means
    // system administrator.
    for (const char* profiles : {R"({})", R"({"profiles":null})", R"({"profiles":{"full_name":null}})",
                                 R"({"profiles":{"full_name":"  "}})"}) {
        SCOPED_TRACE(profiles);
        EXPECT_EQ(Runsheet::fromJson(runsheetRow(7, profiles)).createdBy, u"مسؤول النظام"_s);
    }
}

TEST(Runsheet, ARecordOfTheWrongShapeFailsWhole) {
    // An id of 7.0 is refused although it is whole. The rows without a courier or creation time
    // are built by hand, because runsheetRow would fill those fields in.
    const struct {
        const char* name;
        Json row;
    } typeErrors[] = {
        {"an id as text", runsheetRow(7, R"({"id":"7"})")},
        {"a real id", runsheetRow(7, R"({"id":7.0})")},
        {"no courier", Json{{"id", 7}, {"created_at", "2025-03-01T09:15:02Z"}}},
        {"a numeric courier", runsheetRow(7, R"({"courier_id":5})")},
        {"a hub as text", runsheetRow(7, R"({"hub_id":"4"})")},
        {"a count as a digit text", runsheetRow(7, R"({"delivered_count":"3"})")},
        {"profiles as a list", runsheetRow(7, R"({"profiles":["Sara"]})")},
        {"a numeric creator", runsheetRow(7, R"({"profiles":{"full_name":4}})")},
        {"no creation time", Json{{"id", 7}, {"courier_id", "c1"}}},
        {"a numeric creation time", runsheetRow(7, R"({"created_at":20250301})")},
        {"not an object", Json::array({7})},
    };
    for (const auto& c : typeErrors) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Runsheet::fromJson(c.row), TypeError);
    }
    // The value is a text, so its kind is right and only its content fails: hence FormatError and
    // not TypeError. The creation time is required, so it gets none of the leniency shown to the
    // later times.
    EXPECT_THROW(Runsheet::fromJson(runsheetRow(7, R"({"created_at":"yesterday"})")), FormatError);
}

TEST(RunsheetReturnItem, ReadsItsFieldsAndFallsBackOnUnknownWords) {
    // "return" maps to returnShipment, as return itself is a C++ keyword and cannot name an
    // enumerator.
    const RunsheetReturnItem item = RunsheetReturnItem::fromJson(returnItemRow(R"({
        "courier_id": "c1", "item_type": "return", "receive_status": "received",
        "source_shipment_status": "partial_delivered", "received_at": "2025-03-01T12:00:00Z", "notes": "torn",
        "expected_quantity": 2.9, "received_quantity": 1})"));
    EXPECT_EQ(item.id, u"ri1"_s);
    EXPECT_EQ(item.runsheetId, 7);
    EXPECT_EQ(item.courierId, u"c1"_s);
    EXPECT_EQ(item.itemType, RunsheetReturnItemType::returnShipment);
    EXPECT_EQ(item.receiveStatus, RunsheetReturnReceiveStatus::received);
    EXPECT_EQ(item.sourceShipmentStatus, ShipmentStatus::partialDelivered);
    EXPECT_EQ(item.receivedAt, QDateTime(QDate(2025, 3, 1), QTime(12, 0), QTimeZone::utc()));
    EXPECT_EQ(item.notes, u"torn"_s);
    EXPECT_EQ(item.expectedQuantity, 2) << "truncated";
    EXPECT_EQ(item.receivedQuantity, 1);
    EXPECT_FALSE(item.shipment);

    // Unknown words do not fail the item: "RETURN" in capitals gives line, a null receive status
    // gives pending and the source status "gone" gives created.
    const RunsheetReturnItem fallen = RunsheetReturnItem::fromJson(returnItemRow(
        R"({"item_type":"RETURN","receive_status":null,"source_shipment_status":"gone","received_at":"soon"})"));
    EXPECT_EQ(fallen.itemType, RunsheetReturnItemType::line);
    EXPECT_EQ(fallen.receiveStatus, RunsheetReturnReceiveStatus::pending);
    EXPECT_EQ(fallen.sourceShipmentStatus, ShipmentStatus::created);
    EXPECT_FALSE(fallen.receivedAt);
    // pending is the fallback, so any other result proves that these two words are recognised.
    for (const char* state : {R"({"receive_status":"missing"})", R"({"receive_status":"cancelled"})"}) {
        SCOPED_TRACE(state);
        EXPECT_NE(RunsheetReturnItem::fromJson(returnItemRow(state)).receiveStatus,
                  RunsheetReturnReceiveStatus::pending);
    }

    // A nested shipment is read only if it is an object, and the plain text "s1" leaves it absent.
    // An object that lacks required fields throws instead, as the last entry of the list below
    // shows.
    Json nested = returnItemRow();
    nested["shipment"] = shipmentRow(u"s1"_s);
    ASSERT_TRUE(RunsheetReturnItem::fromJson(nested).shipment);
    EXPECT_EQ(RunsheetReturnItem::fromJson(nested).shipment->trackingNumber, u"AWB-s1"_s);
    EXPECT_FALSE(RunsheetReturnItem::fromJson(returnItemRow(R"({"shipment":"s1"})")).shipment);

    for (const char* wrong : {R"({"id":5})", R"({"runsheet_id":"7"})", R"({"merchant_id":null})",
                              R"({"shipment_id":1})", R"({"courier_id":3})", R"({"notes":false})",
                              R"({"expected_quantity":"2"})", R"({"received_quantity":true})",
                              R"({"shipment":{"id":"s1"}})"}) {
        SCOPED_TRACE(wrong);
        EXPECT_THROW(RunsheetReturnItem::fromJson(returnItemRow(wrong)), TypeError);
    }
}

TEST(RunsheetReturnItem, KnowsHowItIsReceivedFromItsSourceStatusAndType) {
    using enum ShipmentStatus;
    // A delivered source makes the item an exchange even without a nested shipment, while
    // outForDelivery needs an exchange shipment. The type decides only for some states: created
    // with "return" is a receipt, created with "line" is not, yet lost is a receipt even as a
    // line. The Arabic labels mean exchange parcel, partial return, return and line, and the
    // exchange label wins over the others.
    const struct {
        ShipmentStatus source;
        const char* type;
        bool exchangeShipment;
        bool exchange;
        bool receipt;
        const char* label;
    } cases[] = {
        {delivered, "line", false, true, true, "طرد الاستبدال"},
        {outForDelivery, "return", true, true, false, "طرد الاستبدال"},
        {partialDelivered, "line", false, false, true, "المرتجع الجزئي"},
        {returned, "line", false, false, true, "المرتجع"},
        {lost, "line", false, false, true, "المرتجع"},
        {rescheduled, "return", false, false, false, "الخط"},
        {outForDelivery, "return", false, false, false, "الخط"},
        {notReceivedFromCourier, "return", false, false, false, "الخط"},
        {created, "return", false, false, true, "المرتجع"},
        {created, "line", false, false, false, "الخط"},
        {inWarehouse, "return", false, false, true, "المرتجع"},
        {pendingPickup, "line", false, false, false, "الخط"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << shipmentStatusDbValue(c.source).toStdString() << " " << c.type
                                          << (c.exchangeShipment ? " exchange" : ""));
        Json row = returnItemRow();
        row["source_shipment_status"] = shipmentStatusDbValue(c.source);
        row["item_type"] = c.type;
        // The spaces around "ptp" check that the request type is trimmed before it is compared.
        if (c.exchangeShipment) row["shipment"] = shipmentRow(u"s1"_s, R"({"request_type":" ptp "})");
        const RunsheetReturnItem item = RunsheetReturnItem::fromJson(row);
        EXPECT_EQ(item.isExchangeReturn(), c.exchange);
        EXPECT_EQ(item.isReturnReceipt(), c.receipt);
        EXPECT_EQ(item.receiptLabel(), QString::fromUtf8(c.label));
        // The sound cue follows the receipt flag alone. The second case is an exchange but no
        // receipt, so it carries the exchange label together with the line cue.
        EXPECT_EQ(item.receiptFeedbackCue(), c.receipt ? u"scan_return_received"_s : u"scan_line_received"_s);
    }
}

TEST(ReturnScanCode, TakesScannedCodesToTheirCanonicalForm) {
    const struct {
        const char* name;
        QString code;
        QString canonical;
    } cases[] = {
        {"asterisks, spaces and Arabic-Indic digits", u"  *ab\u0661\u0662*  "_s, u"AB12"_s},
        {"one pair around spaces", u"* a *"_s, u"A"_s},
        {"two asterisks alone", u"**"_s, u"**"_s},
        {"one asterisk", u"*"_s, u"*"_s},
        {"a zero-width space", u"A\u200Bb"_s, u"AB"_s},
        {"every invisible mark", u"\uFEFFa\u200C\u200D\u200E\u200Fb"_s, u"AB"_s},
        {"Persian digits", u"\u06F1\u06F2\u06F3"_s, u"123"_s},
        {"only one pair comes off", u"**X**"_s, u"*X*"_s},
        {"white space alone", u" \t\n "_s, QString()},
        {"an astral character stays whole", u"a\U0001F600"_s, u"A\U0001F600"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalizeReturnScanCode(c.code), c.canonical);
    }
    const QString lone = u"a"_s + QChar(0xD800) + u"b"_s;
    EXPECT_EQ(normalizeReturnScanCode(lone), u"A"_s + QChar(0xD800) + u"B"_s) << "a lone surrogate passes through";
}

TEST(ReturnScanCode, FindsTheFirstItemByTrackingNumberOrShipmentId) {
    // This item's tracking number equals the shipment id of the item placed before it, apart from
    // case. That sets up the conflict the first case checks.
    Json withShipment = returnItemRow(R"({"id":"ri2","shipment_id":"s2"})");
    withShipment["shipment"] = shipmentRow(u"s2"_s, R"({"tracking_number":"awb-77"})");
    const QList<RunsheetReturnItem> items{
        RunsheetReturnItem::fromJson(returnItemRow(R"({"id":"ri1","shipment_id":"AWB-77"})")),
        RunsheetReturnItem::fromJson(withShipment),
        RunsheetReturnItem::fromJson(returnItemRow(R"({"id":"ri3","shipment_id":"s3"})")),
    };
    // List order decides, not the kind of match: "*awb-77*" becomes "AWB-77" and stops at ri1 by
    // its shipment id, before the tracking number of ri2 is reached. A code of spaces becomes
    // empty and must find nothing.
    const struct {
        const char* name;
        QString code;
        std::optional<QString> found;
    } cases[] = {
        {"an earlier shipment id wins over a later tracking number", u"*awb-77*"_s, u"ri1"_s},
        {"a tracking number in another case", u"AWB-77"_s, u"ri1"_s},
        {"a shipment id without a nested shipment", u" s3 "_s, u"ri3"_s},
        {"a shipment id beside a nested shipment", u"S2"_s, u"ri2"_s},
        {"no match", u"s9"_s, std::nullopt},
        {"an empty code matches nothing", u"  "_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RunsheetReturnItem> item = findRunsheetReturnItemByCode(items, c.code);
        EXPECT_EQ(item ? std::optional(item->id) : std::nullopt, c.found);
    }
    // With ri1 out of the list, the code can match only through the nested tracking number, as the
    // shipment id here is s2. This proves the path that ri1 hides above.
    const QList<RunsheetReturnItem> trackingOnly{items[1]};
    EXPECT_EQ(findRunsheetReturnItemByCode(trackingOnly, u"awb-77"_s)->id, u"ri2"_s);
}

// The Arabic note says that the shipment was added to the courier's sheet with this number. An id
// of 0 is printed like any other and not treated as missing.
TEST(RunsheetTexts, TheAppendNoteNamesTheRunsheet) {
    EXPECT_EQ(runsheetAppendNote(12), u"تمت إضافة الشحنة إلى شيت المندوب #12"_s);
    EXPECT_EQ(runsheetAppendNote(0), u"تمت إضافة الشحنة إلى شيت المندوب #0"_s);
}

}  // namespace
