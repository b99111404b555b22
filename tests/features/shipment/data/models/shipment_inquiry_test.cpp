/*
 * Tests how a typed phone number or sum of money narrows shipment inquiries. Phone cases go
 * straight to inquiryPhoneMatches, then keepInquiryPhoneMatches applies the same kind of
 * comparison to a whole page. Cash bounds are tested apart, as typed text that becomes either a
 * number or no bound.
 */
#include "features/shipment/data/models/shipment_inquiry.h"

#include <gtest/gtest.h>

using namespace tarvo;

// Local 0, +20 and 0020 openings count as one number, so 00201001234567 matches 01001234567. Part
// of a number is enough, but a typed text without digits matches nothing rather than everything.
TEST(ShipmentInquiryPhone, MatchesTheSameNumberWhateverItsWriting) {
    const struct {
        const char* stored;
        const char* typed;
        bool matches;
    } cases[] = {
        {"01001234567", "+20 100 123 4567", true},       // international typed, local stored
        {"+201001234567", "01001234567", true},          // and the other way round
        {"0100 123 4567", "٠١٠٠١٢٣٤٥٦٧", true},           // Arabic-Indic digits typed
        {"۰۱۰۰۱۲۳۴۵۶۷", "0100-123", true},                 // Persian digits stored, a part typed
        {"+20 100 123 4567", "123 4567", true},
        {"00201001234567", "01001234567", true},
        {"01001234567", "01112345678", false},
        {"", "0100", false},
        {"01001234567", "phone", false},                 // no digits typed: no number to look for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typed);
        EXPECT_EQ(inquiryPhoneMatches(QString::fromUtf8(c.stored), QString::fromUtf8(c.typed)), c.matches);
    }
}

// The middle row has another number and is dropped, so the third row moves to index 1. Total,
// hasMore and nextCursor must stay as they came, or paging would stop matching the server's list.
TEST(ShipmentInquiryPhone, NarrowsTheRowsButKeepsTheServersCounts) {
    ShipmentPage page;
    for (const QString& phone : {u"+20 100 123 4567"_s, u"01112345678"_s, u"0100-123-4567"_s}) {
        Shipment row;
        row.customerPhone = phone;
        page.rows << row;
    }
    page.total = 40;
    page.hasMore = true;
    page.nextCursor = ShipmentPageCursor::forPage(2);
    const ShipmentPage kept = keepInquiryPhoneMatches(page, u"٠١٠٠١٢٣٤٥٦٧"_s);
    ASSERT_EQ(kept.rows.size(), 2);
    EXPECT_EQ(kept.rows[1].customerPhone, u"0100-123-4567"_s);
    EXPECT_EQ(kept.total, 40);
    EXPECT_TRUE(kept.hasMore);
    EXPECT_EQ(kept.nextCursor, page.nextCursor);
}

// A comma is read by what follows it: "1,5" gives 1.5 but "1,500" gives 1500. Signs, exponents and
// words such as inf give no bound, even where a general number parser would accept them.
TEST(ShipmentInquiryCod, OnlyATypedSumOfMoneyIsABound) {
    const struct {
        const char* typed;
        std::optional<double> bound;
    } cases[] = {
        {" 250 ", 250},        {"١٥٠", 150},
        {"12.5", 12.5},        {"1,5", 1.5},
        {"1,500", 1500},       {"-500", std::nullopt},
        {"1e9", std::nullopt}, {"inf", std::nullopt},
        {"nan", std::nullopt}, {"1e999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(inquiryCodBound(QString::fromUtf8(c.typed)), c.bound);
    }
}
