/*
 * Checks the colour schemes derived from a seed in two ways: against exact values for chosen
 * seeds, and against properties of hue and tone that hold for all the seeds tried. The exact
 * tables run through expectScheme, which derives each scheme itself and compares it role by role.
 * The property test turns derived roles back into HCT, so it can tell a broken derivation from a
 * pinned value that merely moved. The tests share no state and can run in any order.
 */
#include "core/theme/color_scheme.h"
#include "core/theme/hct.h"

#include "core/theme/argb_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Rows are filled by position, and the colours all have one type, so two values in the wrong order
// still compile and only show up as failing roles. A field added here needs a value at the same
// place in each row of both tables.
struct SchemeCase {
    const char* name;
    quint32 seed;
    ThemeBrightness brightness;
    quint32 primary, onPrimary, primaryContainer, secondary, secondaryContainer, tertiary, tertiaryContainer;
    quint32 surface, onSurface, onSurfaceVariant, outline, outlineVariant, surfaceContainerHighest;
};

void expectScheme(const SchemeCase& c) {
    // A failed check reports a line inside this helper, which is the same for every row, so the
    // trace is what tells the cases apart.
    SCOPED_TRACE(c.name);
    const ColorScheme s = ColorScheme::fromSeed(c.seed, c.brightness);
    EXPECT_EQ(s.brightness, c.brightness);
    EXPECT_EQ(argbText(s.primary), argbText(c.primary));
    EXPECT_EQ(argbText(s.onPrimary), argbText(c.onPrimary));
    EXPECT_EQ(argbText(s.primaryContainer), argbText(c.primaryContainer));
    EXPECT_EQ(argbText(s.secondary), argbText(c.secondary));
    EXPECT_EQ(argbText(s.secondaryContainer), argbText(c.secondaryContainer));
    EXPECT_EQ(argbText(s.tertiary), argbText(c.tertiary));
    EXPECT_EQ(argbText(s.tertiaryContainer), argbText(c.tertiaryContainer));
    EXPECT_EQ(argbText(s.surface), argbText(c.surface));
    EXPECT_EQ(argbText(s.onSurface), argbText(c.onSurface));
    EXPECT_EQ(argbText(s.onSurfaceVariant), argbText(c.onSurfaceVariant));
    EXPECT_EQ(argbText(s.outline), argbText(c.outline));
    EXPECT_EQ(argbText(s.outlineVariant), argbText(c.outlineVariant));
    EXPECT_EQ(argbText(s.surfaceContainerHighest), argbText(c.surfaceContainerHighest));
}

// The widely published tonal-spot scheme of the Material baseline seed 0xFF6750A4.
TEST(ColorScheme, MatchesThePublishedSchemeOfTheBaselineSeed) {
    // The neutral roles cross over between the rows: 0xFF49454E is onSurfaceVariant in light and
    // outlineVariant in dark, and 0xFFCAC4CF the reverse.
    const SchemeCase cases[] = {
        {"light", 0xFF6750A4, ThemeBrightness::light, 0xFF65558F, 0xFFFFFFFF, 0xFFE9DDFF, 0xFF625B71, 0xFFE8DEF8,
         0xFF7E5260, 0xFFFFD9E3, 0xFFFDF7FF, 0xFF1D1B20, 0xFF49454E, 0xFF7A757F, 0xFFCAC4CF, 0xFFE6E0E9},
        {"dark", 0xFF6750A4, ThemeBrightness::dark, 0xFFCFBDFE, 0xFF36275D, 0xFF4D3D75, 0xFFCBC2DB, 0xFF4A4458,
         0xFFEFB8C8, 0xFF633B48, 0xFF141218, 0xFFE6E0E9, 0xFFCAC4CF, 0xFF948F99, 0xFF49454E, 0xFF36343A},
    };
    for (const SchemeCase& c : cases) expectScheme(c);
    // SchemeCase has no error roles, so they are checked on their own here.
    const ColorScheme light = ColorScheme::fromSeed(0xFF6750A4, ThemeBrightness::light);
    EXPECT_EQ(argbText(light.error), argbText(0xFFBA1A1A));
    EXPECT_EQ(argbText(light.errorContainer), argbText(0xFFFFDAD6));
    EXPECT_EQ(argbText(ColorScheme::fromSeed(0xFF6750A4, ThemeBrightness::dark).error), argbText(0xFFFFB4AB));
}

// The application's seed and two tenant brand colours (values of this implementation, pinned).
TEST(ColorScheme, PinsTheSchemesOfTheAppSeedAndBrandColours) {
    // A deliberate change to the derivation means new values here. The primary is not the seed
    // itself: yellow 0xFFFACC15 becomes the dark 0xFF725C0C in light, because the accent is moved
    // to tone 40.
    const SchemeCase cases[] = {
        {"app seed light", 0xFF2563EB, ThemeBrightness::light, 0xFF4B5C92, 0xFFFFFFFF, 0xFFDBE1FF, 0xFF595E72,
         0xFFDDE1F9, 0xFF745470, 0xFFFFD6F8, 0xFFFAF8FF, 0xFF1A1B21, 0xFF45464F, 0xFF757680, 0xFFC5C6D0, 0xFFE3E2E9},
        {"app seed dark", 0xFF2563EB, ThemeBrightness::dark, 0xFFB4C5FF, 0xFF1A2D60, 0xFF324478, 0xFFC1C5DD,
         0xFF414659, 0xFFE2BBDB, 0xFF5A3D58, 0xFF121318, 0xFFE3E2E9, 0xFFC5C6D0, 0xFF8F909A, 0xFF45464F, 0xFF34343A},
        {"navy light", 0xFF0F5E9C, ThemeBrightness::light, 0xFF36618E, 0xFFFFFFFF, 0xFFD1E4FF, 0xFF535F70,
         0xFFD7E3F8, 0xFF6B5778, 0xFFF3DAFF, 0xFFF8F9FF, 0xFF191C20, 0xFF43474E, 0xFF73777F, 0xFFC3C6CF, 0xFFE1E2E8},
        {"navy dark", 0xFF0F5E9C, ThemeBrightness::dark, 0xFFA0CAFD, 0xFF003258, 0xFF194975, 0xFFBBC7DB, 0xFF3B4858,
         0xFFD7BEE4, 0xFF523F5F, 0xFF111418, 0xFFE1E2E8, 0xFFC3C6CF, 0xFF8D9199, 0xFF43474E, 0xFF32353A},
        {"yellow light", 0xFFFACC15, ThemeBrightness::light, 0xFF725C0C, 0xFFFFFFFF, 0xFFFEE086, 0xFF685E40,
         0xFFF1E1BB, 0xFF46664B, 0xFFC7ECCA, 0xFFFFF8F0, 0xFF1E1B13, 0xFF4C4639, 0xFF7D7667, 0xFFCEC6B4, 0xFFE9E2D4},
        {"yellow dark", 0xFFFACC15, ThemeBrightness::dark, 0xFFE1C46D, 0xFF3C2F00, 0xFF574500, 0xFFD4C5A1,
         0xFF50462A, 0xFFACCFAF, 0xFF2F4E35, 0xFF16130B, 0xFFE9E2D4, 0xFFCEC6B4, 0xFF979080, 0xFF4C4639, 0xFF38342B},
    };
    for (const SchemeCase& c : cases) expectScheme(c);
}

TEST(ColorScheme, AccentsKeepTheSeedHueAtTheirTones) {
    for (const quint32 seed : {0xFF2563EBu, 0xFF0F5E9Cu, 0xFFFACC15u, 0xFF6750A4u}) {
        const double seedHue = Hct::fromArgb(seed).hue;
        for (const auto brightness : {ThemeBrightness::light, ThemeBrightness::dark}) {
            const ColorScheme s = ColorScheme::fromSeed(seed, brightness);
            const Hct primary = Hct::fromArgb(s.primary);
            // The remainder folds the difference into -180 to 180, so hues on both sides of 0
            // count as close: 1 against 359 gives -358, which folds to 2.
            EXPECT_NEAR(std::remainder(primary.hue - seedHue, 360.0), 0.0, 1.5) << std::hex << seed;
            EXPECT_NEAR(primary.tone, s.isDark() ? 80.0 : 40.0, 0.5);
            EXPECT_NEAR(Hct::fromArgb(s.onSurface).tone, s.isDark() ? 90.0 : 10.0, 0.5);
            // The sign is kept, so a turn of 60 degrees the other way fails. For a seed hue of 330
            // and a tertiary hue of 30 the difference is -300, which folds to 60.
            const double tertiaryTurn = std::remainder(Hct::fromArgb(s.tertiary).hue - seedHue, 360.0);
            EXPECT_NEAR(tertiaryTurn, 60.0, 2.0) << std::hex << seed;
        }
    }
}

}  // namespace
}  // namespace tarvo
