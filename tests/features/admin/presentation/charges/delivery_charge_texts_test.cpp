/*
 * Checks the wording of charge outcomes, attempt lines, reviews and amounts. The language is
 * shared state set by AppLocaleRegistry::update, so each expected text depends on the last update
 * before it; the English checks must come before the switch to Arabic.
 */
#include "features/admin/presentation/charges/delivery_charge_texts.h"

#include "core/localization/app_locale_registry.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(DeliveryChargeTexts, OutcomesAndAttemptLinesInEnglish) {
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(outcomeLabel(u"evasion"_s), u"Customer Unreachable / Evasion"_s);
    EXPECT_EQ(outcomeLabel(u"failed"_s), u"Not delivered"_s);
    // A code with no label of its own comes back unchanged.
    EXPECT_EQ(outcomeLabel(u"lost"_s), u"lost"_s);
    EXPECT_EQ(attemptsCountLine(120, std::nullopt), u"120 attempts"_s);
    EXPECT_EQ(attemptsCountLine(3, 42), u"3 attempts · Runsheet #42"_s);
    // The empty reason makes the reason line fall back to the status, and both "x" and null must
    // read as "-".
    const Json row = Json::parse(R"({"tracking_number":"AWB-9","attempt_no":2,"runsheet_id":7,
        "attempt_status":"rescheduled","reason":"","courier_amount":"x","merchant_amount":null})");
    EXPECT_EQ(attemptTitle(row), u"AWB-9 · Attempt #2"_s);
    EXPECT_EQ(attemptCourierLine(u"Omar"_s, row), u"Courier: Omar · Runsheet #7"_s);
    EXPECT_EQ(attemptReasonLine(row), u"Rescheduled"_s);
    EXPECT_EQ(attemptAmountsLine(row), u"Courier: - · Merchant: -"_s);
    EXPECT_EQ(reviewTitle(row), u"Review Attempt #2"_s);
    EXPECT_TRUE(reviewMerchantFeeLine(Json::object()).endsWith(u"Charged once per outcome on this shipment."_s));
    EXPECT_EQ(chargeMoneyText(nullptr), u"-"_s);
    // The check against "-" below keeps this pair from matching merely because both failed to
    // parse.
    const Json text = "12.5";
    const Json number = 12.5;
    EXPECT_EQ(chargeMoneyText(&text), chargeMoneyText(&number));
    EXPECT_NE(chargeMoneyText(&number), u"-"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(attemptsCountLine(3, 42), u"3 محاولة · شيت 42"_s);
}
