/*
 * Checks how the merchant portal's records are read from JSON: the shipment summary, the payout
 * summary, a return row and a page of such rows. Each reader first decides whether the answer
 * counts as found, and falls back to a default record if it does not. Most fields of a found
 * record are then read tolerantly, with text accepted for numbers and zero or nothing for what
 * cannot be read. Piece counts are the exception: a value of the wrong type raises TypeError,
 * which also fails the page that holds the row.
 */
#include "core/utils/type_error.h"
#include "features/dashboard/data/models/merchant_portal_home_data.h"
#include "features/dashboard/data/models/merchant_return_row.h"
#include "features/dashboard/data/models/merchant_returns_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

using namespace tarvo;

namespace {

Json parsed(const char* text) { return Json::parse(text); }

// A found payout summary with one member set to `value` (raw JSON).
MerchantPayoutSummary payoutWith(const char* key, const char* value) {
    // Without found set to true the reader would return a default record, and the member under
    // test would never be read.
    Json answer = parsed(R"({"found":true})");
    answer[key] = parsed(value);
    return MerchantPayoutSummary::fromJsonSafe(answer);
}

MerchantReturnRow rowWith(const char* key, const char* value) {
    // The id alone makes the row found, since there is no found key here; without it the member
    // under test would be dropped.
    Json answer = parsed(R"({"return_id":"R1"})");
    answer[key] = parsed(value);
    return MerchantReturnRow::fromJsonSafe(answer);
}

}  // namespace

// The flag must be the JSON boolean true; neither the text "true" nor the number 1 will do. One
// answer feeds both readers, as they share this rule.
TEST(MerchantPortalRecords, OnlyAnExplicitFoundTrueMakesASummaryFound) {
    const struct {
        const char* name;
        const char* answer;
        bool found;
    } cases[] = {
        {"found true", R"({"found":true,"total_shipments":3})", true},
        {"no found key", R"({"total_shipments":3})", false},
        {"found as text", R"({"found":"true","total_shipments":3})", false},
        {"found as 1", R"({"found":1,"total_shipments":3})", false},
        {"found null", R"({"found":null,"total_shipments":3})", false},
        {"found false", R"({"found":false,"total_shipments":3})", false},
        {"a list", R"([{"found":true}])", false},
        {"null", "null", false},
        {"a text", R"("found")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MerchantPortalSummary summary = MerchantPortalSummary::fromJsonSafe(parsed(c.answer));
        const MerchantPayoutSummary payout = MerchantPayoutSummary::fromJsonSafe(parsed(c.answer));
        EXPECT_EQ(summary.found, c.found);
        EXPECT_EQ(payout.found, c.found);
        if (!c.found) {
            // Comparing with a default record shows that nothing leaks through: the
            // total_shipments of 3 is dropped along with the flag.
            EXPECT_EQ(summary, MerchantPortalSummary{});
            EXPECT_EQ(payout, MerchantPayoutSummary{});
        }
    }
}

TEST(MerchantPortalRecords, ASummaryReadsEveryCountTolerantly) {
    const MerchantPortalSummary summary = MerchantPortalSummary::fromJsonSafe(parsed(R"({
        "found":true,"merchant_id":12,"total_shipments":"3.6","awaiting_pickup":3.6,"in_warehouse":"x",
        "in_delivery":" 7 ","needs_attention":null,"returns_pending":-2.9,"returned_to_merchant":"٤"})"));
    EXPECT_TRUE(summary.found);
    EXPECT_EQ(summary.merchantId, u"12"_s);
    EXPECT_EQ(summary.totalShipments, 4);  // a decimal text rounds
    EXPECT_EQ(summary.awaitingPickup, 3);  // a decimal number truncates
    EXPECT_EQ(summary.inWarehouse, 0);
    EXPECT_EQ(summary.inDelivery, 7);
    EXPECT_EQ(summary.needsAttention, 0);
    EXPECT_EQ(summary.returnsPending, -2);
    EXPECT_EQ(summary.returnedToMerchant, 4);
}

// The last paid amount keeps two cases apart: null or a missing key gives no amount, while an
// unreadable word gives an amount of 0. Other amounts have no empty state and read as 0. The text
// "1e999" is beyond the range of a double and must come out as 0, not as infinity.
TEST(MerchantPortalRecords, PayoutAmountsDatesAndTheLastPaidAmountReadAsTheyMay) {
    const struct {
        const char* name;
        const char* key;
        const char* value;
        std::function<void(const MerchantPayoutSummary&)> check;
    } cases[] = {
        {"an amount as padded text", "open_balance", R"("  12.50 ")",
         [](const auto& p) { EXPECT_EQ(p.openBalance, 12.5); }},
        {"an amount as a word", "open_balance", R"("abc")", [](const auto& p) { EXPECT_EQ(p.openBalance, 0); }},
        {"an amount that overflows", "merchant_owes", R"("1e999")",
         [](const auto& p) { EXPECT_EQ(p.merchantOwes, 0); }},
        {"a count as decimal text", "awaiting_payout_count", R"("3.6")",
         [](const auto& p) { EXPECT_EQ(p.awaitingPayoutCount, 4); }},
        {"a count as a decimal", "released_unpaid_count", "3.6",
         [](const auto& p) { EXPECT_EQ(p.releasedUnpaidCount, 3); }},
        {"a count as a word", "released_unpaid_count", R"("x")",
         [](const auto& p) { EXPECT_EQ(p.releasedUnpaidCount, 0); }},
        {"last paid amount null", "last_paid_amount", "null",
         [](const auto& p) { EXPECT_EQ(p.lastPaidAmount, std::nullopt); }},
        {"last paid amount a word", "last_paid_amount", R"("abc")",
         [](const auto& p) { EXPECT_EQ(p.lastPaidAmount, 0.0); }},
        {"last paid amount a number", "last_paid_amount", "250.5",
         [](const auto& p) { EXPECT_EQ(p.lastPaidAmount, 250.5); }},
        {"a date", "last_paid_at", R"("2025-03-01T10:00:00Z")",
         [](const auto& p) {
             // A fatal assertion returns from this lambda only, which is enough to keep the next
             // line from dereferencing an empty optional while the loop goes on to the other
             // cases.
             ASSERT_TRUE(p.lastPaidAt);
             EXPECT_EQ(*p.lastPaidAt, QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC));
         }},
        {"a date that is a word", "last_paid_at", R"("yesterday")",
         [](const auto& p) { EXPECT_EQ(p.lastPaidAt, std::nullopt); }},
        {"a state as a number", "state", "5", [](const auto& p) { EXPECT_EQ(p.state, u"5"_s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(payoutWith(c.key, c.value));
    }
    const MerchantPayoutSummary bare = MerchantPayoutSummary::fromJsonSafe(parsed(R"({"found":true})"));
    EXPECT_TRUE(bare.found);
    EXPECT_EQ(bare.lastPaidAmount, std::nullopt);  // a missing key is none too
    EXPECT_EQ(bare.state, u""_s);
}

// A boolean found flag decides first: false hides a row even with an id, and true keeps one
// without. When the key is absent, a non-empty id decides, and a numeric id counts as one.
TEST(MerchantPortalRecords, AReturnRowIsFoundByItsFlagOrItsId) {
    const struct {
        const char* name;
        const char* answer;
        bool found;
    } cases[] = {
        {"found false with an id", R"({"found":false,"return_id":"R1"})", false},
        {"no found and no id", R"({"tracking_number":"A1"})", false},
        {"no found and an empty id", R"({"return_id":""})", false},
        {"no found with an id", R"({"return_id":"R2"})", true},
        {"a numeric id", R"({"return_id":7})", true},
        {"found true without an id", R"({"found":true})", true},
        {"found as text without an id", R"({"found":"true"})", false},
        {"a list", R"([{"return_id":"R1"}])", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MerchantReturnRow row = MerchantReturnRow::fromJsonSafe(parsed(c.answer));
        EXPECT_EQ(row.found, c.found);
        if (!c.found) EXPECT_EQ(row, MerchantReturnRow{});
    }
}

// The flags accept nothing but a JSON boolean, so the text "true" and the number 1 both read as
// false. The fee is tolerant and takes padded text.
TEST(MerchantPortalRecords, AReturnRowReadsItsSheetAndFlagsStrictlyAsBooleans) {
    const MerchantReturnRow row = MerchantReturnRow::fromJsonSafe(parsed(R"({
        "return_id":"R1","shipment_id":55,"tracking_number":"AWB1","return_shipping_fee":" 30.5 ",
        "sheet_id":"S/1","sheet_number":"RS-9","sheet_status":"handed_to_merchant",
        "sheet_tracking_numbers":["A1",5,null,"B2"],"sheet_review_complete":true,"is_partial_return":"true",
        "received_at":"2025-03-01T10:00:00Z","created_at":"not a date","sheet_confirmed_at":null})"));
    EXPECT_TRUE(row.found);
    EXPECT_EQ(row.shipmentId, u"55"_s);
    EXPECT_EQ(row.returnShippingFee, 30.5);
    // Entries that are not text are left out, so the 5 and the null vanish and the order of the
    // rest is kept.
    EXPECT_EQ(row.sheetTrackingNumbers, (QStringList{u"A1"_s, u"B2"_s}));
    EXPECT_TRUE(row.sheetReviewComplete);
    EXPECT_FALSE(row.isPartialReturn);
    EXPECT_TRUE(row.receivedAt);
    EXPECT_EQ(row.createdAt, std::nullopt);
    EXPECT_EQ(row.sheetConfirmedAt, std::nullopt);
    // A lone text is not wrapped into a list of one; anything but a list gives an empty list.
    EXPECT_EQ(rowWith("sheet_tracking_numbers", R"("A1")").sheetTrackingNumbers, QStringList{});
    EXPECT_FALSE(rowWith("sheet_review_complete", "1").sheetReviewComplete);
}

// Decimals are cut toward zero (4.9 to 4, -1.5 to -1), and null means unknown, which is kept apart
// from zero. Text raises TypeError here, unlike the tolerant counts of the summaries.
TEST(MerchantPortalRecords, PieceCountsAreNumbersOrNothingAndATextFailsTheRead) {
    const struct {
        const char* value;
        std::optional<qint64> pieces;
        bool fails;
    } cases[] = {
        {"4.9", 4, false}, {"-1.5", -1, false}, {"7", 7, false}, {"null", std::nullopt, false},
        {R"("4")", std::nullopt, true}, {"true", std::nullopt, true}, {"[4]", std::nullopt, true},
    };
    // All four keys share one rule, so each is run against all seven values.
    for (const char* key : {"expected_quantity", "received_quantity", "original_item_count", "delivered_item_count"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(key) + " " + c.value);
            if (c.fails) {
                EXPECT_THROW(rowWith(key, c.value), TypeError);
                continue;
            }
            const MerchantReturnRow row = rowWith(key, c.value);
            // Picks the field that belongs to the key; string_view makes the comparison one of
            // characters, not of pointers. The last branch takes any remaining key, so a key added
            // to the loop needs its own branch here.
            const std::optional<qint64> read = std::string_view(key) == "expected_quantity"   ? row.expectedQuantity
                                               : std::string_view(key) == "received_quantity" ? row.receivedQuantity
                                               : std::string_view(key) == "original_item_count"
                                                   ? row.originalItemCount
                                                   : row.deliveredItemCount;
            EXPECT_EQ(read, c.pieces);
        }
    }
    // A missing key reads as unknown, just as null does.
    EXPECT_EQ(MerchantReturnRow::fromJsonSafe(parsed(R"({"return_id":"R1"})")).receivedQuantity, std::nullopt);
}

TEST(MerchantPortalRecords, APageKeepsOnlyFoundRowsAndAPieceCountAsTextFailsIt) {
    // The first row is dropped for its explicit false, the second for its empty id and the last
    // because it is no object.
    const MerchantReturnsPage mixed = MerchantReturnsPage::fromJsonSafe(parsed(R"({
        "rows":[{"found":false,"return_id":"R1"},{"return_id":""},{"return_id":"R2"},5],
        "total":"45","limit":20,"offset":40,"has_more":"true"})"));
    ASSERT_EQ(mixed.rows.size(), 1);
    EXPECT_EQ(mixed.rows[0].returnId, u"R2"_s);
    // The total is the one in the answer, read from text, and is not lowered to the number of rows
    // kept.
    EXPECT_EQ(mixed.total, 45);
    EXPECT_EQ(mixed.offset, 40);
    EXPECT_FALSE(mixed.hasMore);

    const struct {
        const char* name;
        const char* answer;
        // The limit shows which path was taken: an answer that is no object gives the default page
        // with 20, while an object without the key reads it as 0.
        qint64 limit;
        bool hasMore;
    } shapes[] = {
        {"not an object", "[]", 20, false},
        {"null", "null", 20, false},
        {"an empty object", "{}", 0, false},
        {"rows that are no list", R"({"rows":{"return_id":"R1"},"has_more":true})", 0, true},
    };
    for (const auto& c : shapes) {
        SCOPED_TRACE(c.name);
        const MerchantReturnsPage page = MerchantReturnsPage::fromJsonSafe(parsed(c.answer));
        EXPECT_TRUE(page.rows.isEmpty());
        EXPECT_EQ(page.limit, c.limit);
        EXPECT_EQ(page.hasMore, c.hasMore);
    }
    // A row with an unreadable piece count is not skipped like a row that is not found; its error
    // ends the read of the whole page.
    EXPECT_THROW(MerchantReturnsPage::fromJsonSafe(parsed(R"({"rows":[{"return_id":"R1","received_quantity":"4"}]})")),
                 TypeError);
}
