/*
 * Checks how the shipment, transfer, warehouse and runsheet records of a branch are read from
 * backend JSON, and how a few of them answer questions or write themselves back. Rows are built in
 * memory and passed to the fromJson functions, mostly with a fixed time that stands in for a
 * missing creation time. Many cases sit in tables whose names are put into the failure trace.
 * Together they pin down which odd values are tolerated with a fallback and which reject the row
 * with a TypeError, a line that differs from record to record.
 */
#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_runsheet_models.h"
#include "features/branches/data/models/branch_shipment_models.h"
#include "features/branches/data/models/branch_warehouse_models.h"

#include "core/utils/type_error.h"
#include "support/json_assertions.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// A fixed moment passed as the current time, so the fallback for a missing or unreadable
// created_at can be compared exactly.
const QDateTime recordsNow = QDateTime::fromString(u"2026-05-01T12:00:00Z"_s, Qt::ISODate);

// The row comes in by value, so the shared base stays unchanged between cases. Keys are replaced
// at the top level only: an extra "courier" object takes the place of the whole old one.
Json rowWith(Json row, const char* extra) {
    // The parsed object needs a name because items() only refers to it; before C++23 a temporary
    // in the loop header would be destroyed while the loop still reads it.
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

}  // namespace

TEST(BranchShipmentItemTest, ReadsCityAmountAndCourierAsTheBackendSendsThem) {
    // Only the id is given, so whatever a case leaves out must come from the record's own
    // defaults.
    const Json base{{"id", "s1"}};
    const struct {
        const char* name;
        const char* extra;
        QString city;
        double amount;
        std::optional<QString> courier;
    } cases[] = {
        {"an empty customer city is kept", R"({"customer_city":"","city":"Giza"})", u""_s, 0, std::nullopt},
        {"a null customer city falls back", R"({"customer_city":null,"city":"Giza"})", u"Giza"_s, 0, std::nullopt},
        {"an amount as text with blanks", R"({"amount_to_collect":" 12.5 "})", u""_s, 12.5, std::nullopt},
        {"an amount text that is no number", R"({"amount_to_collect":"abc"})", u""_s, 0, std::nullopt},
        {"the profile's null name gives way to the courier's name",
         R"({"courier":{"name":"Ali","profile":{"full_name":null}}})", u""_s, 0, u"Ali"_s},
        {"the profile's name first",
         R"({"courier":{"name":"Ali","full_name":"X","profile":{"full_name":"Ali Hassan"}}})", u""_s, 0,
         u"Ali Hassan"_s},
        {"a courier that is no object has no name", R"({"courier":"Ali"})", u""_s, 0, std::nullopt},
    };
    // A null key counts as absent and an empty text as present: city "" beats "Giza", while null
    // lets "Giza" through. An amount is read from text after trimming, so " 12.5 " gives 12.5 and
    // "abc" gives 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BranchShipmentItem item = BranchShipmentItem::fromJson(rowWith(base, c.extra), recordsNow);
        EXPECT_EQ(item.city, c.city);
        EXPECT_EQ(item.amountToCollect, c.amount);
        // The name in the courier's profile wins over the courier's own names, so "Ali Hassan" is
        // taken before "Ali" and "X". A courier sent as plain text gives no name and no error.
        EXPECT_EQ(item.courierName, c.courier);
        // No case sends created_at or status, so both fall back: to the time passed in and to the
        // created state.
        EXPECT_EQ(item.createdAt, recordsNow);
        EXPECT_EQ(item.status, ShipmentStatus::created);
    }
    // The opposite of the cases above: with status, courier and time all sent, none of the
    // fallbacks may step in.
    const BranchShipmentItem full = BranchShipmentItem::fromJson(
        rowWith(base,
             R"({"status":"in_warehouse","courier_id":"c1","created_at":"2026-04-02T08:00:00Z","current_hub_id":3})"),
        recordsNow);
    EXPECT_EQ(full.status, ShipmentStatus::inWarehouse);
    EXPECT_TRUE(full.hasCourier());
    EXPECT_EQ(full.createdAt, QDateTime::fromString(u"2026-04-02T08:00:00Z"_s, Qt::ISODate));
}

TEST(BranchRecordsTest, AValueOfTheWrongKindRejectsTheRow) {
    const struct {
        const char* name;
        // The read is wrapped in a function so that it runs inside EXPECT_THROW; called while the
        // table is built, the first exception would end the test.
        std::function<void()> read;
    } cases[] = {
        {"a shipment without id", [] { BranchShipmentItem::fromJson(Json::object()); }},
        {"a numeric shipment id",
         [] {
             BranchShipmentItem::fromJson({{"id", 4}});
         }},
        {"a hub id as text",
         [] {
             BranchShipmentItem::fromJson({{"id", "s"}, {"current_hub_id", "3"}});
         }},
        {"an address that is a number",
         [] {
             BranchShipmentItem::fromJson({{"id", "s"}, {"customer_address", 1}});
         }},
        {"a target type that is an object",
         [] {
             BranchShipmentItem::fromJson({{"id", "s"}, {"dispatch_target_type", Json::object()}});
         }},
        {"an amount that is a list",
         [] {
             // Text is accepted as a shipment amount, even when it is no number, but a list is
             // not.
             BranchShipmentItem::fromJson({{"id", "s"}, {"amount_to_collect", Json::array()}});
         }},
        {"a status that is a number",
         [] {
             BranchShipmentItem::fromJson({{"id", "s"}, {"status", 3}});
         }},
        {"a manifest count as text",
         [] {
             BranchTransferManifest::fromJson({{"id", "m"}, {"total_shipments", "3"}});
         }},
        {"a manifest target hub as text",
         [] {
             BranchTransferManifest::fromJson({{"id", "m"}, {"target", {{"hub_id", "3"}}}});
         }},
        {"an item amount as text",
         [] {
             // Stricter than the shipment row: the same " 12.5 " that reads as 12.5 there is
             // refused in a transfer item.
             BranchTransferItem::fromJson({{"id", "i"},
                                           {"manifest_id", "m"},
                                           {"shipment_id", "s"},
                                           {"shipment", {{"amount_to_collect", " 12.5 "}}}});
         }},
        {"an item without its manifest id",
         [] {
             BranchTransferItem::fromJson({{"id", "i"}, {"shipment_id", "s"}});
         }},
        {"a reconciliation count as text",
         [] {
             ManifestReconciliationResult::fromJson({{"received_count", "1"}});
         }},
        {"a warehouse row with a numeric id",
         [] {
             BranchWarehouseShipmentItem::fromJson({{"id", 7}});
         }},
        {"a warehouse row with a text runsheet id",
         [] {
             // A real such as 12.7 is cut to a whole runsheet id in the warehouse test below, but
             // digits sent as text are refused.
             BranchWarehouseShipmentItem::fromJson({{"id", "s"}, {"runsheet_id", "9"}});
         }},
        {"a runsheet id as text",
         [] {
             BranchRunsheetItem::fromJson({{"id", "9"}});
         }},
        {"a runsheet count as a real",
         [] {
             // Counts must be whole numbers here; 2.5 is refused rather than cut to 2.
             BranchRunsheetItem::fromJson({{"id", 9}, {"delivered_count", 2.5}});
         }},
        {"a runsheet courier as text",
         [] {
             // A runsheet needs its courier to be an object, whereas a shipment row with the same
             // "Ali" merely has no courier name.
             BranchRunsheetItem::fromJson({{"id", 9}, {"courier", "Ali"}});
         }},
        {"a runsheet phone as a number",
         [] {
             BranchRunsheetItem::fromJson({{"id", 9}, {"courier_phone", 10}});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind of exception matters too: any other type fails the case.
        EXPECT_THROW(c.read(), TypeError);
    }
}

TEST(BranchTransferManifestTest, ReadsNamesTimesAndStates) {
    // The flat origin_hub_name is present though empty, so it wins over the nested " Giza ". The
    // unreadable received_at becomes no time at all, while the missing created_at takes the time
    // passed in.
    const BranchTransferManifest kept = BranchTransferManifest::fromJson(
        {{"id", "m1"}, {"origin_hub_name", ""}, {"origin_hub", {{"name", " Giza "}}}, {"received_at", "soon"}}, recordsNow);
    EXPECT_EQ(kept.originHubName, u""_s);
    EXPECT_EQ(kept.receivedAt, std::nullopt);
    EXPECT_EQ(kept.createdAt, recordsNow);
    EXPECT_EQ(kept.targetType, u"branch"_s);
    EXPECT_EQ(kept.status, u"created"_s);

    // Without the flat name the nested one is used and trimmed to "Giza". A real hub id is cut,
    // 7.9 to 7, and an unreadable created_at falls back just like a missing one.
    const BranchTransferManifest read =
        BranchTransferManifest::fromJson({{"id", "m2"},
                                          {"origin_hub", {{"name", " Giza "}}},
                                          {"target", {{"hub_id", 7.9}, {"name", "Nasr"}}},
                                          {"total_shipments", 4},
                                          {"created_at", "not a time"},
                                          {"status", "in_transit"},
                                          {"total_sent", 4}},
                                         recordsNow);
    EXPECT_EQ(read.originHubName, u"Giza"_s);
    EXPECT_EQ(read.targetHubId, 7);
    EXPECT_EQ(read.targetName, u"Nasr"_s);
    EXPECT_EQ(read.targetCity, std::nullopt);
    EXPECT_EQ(read.createdAt, recordsNow);

    // The arguments go in the order received, missing, damaged; three different numbers make a
    // swap show up.
    const BranchTransferManifest counted = read.withCounts(3, 1, 0);
    EXPECT_EQ(counted.receivedCount, 3);
    EXPECT_EQ(counted.missingCount, 1);
    EXPECT_EQ(counted.damagedCount, 0);

    const struct {
        const char* status;
        bool open;
        bool received;
    } states[] = {
        {"created", true, false}, {"in_transit", true, false}, {"received", false, true}, {"cancelled", false, false}};
    // Open and received are not opposites: a cancelled manifest is neither, so code must not
    // derive one from the other.
    for (const auto& s : states) {
        SCOPED_TRACE(s.status);
        const BranchTransferManifest m = BranchTransferManifest::fromJson({{"id", "m"}, {"status", s.status}});
        EXPECT_EQ(m.isOpen(), s.open);
        EXPECT_EQ(m.isReceived(), s.received);
    }
}

TEST(BranchTransferItemTest, ReadsItsShipmentAndShowsItsStatusInArabic) {
    const Json row{{"id", "i1"},
                   {"manifest_id", "m1"},
                   {"shipment_id", "s1"},
                   {"status", "missing"},
                   {"scanned_out_at", "2026-04-01T08:00:00Z"},
                   {"shipment", {{"tracking_number", "AWB1"}, {"city", "Giza"}, {"amount_to_collect", 150}}}};
    const BranchTransferItem item = BranchTransferItem::fromJson(row);
    // The third value is the empty text because the row sends no such field; the whole record is
    // compared, so a value landing in the wrong field fails.
    EXPECT_EQ(item, (BranchTransferItem{u"s1"_s, u"AWB1"_s, u""_s, u"Giza"_s, 150, u"missing"_s}));
    EXPECT_EQ(item.statusArabic(), u"مفقود"_s);
    // A shipment that is no object leaves the defaults in place instead of throwing, so only the
    // shipment id differs from a fresh record.
    EXPECT_EQ(BranchTransferItem::fromJson({{"id", "i"}, {"manifest_id", "m"}, {"shipment_id", "s"}, {"shipment", 4}}),
              (BranchTransferItem{.shipmentId = u"s"_s}));
    // A status without a translation is shown as it was sent, so a new backend status stays
    // visible.
    EXPECT_EQ((BranchTransferItem{.status = u"lost_in_space"_s}).statusArabic(), u"lost_in_space"_s);
}

TEST(ManifestItemReconciliationTest, WritesANoteOnlyWhenOneWasTyped) {
    // The note is trimmed first; three blanks leave nothing, and then the key is left out rather
    // than sent empty.
    EXPECT_THAT(ManifestItemReconciliation({u"s1"_s, u"missing"_s, u"   "_s}).toJson(),
                JsonIs(R"({"shipment_id":"s1","outcome":"missing"})"));
    EXPECT_THAT(ManifestItemReconciliation({u"s1"_s, u"damaged"_s, u"  wet  "_s}).toJson(),
                JsonIs(R"({"shipment_id":"s1","outcome":"damaged","note":"wet"})"));
}

TEST(BranchPageResultTest, ANextPageExistsOnlyBelowTheLastPage) {
    const struct {
        qint64 total;
        qint64 page;
        bool next;
    } cases[] = {{40, 2, false}, {41, 2, true}, {0, 1, false}, {21, 1, true}, {20, 1, false}};
    // With the default page size of 20, 40 rows fill exactly two pages and page 2 is the last,
    // while a 41st row opens a third. No rows means no next page.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ((BranchPageResult<int>{.total = c.total, .page = c.page}).hasNextPage(), c.next);
    }
}

TEST(BranchWarehouseShipmentItemTest, ReadsTheMerchantAndCourierNamesFromTheirSources) {
    const BranchWarehouseShipmentItem item = BranchWarehouseShipmentItem::fromJson(
        {{"id", "s1"},
         {"city", "Giza"},
         {"runsheet_id", 12.7},
         {"amount_to_collect", "1,500"},
         {"merchant", {{"name", "Shop"}, {"profile", {{"store_name", "Nile Store"}}}}},
         {"courier", {{"full_name", "Ali"}}}},
        recordsNow);
    EXPECT_EQ(item.city, u"Giza"_s);
    // A real runsheet id loses its fraction: 12.7 becomes 12.
    EXPECT_EQ(item.runsheetId, 12);
    // Merchant and store names are kept apart: the first comes from the merchant itself, the
    // second from its nested profile, and neither replaces the other.
    EXPECT_EQ(item.merchantName, u"Shop"_s);
    EXPECT_EQ(item.storeName, u"Nile Store"_s);
    EXPECT_EQ(item.courierName, u"Ali"_s);
    EXPECT_EQ(item.createdAt, recordsNow);
}

TEST(BranchRunsheetItemTest, ReadsCountsCourierAndStatus) {
    const struct {
        const char* name;
        Json row;
        std::optional<qint64> override;
        qint64 shipments;
        bool active;
        QString courier;
        RunsheetStatus status;
    } cases[] = {
        {"counts summed without a shipment count",
         {{"id", 1}, {"delivered_count", 5}, {"returned_count", 3}, {"unreceived_count", 2}},
         std::nullopt,
         10,
         true,
         u"مندوب غير محدد"_s,
         RunsheetStatus::created},
        {"the caller's count first",
         {{"id", 1}, {"shipment_count", 4}},
         9,
         9,
         true,
         u"مندوب غير محدد"_s,
         RunsheetStatus::created},
        {"a disabled courier is not active though its flag says so",
         {{"id", 1},
          {"courier", {{"full_name", "Ali"}, {"is_active", true}, {"disabled_at", "2026-01-01"}}},
          {"status", "returns_receiving"}},
         std::nullopt,
         0,
         false,
         u"Ali"_s,
         RunsheetStatus::returnsReceiving},
        {"an inactive courier, the flat name",
         {{"id", 1}, {"courier", {{"is_active", false}}}, {"courier_name", "Omar"}, {"status", "pending"}},
         std::nullopt,
         0,
         false,
         u"Omar"_s,
         RunsheetStatus::created},
    };
    // The shipment count comes from the caller first, so 9 beats the row's 4; without either,
    // delivered, returned and unreceived are added, 5 + 3 + 2 = 10. A disabled_at date outweighs
    // is_active true, and a courier without a name of its own takes the flat courier_name. The
    // status "pending" reads as created.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BranchRunsheetItem item = BranchRunsheetItem::fromJson(c.row, c.override, recordsNow);
        EXPECT_EQ(item.shipmentCount, c.shipments);
        EXPECT_EQ(item.isCourierActive, c.active);
        EXPECT_EQ(item.courierName, c.courier);
        EXPECT_EQ(item.status, c.status);
        EXPECT_EQ(item.createdAt, recordsNow);
    }
    const BranchRunsheetItem named = BranchRunsheetItem::fromJson({{"id", 2},
                                                                   {"profiles", {{"full_name", "Mona"}}},
                                                                   {"created_by", "u1"},
                                                                   {"courier_phone", "010"},
                                                                   {"created_at", "2026-04-01T08:00:00"}});
    EXPECT_EQ(named.createdByName, u"Mona"_s);
    EXPECT_EQ(named.courierPhone, u"010"_s);
    // The text carries no zone, so it is read as local time; the expected value is built in local
    // time as well.
    EXPECT_EQ(named.createdAt, QDateTime(QDate(2026, 4, 1), QTime(8, 0)));
}

TEST(BranchRunsheetSummaryTest, CountsTheStagesOfTheRowsAndTakesANumericTotal) {
    Json rows = Json::array();
    // The five statuses take turns, which gives each of them 100 of the 500 rows.
    for (int i = 0; i < 500; ++i)
        rows.push_back(Json{{"status", i % 5 == 0   ? "created"
                                       : i % 5 == 1 ? "active"
                                       : i % 5 == 2 ? "accounting_review"
                                       : i % 5 == 3 ? "closed"
                                                    : "pending"}});
    // The total is the 600 from meta, not the 500 rows in the answer. The stages count only the
    // rows sent, and no two of the five statuses are added together, or one counter would hold
    // 200.
    const BranchRunsheetSummary many = BranchRunsheetSummary::fromAnswer({{"data", rows}, {"meta", {{"total", 600}}}});
    EXPECT_EQ(many, (BranchRunsheetSummary{600, 100, 100, 100, 100}));

    // A total sent as text is not used, so the rows are counted instead: of four entries the bare
    // 3 is skipped, leaving three objects. A numeric or missing status still counts towards the
    // total but towards no stage, and nothing throws.
    const BranchRunsheetSummary few = BranchRunsheetSummary::fromAnswer(
        Json::parse(R"({"data":[{"status":"returns_receiving"},3,{"status":7},{}],"meta":{"total":"9"}})"));
    EXPECT_EQ(few, (BranchRunsheetSummary{.total = 3, .returnsReceiving = 1}));
    // Data that is an object instead of a list gives no rows, yet the numeric total is still
    // taken.
    EXPECT_EQ(BranchRunsheetSummary::fromAnswer(Json::parse(R"({"data":{},"meta":{"total":4}})")),
              (BranchRunsheetSummary{.total = 4}));
}
