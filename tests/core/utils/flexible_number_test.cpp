/*
 * Checks the lenient reading of numbers from JSON, as a double and as a 64-bit integer. Each value
 * goes through both readers, since one may succeed where the other gives nothing. The second test
 * covers the ends of the integer range, where a detour through double would lose digits.
 */
#include "core/utils/flexible_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace tarvo;

namespace {

struct Case {
    const char* name;
    Json value;
    std::optional<double> asDouble;
    std::optional<qint64> asInt;
};

}  // namespace

TEST(FlexibleNumber, ReadsNumbersAndNumericTextAndNothingElse) {
    // Fractions are cut off for JSON reals but rounded for text: the real 12.9 gives 12, while the
    // text "12.5" gives 13. Booleans do not count as 0 or 1, and "1e20" is a valid double but too
    // large for the integer reader.
    const Case cases[] = {
        {"integer", 42, 42, 42},
        {"negative integer", -3, -3, -3},
        {"real truncates toward zero", 12.9, 12.9, 12},
        {"negative real truncates toward zero", -12.9, -12.9, -12},
        {"integral real", 12.0, 12, 12},
        {"text trimmed", " 3.25 ", 3.25, 3},
        {"integer text", "17", 17, 17},
        {"signed integer text", "+17", 17, 17},
        {"real text rounds half away from zero", "12.5", 12.5, 13},
        {"negative real text rounds half away from zero", "-12.5", -12.5, -13},
        {"exponent text", "1e3", 1000, 1000},
        {"localized digits in text", "٤٢", 42, 42},
        {"empty text", "", std::nullopt, std::nullopt},
        {"word", "twelve", std::nullopt, std::nullopt},
        {"comma decimal is not read here", "12,5", std::nullopt, std::nullopt},
        {"infinity text", "inf", std::nullopt, std::nullopt},
        {"nan text", "NaN", std::nullopt, std::nullopt},
        {"overflowing text", "1e999", std::nullopt, std::nullopt},
        {"real text beyond 64 bits", "1e20", 1e20, std::nullopt},
        {"true", true, std::nullopt, std::nullopt},
        {"null", nullptr, std::nullopt, std::nullopt},
        {"list", Json::array({1}), std::nullopt, std::nullopt},
        {"object", Json::object({{"value", 1}}), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(flexibleDouble(c.value), c.asDouble);
        EXPECT_EQ(flexibleInt(c.value), c.asInt);
    }
}

TEST(FlexibleNumber, IntegersKeepEveryDigitUpToTheirLimits) {
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    constexpr qint64 smallest = std::numeric_limits<qint64>::min();
    EXPECT_EQ(flexibleInt(Json(largest)), largest);
    EXPECT_EQ(flexibleInt(Json(smallest)), smallest);
    // The nearest double is 9223372036854775808, one above the limit.
    EXPECT_EQ(flexibleInt(Json("9223372036854775807")), largest);  // not through a double
    // One above the largest value fits only an unsigned integer, and must give nothing instead of
    // wrapping to a negative number.
    EXPECT_EQ(flexibleInt(Json(static_cast<std::uint64_t>(largest) + 1)), std::nullopt);
    EXPECT_EQ(flexibleInt(Json(1e19)), std::nullopt);
}
