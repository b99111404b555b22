/*
 * Runs parseTypedAmount over amounts as people type them, in Latin, Arabic-Indic and Persian
 * digits, and compares the number read, or nullopt for a refusal.
 */
#include "core/localization/typed_amount.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <optional>

using namespace tarvo;

TEST(TypedAmount, ACommaGroupsThousandsOrMarksDecimalsAndNoSignExponentOrOversizedSumReads) {
    // A single comma before exactly three digits groups thousands, so "1,500" is 1500, while one
    // or two digits after it make decimals, so "12,5" is 12.5. With both marks present the last
    // one is the decimal mark: "1,250.50" gives 1250.5 and "1.234,56" gives 1234.56. The upper
    // bound lies between 9999999999999.99, which is read, and 10000000000000, which is refused.
    const struct {
        const char* typed;
        std::optional<double> read;
    } cases[] = {
        // Thousands and decimal marks.
        {"1,500", 1500},
        {"12,345", 12345},
        {"1,234,567", 1234567},
        {"1,250.50", 1250.5},
        {"12,5", 12.5},
        {"1200,75", 1200.75},
        {"1.234,56", 1234.56},
        {"1.234.567,89", 1234567.89},
        {" 1250.50 ", 1250.5},
        {" 12,5 ", 12.5},
        {"1 500", 1500},
        {"1500.", 1500},
        {".5", 0.5},
        {"0", 0},
        // Arabic-Indic and Persian digits and the Arabic separators.
        {"١٬٥٠٠", 1500},
        {"١،٥٠٠", 1500},
        {"١٢،٥", 12.5},
        {"١٢٫٥", 12.5},
        {"١٬٢٣٤٫٥", 1234.5},
        {"٣٠٠.٧٥", 300.75},
        {"١٢٠٠", 1200},
        {"۱۲۰۰,۵", 1200.5},
        // Badly grouped thousands and more than one decimal mark.
        {"1,5000", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1,234,5", std::nullopt},
        {"12,", std::nullopt},
        {",500", std::nullopt},
        {"1,,500", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1٫5.5", std::nullopt},
        {"12 5", std::nullopt},
        // Signs, exponents, words and what money cannot hold.
        {"-500", std::nullopt},
        {"-1", std::nullopt},
        {"+500", std::nullopt},
        {"1e9", std::nullopt},
        {"1e300", std::nullopt},
        {"1e999", std::nullopt},
        {"2.5E3", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"abc", std::nullopt},
        {"ألف", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {".", std::nullopt},
        {"9999999999999.99", 9999999999999.99},
        {"10000000000000", std::nullopt},
        {"99999999999999999999999999999999999999999999999999999999999999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The comparison has no tolerance, and a refusal equals only nullopt, so it cannot pass
        // for the 0 read from "0".
        EXPECT_EQ(parseTypedAmount(QString::fromUtf8(c.typed)), c.read);
    }
}
