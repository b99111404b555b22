/*
 * Checks that numbers, waybills and amounts land in the right place in the courier's outcome
 * texts, in English and then in Arabic. The functions return finished strings in the language
 * active at the call, so the language has to be set before a text is built.
 */
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_locale_registry.h"
#include "features/courier/presentation/outcomes/courier_outcome_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(CourierOutcomeTexts, ValuesAreWrittenIntoTheirTextsInEitherLanguage) {
    ScopedLanguage english(u"en"_s);
    // Label and amount are taken from the app's own formatter, after the switch to English, so the
    // expected texts hold whatever currency it uses.
    const QString egp = AppCurrencyBuildContext().currencyLabel();
    const QString fee = AppCurrencyBuildContext().formatMoney(35);
    // The texts are built while the table is filled, thus still in English. Sizes are divided by
    // 1,048,576: 4,194,304 bytes give 4.0 MB and 1,572,864 give 1.5 MB. A missing quantity reads
    // "Unrecorded".
    const struct {
        QString text;
        QString expected;
    } english_cases[] = {
        {courierScanMissMessage(u"AWB 7"_s), u"Waybill AWB 7 is not in your active deliveries"_s},
        {courierCompressedPhotoLine(4'194'304), u"Compressed image size: 4.0 MB"_s},
        {courierCompressedPhotoLine(1'572'864), u"Compressed image size: 1.5 MB"_s},
        {courierRefusalAmountLabel(), u"Collected on Refusal (0 or shipping fee in "_s + egp + u")"_s},
        {courierRefusedNoCollectionChip(), u"0 "_s + egp + u" (Refused — No Collection)"_s},
        {courierShippingFeeOnlyChip(35), u"Shipping Fee Only ("_s + fee + u")"_s},
        {courierOriginalQuantityLine(5), u"Original quantity: 5. Undelivered items go back to the hub"_s},
        {courierOriginalQuantityLine(std::nullopt), u"Original quantity: Unrecorded. Undelivered items go back to the hub"_s},
        {courierConfirmDeliveryMessage(35), u"Confirm delivery and collection of "_s + fee + u"?"_s},
    };
    for (const auto& c : english_cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(c.text, c.expected);
    }
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(courierScanMissMessage(u"AWB-7"_s), u"البوليصة AWB-7 ليست ضمن توصيلاتك الحالية"_s);
    EXPECT_EQ(courierCompressedPhotoLine(1'572'864), u"تم ضغط الصورة إلى 1.5 ميجابايت"_s);
    EXPECT_EQ(courierOriginalQuantityLine(std::nullopt), u"عدد القطع الأصلي: مش متسجل. القطع اللي متسلمتش ترجع للشركة"_s);
}
