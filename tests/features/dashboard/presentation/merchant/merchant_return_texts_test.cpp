/*
 * Pins the wording and colours used for return data in English and Arabic by running tables of
 * cases through plain functions. The label functions are told the language through a bool
 * argument, while the functions that build whole sentences use the language in force when they are
 * called, so the two tables are driven differently. No screen or backend takes part, and a failing
 * row is identified by its SCOPED_TRACE text.
 */
#include "core/theme/app_palette.h"
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace tarvo;

TEST(MerchantReturnTexts, EachLabelTableNamesItsValuesAndShowsAnyOtherAsItIs) {
    using Label = QString (*)(const QString&, bool);
    // Known values, unknown values and empty ones are mixed here. An unknown value comes back
    // unchanged in both languages, and an empty one becomes "-". Matching is case-sensitive:
    // "pending" gives "Pending Intake", while "Pending" counts as unknown and is returned as it
    // came.
    const struct {
        const char* name;
        Label label;
        QString value;
        QString ar;
        QString en;
    } cases[] = {
        {"stage", &returnStageLabel, u"awaiting_inspection"_s, u"مستني الفحص"_s, u"Awaiting Inspection"_s},
        {"stage", &returnStageLabel, u"ready_to_return"_s, u"جاهز للإرجاع"_s, u"Ready for Return"_s},
        {"stage", &returnStageLabel, u"lost_in_space"_s, u"lost_in_space"_s, u"lost_in_space"_s},
        {"stage", &returnStageLabel, u""_s, u"-"_s, u"-"_s},
        {"inspection", &inspectionStatusLabel, u"pending"_s, u"مستني الاستلام"_s, u"Pending Intake"_s},
        {"inspection", &inspectionStatusLabel, u"rejected"_s, u"مرفوض"_s, u"Rejected"_s},
        {"inspection", &inspectionStatusLabel, u"Pending"_s, u"Pending"_s, u"Pending"_s},
        {"condition", &itemConditionLabel, u"unknown"_s, u"لسه ما اتحددتش"_s, u"Not Inspected Yet"_s},
        {"condition", &itemConditionLabel, u"partial"_s, u"جزئي"_s, u"Partial"_s},
        {"condition", &itemConditionLabel, u""_s, u"-"_s, u"-"_s},
        {"deduction", &deductionStatusLabel, u"waived"_s, u"معفى من الرسوم"_s, u"Fee Waived"_s},
        {"deduction", &deductionStatusLabel, u"applied"_s, u"تم الخصم"_s, u"Applied"_s},
        {"deduction", &deductionStatusLabel, u"refunded"_s, u"refunded"_s, u"refunded"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.value.toStdString());
        EXPECT_EQ(c.label(c.value, false), c.ar);
        EXPECT_EQ(c.label(c.value, true), c.en);
    }
    EXPECT_EQ(returnStageColour(u"returned_to_merchant"_s), AppPalette::emerald500);
    EXPECT_EQ(returnStageColour(u"rejected"_s), AppPalette::red500);
    EXPECT_EQ(returnStageColour(u"ready_to_return"_s), AppPalette::sky500);
    EXPECT_EQ(returnStageColour(u"inspected"_s), AppPalette::cyan500);
    EXPECT_EQ(returnStageColour(u"awaiting_inspection"_s), AppPalette::amber500);
    // An unknown stage gets the same amber as awaiting_inspection, so colour alone does not tell
    // the two apart.
    EXPECT_EQ(returnStageColour(u"lost_in_space"_s), AppPalette::amber500);
}

TEST(MerchantReturnTexts, PiecesFeesAndHeadingsNameAnUnknownCount) {
    const struct {
        const char* language;
        // Held as a callable because the table is built before any row's language is set; a ready
        // QString would be fixed in whatever language was current at that moment.
        std::function<QString()> text;
        QString expected;
    } cases[] = {
        {"en", [] { return partialReturnText(std::nullopt); }, u"Partial return: Unrecorded pcs"_s},
        {"en", [] { return partialReturnText(3); }, u"Partial return: 3 pcs"_s},
        {"ar", [] { return partialReturnText(std::nullopt); }, u"مرتجع جزئي: غير مسجل قطعة"_s},
        {"en", [] { return piecesOfText(2, 5); }, u"2 of 5 pcs"_s},
        {"en", [] { return piecesOfText(std::nullopt, 5); }, u"Unrecorded of 5 pcs"_s},
        {"ar", [] { return piecesOfText(2, std::nullopt); }, u"2 من غير مسجل قطعة"_s},
        {"en", [] { return returnFeeText(30); }, u"Fee: 30.00 EGP"_s},
        {"ar", [] { return returnFeeText(30); }, u"رسوم 30.00 ج.م"_s},
        {"en", [] { return returnsHeading(45); }, u"45 returns"_s},
        {"ar", [] { return returnsHeading(45); }, u"45 مرتجع"_s},
        {"en", [] { return confirmSheetTitle(u"RS-9"_s); }, u"Confirm Return Manifest RS-9"_s},
        {"ar", [] { return confirmSheetTitle(u"RS-9"_s); }, u"استلام شيت RS-9"_s},
        {"en", [] { return consigneeLine(u"Mona"_s, u""_s); }, u"Mona · "_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.expected.toStdString());
        // Must exist before c.text() runs. As a local of the loop body it is destroyed before the
        // next row builds its own.
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(c.text(), c.expected);
    }
}
