/*
 * Checks how typed weights become numbers and how amounts are written back as text. Reading gives
 * no value for empty, non-numeric or non-finite input.
 */
#include "features/shipment_intake/presentation/zones/zone_rate_text.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(ZoneRateText, ReadsWeightsAsTypedWithACommaAlwaysADecimalPoint) {
    // A comma is never a thousands mark here, so "1,500" is 1.5. Negative numbers are read as they
    // stand, so a caller must check the range itself. 1e999 is too large for a double and gives no
    // value.
    const struct {
        const char16_t* typed;
        std::optional<double> amount;
    } cases[] = {
        {u"١٥", 15},
        {u" 15,5 ", 15.5},
        {u"١٢٫٥", 12.5},
        {u"1,500", 1.5},
        {u"0", 0},
        {u"-3", -3},
        {u"", std::nullopt},
        {u"abc", std::nullopt},
        {u"1 500", std::nullopt},
        {u"۱۵", std::nullopt},
        {u"Infinity", std::nullopt},
        {u"nan", std::nullopt},
        {u"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        EXPECT_EQ(parseZoneWeight(QString::fromUtf16(c.typed)), c.amount);
    }
}

TEST(ZoneRateText, WritesWholeRatesWithoutDecimalsAndOthersWithTwo) {
    EXPECT_EQ(zoneAmountText(1), u"1"_s);
    EXPECT_EQ(zoneAmountText(0), u"0"_s);
    EXPECT_EQ(zoneAmountText(2.5), u"2.50"_s);
    // 45.125 is exact in binary, so this is a true tie, and it rounds up.
    EXPECT_EQ(zoneAmountText(45.125), u"45.13"_s);
}
