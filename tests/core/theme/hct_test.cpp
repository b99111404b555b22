#include "core/theme/cam16.h"
#include "core/theme/color_space.h"
#include "core/theme/hct.h"
#include "core/theme/tonal_palette.h"

#include "core/theme/argb_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Published CAM16 / HCT reference values of the primaries and the extremes.
TEST(Hct, MatchesTheReferenceAppearanceOfKnownColours) {
    struct Case {
        quint32 argb;
        double j, chroma, hue, tone;
    };
    const Case cases[] = {
        {0xFFFF0000, 46.445, 113.357, 27.408, 53.233},
        {0xFF00FF00, 79.331, 108.410, 142.139, 87.737},
        {0xFF0000FF, 25.465, 87.230, 282.788, 32.302},
        {0xFFFFFFFF, 100.0, 2.869, 209.492, 100.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.argb, 16).toStdString());
        const Cam16 cam = Cam16::fromArgb(c.argb);
        const Hct hct = Hct::fromArgb(c.argb);
        EXPECT_NEAR(cam.j, c.j, 0.01);
        EXPECT_NEAR(cam.chroma, c.chroma, 0.01);
        EXPECT_NEAR(cam.hue, c.hue, 0.01);
        EXPECT_NEAR(hct.tone, c.tone, 0.01);
    }
    const Hct black = Hct::fromArgb(0xFF000000);
    EXPECT_NEAR(black.chroma, 0.0, 1e-9);
    EXPECT_NEAR(black.tone, 0.0, 1e-9);
}

TEST(Hct, SolvingTheAppearanceOfAColourGivesTheColourBack) {
    for (const quint32 argb : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF2563EBu, 0xFF0F5E9Cu, 0xFFFACC15u,
                               0xFF06B6D4u, 0xFF808080u, 0xFF123456u, 0xFFFFFFFFu, 0xFF000000u}) {
        const Hct hct = Hct::fromArgb(argb);
        EXPECT_EQ(argbText(Hct::toArgb(hct.hue, hct.chroma, hct.tone)), argbText(argb));
    }
}

// The published tonal palette of pure blue at its own hue and chroma; below tone 40 the gamut holds
// less chroma than asked, so these also check the clipping to the most chroma that fits.
TEST(TonalPalette, MatchesTheReferencePaletteOfBlue) {
    const Hct blue = Hct::fromArgb(0xFF0000FF);
    const TonalPalette palette(blue.hue, blue.chroma);
    const std::pair<int, quint32> tones[] = {
        {100, 0xFFFFFFFF}, {95, 0xFFF1EFFF}, {90, 0xFFE0E0FF}, {80, 0xFFBEC2FF}, {70, 0xFF9DA3FF}, {60, 0xFF7C84FF},
        {50, 0xFF5A64FF},  {40, 0xFF343DFF}, {30, 0xFF0000EF}, {10, 0xFF00006E}, {0, 0xFF000000},
    };
    for (const auto& [tone, expected] : tones) EXPECT_EQ(argbText(palette.tone(tone)), argbText(expected)) << "tone " << tone;
}

TEST(TonalPalette, KeepsTheToneEverywhereAndTheHueWhereTheGamutAllows) {
    for (const double hue : {0.0, 27.4, 142.1, 209.5, 272.2, 359.0}) {
        const TonalPalette palette(hue, 36.0);
        EXPECT_EQ(palette.tone(100), 0xFFFFFFFFu);
        EXPECT_EQ(palette.tone(0), 0xFF000000u);
        for (const double tone : {10.0, 30.0, 50.0, 70.0, 90.0}) {
            const Hct got = Hct::fromArgb(palette.tone(tone));
            EXPECT_NEAR(got.tone, tone, 0.5) << hue << " @ " << tone;
            // Rounding to 8-bit channels moves the hue of dark, weakly coloured tones the most.
            if (tone >= 30.0 && got.chroma > 10.0) {
                EXPECT_NEAR(std::remainder(got.hue - hue, 360.0), 0.0, 2.0) << hue << " @ " << tone;
            }
        }
    }
    // No chroma gives the plain grey of the tone.
    EXPECT_EQ(TonalPalette(120.0, 0.0).tone(50), color_space::argbFromLstar(50));
    EXPECT_EQ(color_space::argbFromLstar(50), 0xFF777777u);
}

}  // namespace
}  // namespace tarvo
