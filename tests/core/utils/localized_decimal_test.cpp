/*
 * Runs a table of typed numbers through parseLocalizedDecimal, which gives a double, or nullopt
 * for text that is no finite number.
 */
#include "core/utils/localized_decimal.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <optional>

using namespace tarvo;

TEST(LocalizedDecimal, ReadsEitherDecimalMarkAndRefusesWhatIsNoFiniteNumber) {
    struct Case {
        const char* input;
        std::optional<double> expected;
    };
    // With both marks present the last one is the decimal mark, so "1.234,5" and "1,234.5" both
    // give 1234.5. Two commas and no dot leave no single decimal mark, so "1,234,5" is refused.
    // "1e999" is well formed but too large for a double.
    const Case cases[] = {
        {"1.234,5", 1234.5},
        {"1,234.5", 1234.5},
        {"12,5", 12.5},
        {"1,234", 1.234},  // a lone comma is a decimal mark
        {"1,234,5", std::nullopt},
        {"1.234.567,89", 1234567.89},
        {"١٢٫٥", 12.5},
        {"١٬٢٣٤٫٥", 1234.5},
        {"۳٫۲۵", 3.25},
        {"1 234", 1234},
        {" -7.5\t", -7.5},
        {"2.5e3", 2500},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        // Unreadable like any other word, never infinite or NaN.
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(parseLocalizedDecimal(QString::fromUtf8(c.input)), c.expected);
    }
}
