/*
 * Checks the texts of the fulfillment pages: how amounts, ids and dates are written, and that
 * wording follows the interface language at the moment a text is made. The texts come from free
 * functions that read the current language, so the tests set it through ScopedLanguage around each
 * call.
 */
#include "features/fulfillment/presentation/fulfillment_texts.h"

#include "core/utils/iso_date_time.h"
#include "support/scoped_language.h"
#include "support/scoped_time_zone.h"

#include <gtest/gtest.h>

using namespace tarvo;

// Whole numbers gain ".0", large ones get no separators, and 0.1 + 0.2 keeps the 17 digits needed
// to read the same double back.
TEST(FulfillmentTexts, AmountsAreShortestExactRealsWithAPointAndNoGrouping) {
    const struct {
        double amount;
        QString text;
    } cases[] = {{150, u"150.0"_s}, {12.5, u"12.5"_s}, {0, u"0.0"_s}, {0.1 + 0.2, u"0.30000000000000004"_s},
                 {1250000, u"1250000.0"_s}, {-3.25, u"-3.25"_s}};
    for (const auto& c : cases) EXPECT_EQ(fulfillmentAmountText(c.amount), c.text) << c.amount;
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(fulfillmentOrderSubtitle(u"Giza"_s, 150, u"EGP"_s), u"City: Giza | COD: 150.0 EGP"_s);
    EXPECT_EQ(fulfillmentPriceText(75.5, u"EGP"_s), u"75.5 EGP"_s);
}

TEST(FulfillmentTexts, EachDataTextFollowsTheInterfaceLanguage) {
    const struct {
        QString text;
        QString ar;
        QString en;
    } cases[] = {
        {u"request"_s, u"طلب #AB1"_s, u"Request #AB1"_s},
        {u"bin"_s, u"إجمالي 5 • محجوز 2 • متاح 3"_s, u"Total 5 • Reserved 2 • Available 3"_s},
        {u"item"_s, u"\u2068عطر\u2069 (الكمية: 2)"_s, u"\u2068عطر\u2069 (Qty: 2)"_s},
        {u"progress"_s, u"المتوقع: 40 | المستلم: 12"_s, u"Expected: 40 | Received: 12"_s},
        {u"available"_s, u"متاح للبيع: 3 قطعة"_s, u"Available for sale: 3 pcs"_s},
        {u"missing"_s, u"منتج مش موجود"_s, u"Product not found"_s},
    };
    // Builds the text on each call, so the same key can be made once per language. A key matched
    // by no branch falls through to the missing product text.
    const auto made = [](const QString& which) {
        if (which == u"request") return fulfillmentRequestTitle(u"ab1"_s);
        if (which == u"bin") return binStockText(5, 2, 3);
        if (which == u"item") return pickingItemText(u"عطر"_s, 2);
        if (which == u"progress") return receivingProgressText(40, 12);
        if (which == u"available") return availableForSaleText(3);
        return fulfillmentMissingProductText();
    };
    for (const auto& c : cases) {
        {
            // The inner block ends the Arabic setting before the English one begins.
            ScopedLanguage arabic(u"ar"_s);
            EXPECT_EQ(made(c.text), c.ar);
        }
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(made(c.text), c.en);
    }
}

TEST(FulfillmentTexts, ShortIdsAndDatesAreWrittenAsHeld) {
    ScopedLanguage arabic(u"ar"_s);
    // Takes the first eight characters and writes them in capitals.
    EXPECT_EQ(fulfillmentShortId(u"3fa85f64-5717-4562"_s), u"3FA85F64"_s);
    EXPECT_EQ(fulfillmentRequestTitle(u"ab1"_s), u"طلب #AB1"_s) << "an id shorter than 8 is whole";
    // Cairo is two hours ahead of UTC in March, so a conversion would show 01:30 on 2024-03-06 and
    // break both the time and the day below.
    ScopedTimeZone cairo("Africa/Cairo");
    const QDateTime utc = *readIsoDateTime(u"2024-03-05T23:30:00Z"_s);
    EXPECT_EQ(inboundRequestedOnText(utc), u"تاريخ الطلب: 2024-03-05 23:30"_s) << "no conversion to local time";
    EXPECT_EQ(receivingDateText(utc), u"تاريخ: 2024-03-05"_s);
    EXPECT_EQ(binStockText(5, 2, 3), u"إجمالي 5 • محجوز 2 • متاح 3"_s);
    // U+2068 and U+2069 isolate the product name, so its writing direction cannot reorder the text
    // around it.
    EXPECT_EQ(pickingItemText(u"عطر"_s, 2), u"\u2068عطر\u2069 (الكمية: 2)"_s);
}
