/*
 * Checks the form model without a screen: a loaded configuration becomes editable texts and
 * switches through from(), and toConfig() turns them back into a record under the id it is given.
 * The tests fix which values survive that round trip, which are replaced, and what blank or
 * unreadable text becomes. The last test covers the paper and layout wording, where an unknown
 * paper is described as A4 although the form keeps its stored value.
 */
#include "features/awb_settings/presentation/screens/awb_settings_form.h"

#include "features/awb_settings/presentation/screens/awb_display_flags.h"
#include "features/awb_settings/presentation/screens/awb_paper_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Paper and copies lie outside what the controls offer, and one switch is off, so a value lost on
// the way through the form shows up. Each call builds a fresh record to compare against.
AwbConfig awbFormLoadedConfig() {
    AwbConfig config;
    config.id = u"c1"_s;
    config.name = u"Mine"_s;
    config.isActive = true;
    config.merchantId = u"m1"_s;
    config.companyId = u"co1"_s;
    config.companyName = u"Nile"_s;
    config.companyCode = u"NILE"_s;
    config.companyPhone = u"0225"_s;
    config.paperSize = u"Thermal_58mm"_s;
    config.defaultCopies = 7;
    config.awbRandomLength = 12;
    config.showQr = false;
    config.visualLayout = Json{{"elements", Json::array()}, {"runsheet", Json{{"title", "Kept"}}}};
    return config;
}

}  // namespace

TEST(AwbSettingsForm, ANewRecordReplacesTheIdentityAndKeepsTheCompanyAndTheLayout) {
    AwbSettingsForm form = AwbSettingsForm::from(awbFormLoadedConfig());
    EXPECT_EQ(form.randomLength, u"12"_s);
    EXPECT_EQ(form.defaultCopies, u"7"_s);
    const AwbConfig saved = form.toConfig(u"dynamic"_s);
    EXPECT_EQ(saved.id, u"dynamic"_s);
    EXPECT_EQ(saved.name, u"قالب مخصص"_s);
    EXPECT_FALSE(saved.isActive);
    // The merchant and the company phone are dropped although both were loaded; the company id and
    // code below are carried over.
    EXPECT_FALSE(saved.merchantId);
    EXPECT_FALSE(saved.companyPhone);
    EXPECT_EQ(saved.companyId, u"co1"_s);
    EXPECT_EQ(saved.companyCode, u"NILE"_s);
    EXPECT_EQ(saved.paperSize, u"Thermal_58mm"_s);  // an unlisted paper goes back unchanged
    EXPECT_EQ(saved.defaultCopies, 7);              // more than the selector offers, kept
    EXPECT_FALSE(saved.showQr);
    EXPECT_EQ(saved.visualLayout, awbFormLoadedConfig().visualLayout);
}

TEST(AwbSettingsForm, TextsAreTrimmedButTheFooterAndBlanksTakeTheirDefaults) {
    struct Case {
        QString typed;
        QString templateName;
        QString prefix;
        std::optional<QString> footer;
        std::optional<QString> logo;
        std::optional<QString> notes;
    };
    // The footer keeps its outer spaces, yet a footer of spaces alone still counts as blank and is
    // stored as no value. A null string behaves like blanks.
    const Case cases[] = {
        {u"  x  "_s, u"x"_s, u"x"_s, u"  x  "_s, u"x"_s, u"x"_s},
        {u"   "_s, u"default"_s, u"TRV"_s, std::nullopt, std::nullopt, std::nullopt},
        {QString(), u"default"_s, u"TRV"_s, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        AwbSettingsForm form;
        form.templateName = form.awbPrefix = form.footerText = form.logoUrl = form.labelNotes = c.typed;
        const AwbConfig saved = form.toConfig(u"dynamic"_s);
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(saved.templateName, c.templateName);
        EXPECT_EQ(saved.awbPrefix, c.prefix);
        EXPECT_EQ(saved.footerText, c.footer);
        EXPECT_EQ(saved.companyLogoUrl, c.logo);
        EXPECT_EQ(saved.labelNotes, c.notes);
    }
}

TEST(AwbSettingsForm, TheRandomLengthIsAWholeNumberFromFourToTwentyAndUnreadableNumbersTakeDefaults) {
    // Both bounds are inclusive, outer spaces are ignored and Arabic-Indic digits count as digits.
    // A fraction is refused rather than rounded.
    const std::pair<const char16_t*, bool> lengths[] = {{u"4", true},    {u"20", true},   {u" 12 ", true},
                                                        {u"١٢", true},   {u"3", false},   {u"21", false},
                                                        {u"8.5", false}, {u"abc", false}, {u"", false}};
    for (const auto& [text, valid] : lengths)
        EXPECT_EQ(AwbSettingsForm::isValidRandomLength(QString::fromUtf16(text)), valid)
            << QString::fromUtf16(text).toStdString();

    AwbSettingsForm form;
    form.randomLength = u"abc"_s;
    form.defaultCopies = u"x"_s;
    // toConfig() does not validate: an unreadable length becomes 8 and unreadable copies become 1.
    // Callers that must refuse bad input have to ask isValidRandomLength() first.
    EXPECT_EQ(form.toConfig(u"preview"_s).awbRandomLength, 8);
    EXPECT_EQ(form.toConfig(u"preview"_s).defaultCopies, 1);
    // The same unreadable "x" gives 7 here but 1 in toConfig(), because the summary looks at the
    // loaded record before settling on 1.
    EXPECT_EQ(form.copiesShown(awbFormLoadedConfig()), 7);  // the summary falls back on the loaded record
    EXPECT_EQ(form.copiesShown(std::nullopt), 1);
}

TEST(AwbSettingsForm, TheFieldCountFollowsEverySwitch) {
    AwbSettingsForm form;
    EXPECT_EQ(form.shownFieldCount(), 15);
    // Each flag holds a pointer to its member in the chosen set, so this loop also reaches flags
    // added later. The count must then fall from 15 to 0, which proves that it has no fixed part.
    for (const AwbDisplayFlag& flag : awbDisplayFlags()) form.chosen.*flag.field = false;
    EXPECT_EQ(form.shownFieldCount(), 0);
    EXPECT_FALSE(form.toConfig(u"dynamic"_s).showReceiverSignature);
}

TEST(AwbPaperTexts, ShortLabelsAndGuidanceFallBackOnA4) {
    // The expected wording below is English, so the language is pinned for this test.
    ScopedLanguage english(u"en"_s);
    struct Case {
        QString paper;
        QString label;
        bool warning;
        QString guidanceStart;
    };
    const Case cases[] = {
        {u"A4"_s, u"A4"_s, false, u"210 × 297 mm"_s},
        {u"Thermal_58mm"_s, u"A4"_s, false, u"210 × 297 mm"_s},
        {u"A4_4up"_s, u"A4 ×4"_s, false, u"A4 for any ordinary printer: 4 different waybills"_s},
        {u"A4_6up"_s, u"A4 ×6"_s, false, u"A4 for any ordinary printer: 6 different"_s},
        {u"Thermal_80mm"_s, u"80mm"_s, true, u"80 mm — Thermal receipt printer."_s},
        {u"Thermal_2x1"_s, u"2x1"_s, true, u"2 × 1 in"_s},
        {u"Label_100x100"_s, u"10x10"_s, false, u"10 × 10 cm"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.toStdString());
        EXPECT_EQ(awbPaperSizeLabel(c.paper), c.label);
        const AwbPaperGuidance guidance = awbPaperGuidance(c.paper);
        EXPECT_EQ(guidance.warning, c.warning);
        // Just the opening of the guidance is compared, which is enough to tell the papers apart
        // without repeating the full text.
        EXPECT_TRUE(guidance.text.startsWith(c.guidanceStart)) << guidance.text.toStdString();
    }
    EXPECT_EQ(awbOfferedPaperSizes().size(), 10);
    // 58 mm is not offered, which is why a record holding it gets the A4 label above.
    EXPECT_FALSE(awbOfferedPaperSizes().contains(u"Thermal_58mm"_s));
    EXPECT_EQ(awbPaperSizeEntry(u"A4_3up"_s), u"A4: 3 waybills per sheet (ordinary printer)"_s);
    EXPECT_EQ(awbLayoutStyleLabel(u"cod_focus"_s), u"COD Focus"_s);
    EXPECT_EQ(awbLayoutStyleLabel(u"anything"_s), u"Classic"_s);
}
