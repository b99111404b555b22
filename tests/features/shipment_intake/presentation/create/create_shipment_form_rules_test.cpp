/*
 * Checks the create-shipment form's rules as plain functions, without a screen: number, phone,
 * text and item-count validation, then the lines that describe a price quote. Validators return an
 * empty string for accepted input and otherwise the message to show. Where a message or line is
 * compared, the test fixes the language first, because the texts depend on it. The tables sit on
 * both sides of each limit, so a shifted bound makes a case fail.
 */
#include "core/localization/typed_amount.h"
#include "core/utils/localized_decimal.h"
#include "features/shipment_intake/presentation/create/create_shipment_form_rules.h"
#include "features/shipment_intake/presentation/create/create_shipment_quote_lines.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

const QString sample = u"01012345678"_s;

// Weights lie above 0 and go up to 500 inclusive: the exclusive minimum rejects 0 itself.
QString weightError(const QString& text) {
    return shipmentNumberError(text, parseLocalizedDecimal, u"Weight"_s, 500, 0, NumberMinimum::exclusive);
}

// COD uses another parser and an inclusive minimum, so 0 is a valid amount and 1000000 is the
// highest.
QString codError(const QString& text) {
    return shipmentNumberError(text, parseTypedAmount, u"COD"_s, 1000000, 0, NumberMinimum::inclusive);
}

}  // namespace

TEST(CreateShipmentFormRules, NumbersAreReadAsPeopleTypeThemAndHeldToTheirRange) {
    ScopedLanguage english(u"en"_s);
    // A comma may be the decimal sign, and Arabic digits with their own decimal sign are read too.
    // A blank text is reported as missing, not as a bad number.
    const struct {
        QString weight;
        QString expected;
    } weights[] = {
        {u"1,5"_s, u""_s},
        {u"٢٫٥"_s, u""_s},
        {u"500"_s, u""_s},
        {u" "_s, u"Weight is required"_s},
        {u"0"_s, u"Weight must be greater than 0.0"_s},
        {u"501"_s, u"Weight cannot exceed 500"_s},
        {u"1.2.3"_s, u"Enter a valid numeric value for Weight"_s},
    };
    for (const auto& c : weights) EXPECT_EQ(weightError(c.weight), c.expected) << c.weight.toStdString();
    // Grouped amounts are understood in both styles: "1.234,5" is accepted and "1,000,001" is read
    // as 1000001, one above the limit. "-500" and "1e9" get the message for unreadable input, not
    // one about the range.
    const struct {
        QString cod;
        QString expected;
    } cods[] = {
        {u"0"_s, u""_s},
        {u"1.234,5"_s, u""_s},
        {u"1000001"_s, u"COD cannot exceed 1000000"_s},
        {u"١٢٣"_s, u""_s},
        {u"1,000,001"_s, u"COD cannot exceed 1000000"_s},
        {u"-500"_s, u"Enter a valid numeric value for COD"_s},
        {u"1e9"_s, u"Enter a valid numeric value for COD"_s},
    };
    for (const auto& c : cods) EXPECT_EQ(codError(c.cod), c.expected) << c.cod.toStdString();
}

TEST(CreateShipmentFormRules, APhoneNeedsSevenToFifteenDigitsAndAPlusOnlyInFront) {
    ScopedLanguage english(u"en"_s);
    const QString lengthMessage = u"Enter a valid phone number of 7–15 digits (e.g. 01012345678)"_s;
    const QString plusMessage = u"The + prefix is only permitted at the start of the phone number"_s;
    // Only digits count towards the length, so blanks, brackets and dashes are free. Both
    // misplaced-plus cases hold twelve digits, an allowed length, so the plus alone causes the
    // error. A lone plus counts as no number, and 6 and 16 digits lie just outside the limits.
    const struct {
        QString phone;
        QString expected;
    } cases[] = {
        {u"+20 100 123 4567"_s, u""_s},
        {u"٠١٠١٢٣٤٥٦٧٨"_s, u""_s},
        {u"(010) 1234-5678"_s, u""_s},
        {u"2+01001234567"_s, plusMessage},
        {u"++201001234567"_s, plusMessage},
        {u"123456"_s, lengthMessage},
        {u"1234567890123456"_s, lengthMessage},
        {u"+ "_s, u"Phone number is required"_s},
    };
    for (const auto& c : cases) EXPECT_EQ(shipmentPhoneError(c.phone, sample), c.expected) << c.phone.toStdString();
}

TEST(CreateShipmentFormRules, TextsNeedTheirLeastLengthAfterTrimming) {
    ScopedLanguage english(u"en"_s);
    // The raw text has three characters but only one after trimming, below the two a name needs.
    // The address turns valid between five characters ("12 Ni") and six ("12 Nil").
    EXPECT_EQ(consigneeNameError(u" M "_s), u"Consignee name is required"_s);
    EXPECT_EQ(consigneeNameError(u"Mo"_s), u""_s);
    EXPECT_EQ(deliveryAddressError(u"  12 Ni  "_s), u"Detailed delivery address is required"_s);
    EXPECT_EQ(deliveryAddressError(u"12 Nil"_s), u""_s);
    EXPECT_EQ(deliveryCityError(u"G"_s), u"City or region is required"_s);
    EXPECT_EQ(deliveryCityError(u"Gi"_s), u""_s);
}

TEST(CreateShipmentFormRules, TheItemCountIsAWholeNumberFromTwoToOneHundredThousand) {
    // "12.0" is whole and gives 12, whereas "2.5" is refused rather than rounded. The twenty-digit
    // value does not fit 64 bits and must give no count instead of a wrapped one.
    const struct {
        QString text;
        std::optional<qint64> count;
    } cases[] = {
        {u"2"_s, 2},
        {u" ١٠٠٠٠٠ "_s, 100000},
        {u"12.0"_s, 12},
        {u"1"_s, std::nullopt},
        {u"100001"_s, std::nullopt},
        {u"2.5"_s, std::nullopt},
        {u"1e3"_s, std::nullopt},
        {u"99999999999999999999"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(originalItemCountOf(c.text), c.count) << c.text.toStdString();
        // The error and the count have to agree for each text. Only emptiness is compared, so no
        // language needs fixing here.
        EXPECT_EQ(originalItemCountError(c.text).isEmpty(), c.count.has_value()) << c.text.toStdString();
    }
}

TEST(CreateShipmentQuoteLines, TheUsualDeliveryTimeIsInWholeDaysFromOneToThirty) {
    ScopedLanguage arabic(u"ar"_s);
    // Hours are rounded up to days and held between 1 and 30: 25 h is just over one day and gives
    // 2, 0.5 h gives 1, and 2000 h (over 83 days) gives 30. A median sent as text, or none, gives
    // no line. Arabic has its own words for one and two days.
    const struct {
        Json estimate;
        std::optional<QString> line;
    } cases[] = {
        {Json{{"median_hours", 25}}, u"التوصيل في المنطقة دي عادة بيبقى خلال يومين"_s},
        {Json{{"median_hours", 0.5}}, u"التوصيل في المنطقة دي عادة بيبقى خلال يوم واحد"_s},
        {Json{{"median_hours", 2000}}, u"التوصيل في المنطقة دي عادة بيبقى خلال 30 أيام"_s},
        {Json{{"median_hours", "48"}}, std::nullopt},
        {Json{{"available", true}}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(deliveryEstimateLine(c.estimate), c.line) << c.estimate.dump();
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(deliveryEstimateLine(Json{{"median_hours", 72}}),
              u"Delivery in this zone usually completes within 3 days"_s);
}

TEST(CreateShipmentQuoteLines, OnlyFeesAboveZeroShowAndTheDiscountIsSubtracted) {
    ScopedLanguage english(u"en"_s);
    const auto money = [](double amount) { return QString::number(amount) + u" EGP"_s; };
    // Zero, null and a fee sent as text ("10") give no line. A rule_id that is not null adds the
    // closing line about custom pricing.
    const Json answer = Json::parse(R"({"final_cost":50,"base_cost":45,"extra_weight_fee":0,"cod_fee":"10",
        "remote_area_fee":null,"return_fee":2.5,"discount":5,"rule_id":7})");
    EXPECT_EQ(quoteBreakdownLines(answer, money),
              (QStringList{u"Zone Base Rate: 45 EGP"_s, u"Return Fee: 2.5 EGP"_s, u"Discount: −5 EGP"_s,
                           u"Custom merchant pricing applied"_s}));
    // The final cost is no part of the breakdown, so it gives no line of its own.
    EXPECT_TRUE(quoteBreakdownLines(Json::parse(R"({"final_cost":50,"rule_id":null})"), money).isEmpty());
}
