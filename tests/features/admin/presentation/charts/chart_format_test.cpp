/*
 * Pins down how chart numbers become text and how an axis picks its range. compact gives short
 * tick labels, percent gives shares, value gives the full text of a figure, and scale turns a data
 * range into an interval with a rounded maximum and minimum. Word and digit grouping depend on the
 * current language.
 */
#include "features/admin/presentation/widgets/charts/chart_format.h"

#include "core/localization/app_currency.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TEST(ChartFormat, CompactTicksRoundAfterTheThresholdTestAndKeepTheSign) {
    ScopedLanguage english(u"en"_s);
    const struct {
        // The suffix is chosen before rounding: 999.96 is under a thousand, so it reads "1000" and
        // not "1K", and 999999 becomes 999.999 thousand, so "1000K". A value that rounds to zero
        // loses its minus sign.
        double value;
        const char* text;
    } cases[] = {{0, "0"},          {7, "7"},          {12.34, "12.3"},  {999.96, "1000"},   {1234, "1.2K"},
                 {2000, "2K"},      {999999, "1000K"}, {1250000, "1.3M"}, {-2500, "-2.5K"}, {-0.04, "0"},
                 {1500, "1.5K"},    {12345, "12.3K"},  {0.5, "0.5"}};
    for (const auto& c : cases) EXPECT_EQ(ChartFormat::compact(c.value), QString::fromUtf8(c.text)) << c.value;
}

// No language is set here, so the test relies on Arabic being in force when it runs.
TEST(ChartFormat, CompactTicksInArabicTakeTheWordAfterABlank) {
    EXPECT_EQ(ChartFormat::compact(2000), u"2 ألف"_s);
    EXPECT_EQ(ChartFormat::compact(1250000), u"1.3 مليون"_s);
    EXPECT_EQ(ChartFormat::compact(999), u"999"_s);
}

TEST(ChartFormat, PercentKeepsOneDecimalOnlyBelowTen) {
    const struct {
        // 0.0999 is 9.99 %, still below ten, so it keeps its decimal and rounds to "10.0%". A
        // whole percentage drops the decimal, even where the multiplication leaves a tiny
        // remainder, as with 0.07.
        double ratio;
        const char* text;
    } cases[] = {{0, "0%"}, {0.05, "5%"}, {0.0512, "5.1%"}, {0.0999, "10.0%"}, {0.123, "12%"},
                 {1, "100%"}, {0.07, "7%"}, {0.75, "75%"}, {0.125, "13%"}};
    for (const auto& c : cases) EXPECT_EQ(ChartFormat::percent(c.ratio), QString::fromUtf8(c.text)) << c.ratio;
}

TEST(ChartFormat, ScaleTakesFourNiceIntervalsOverTheLargerSide) {
    const struct {
        // The expected scale lists interval, maximum, minimum. For counts 0 to 7, a quarter of 7
        // is 1.75, which rises to 2, and the maximum becomes 8. For -10 to 0 the larger side is
        // 10, so 2.5 rises to 3 and the minimum goes out to -12.
        double min, max;
        bool counts;
        ChartScale scale;
    } cases[] = {
        {0, 7, true, {2, 8, 0}},          {0, 3, true, {1, 3, 0}},         {0, 5, true, {2, 6, 0}},
        {0, 9, true, {3, 9, 0}},          {0, 37, true, {10, 40, 0}},      {0, 100, true, {25, 100, 0}},
        {-10, 0, true, {3, 0, -12}},      {0, 1234.5, false, {500, 1500, 0}}, {-50, 200, false, {50, 200, -50}},
        {0, 0, true, {1, 4, 0}},          {0, 0, false, {0.25, 1, 0}},     {0, 1, false, {0.25, 1, 0}},
        {0, 0.3, false, {0.1, 0.3, 0}},   {0, 0.6, false, {0.2, 0.6, 0}},
    };
    for (const auto& c : cases) {
        const ChartScale scale = ChartFormat::scale(c.min, c.max, c.counts);
        EXPECT_DOUBLE_EQ(scale.interval, c.scale.interval) << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(scale.max, c.scale.max) << c.min << ".." << c.max;
        EXPECT_DOUBLE_EQ(scale.min, c.scale.min) << c.min << ".." << c.max;
    }
}

TEST(ChartFormat, ScaleOfARangeWithoutANumberIsTheFixedOne) {
    // Ranges that are not finite get the same scale as 0 to 0.
    EXPECT_EQ(ChartFormat::scale(0, std::numeric_limits<double>::quiet_NaN(), true), (ChartScale{1, 4, 0}));
    EXPECT_EQ(ChartFormat::scale(0, std::numeric_limits<double>::infinity(), false), (ChartScale{0.25, 1, 0}));
}

TEST(ChartFormat, ValuesAreWholeCountsOrTheCurrencyText) {
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(ChartFormat::value(ChartValueKind::count, 1234.6), u"1,235"_s);
    EXPECT_EQ(ChartFormat::value(ChartValueKind::count, -0.2), u"0"_s);
    EXPECT_EQ(ChartFormat::value(ChartValueKind::money, 1234.6), AppCurrency::format(1234.6));
}

}  // namespace
