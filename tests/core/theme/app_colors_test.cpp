/*
 * Pins the colour arithmetic that themes rely on: the choice of black or white text, the contrast
 * ratio, and the shift of a colour until it can be read on a background. Colours are 0xAARRGGBB
 * numbers, compared through argbText where the exact value matters. The contrasts checked in the
 * second test explain which cases of the third are kept and which are moved.
 */
#include "core/theme/app_colors.h"

#include "core/theme/argb_text.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(AppColors, ForegroundOnPicksTheStrongerOfBlackAndWhite) {
    // Blue 2563EB has a contrast of 5.17 with white and about 4.06 with black, so white wins.
    const std::pair<quint32, quint32> cases[] = {
        {0xFFFFFFFF, 0xFF000000}, {0xFF000000, 0xFFFFFFFF}, {0xFF2563EB, 0xFFFFFFFF},
        {0xFF0F5E9C, 0xFFFFFFFF}, {0xFFFACC15, 0xFF000000}, {0xFF06B6D4, 0xFF000000},
        // Alpha plays no part: a transparent white still wants black text.
        {0x00FFFFFF, 0xFF000000},
    };
    for (const auto& [colour, expected] : cases)
        EXPECT_EQ(argbText(AppColors::foregroundOn(colour)), argbText(expected)) << argbText(colour);
}

TEST(AppColors, ContrastFollowsTheWcagRatio) {
    // The ratio is (1 + 0.05) / (0 + 0.05) = 21, and swapping the two colours must not change it.
    EXPECT_NEAR(AppColors::contrast(0xFF000000, 0xFFFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(AppColors::contrast(0xFFFFFFFF, 0xFF000000), 21.0, 1e-9);
    EXPECT_NEAR(AppColors::contrast(0xFF777777, 0xFF777777), 1.0, 1e-9);
    EXPECT_NEAR(AppColors::contrast(0xFF2563EB, 0xFFFFFFFF), 5.17, 0.01);
    EXPECT_NEAR(AppColors::contrast(0xFF2563EB, 0xFF151B26), 3.34, 0.01);
    EXPECT_NEAR(AppColors::contrast(0xFF0F5E9C, 0xFF151B26), 2.55, 0.01);
}

TEST(AppColors, ReadableOnKeepsAdjustsOrFallsBackToTheExtreme) {
    struct Case {
        const char* name;
        quint32 colour, background, expected;
    };
    // Each step moves every channel a twentieth of the way to white or black. For 0F5E9C at step 6
    // the red channel goes from 15 to 15 + 240 * 0.3 = 87, which is 57 in hex.
    const Case cases[] = {
        {"contrast above 4.5 is kept", 0xFF2563EB, 0xFFFFFFFF, 0xFF2563EB},
        {"contrast between 3 and 4.5 is kept", 0xFF2563EB, 0xFF151B26, 0xFF2563EB},
        {"dark background lightens: step 6 of 20", 0xFF0F5E9C, 0xFF151B26, 0xFF578EBA},
        {"white on white darkens: step 11 of 20", 0xFFFFFFFF, 0xFFFFFFFF, 0xFF737373},
        {"yellow on white darkens", 0xFFFACC15, 0xFFFFFFFF, 0xFF8A700C},
        // Luminance just over one half counts as light (target black), just under as dark (white);
        // white can never reach 4.5 on that grey, so the target itself comes back.
        {"light grey background darkens: step 12", 0xFFBCBCBC, 0xFFBCBCBC, 0xFF4B4B4B},
        {"mid grey background falls back to white", 0xFFBBBBBB, 0xFFBBBBBB, 0xFFFFFFFF},
        // Alpha is interpolated too.
        {"translucent colour moves its alpha", 0x00FFFFFF, 0xFFFFFFFF, 0x8C737373},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint32 got = AppColors::readableOn(c.colour, c.background);
        EXPECT_EQ(argbText(got), argbText(c.expected));
        // Kept colours need a contrast of only 3, and the black or white fallback may miss 4.5, so
        // just the colours in between are held to it.
        if (got != c.colour && got != 0xFFFFFFFF && got != 0xFF000000) {
            EXPECT_GE(AppColors::contrast(got, c.background), 4.5);
        }
    }
    // Shows that the two greys of the cases above really lie on either side of one half.
    EXPECT_GE(AppColors::luminance(0xFFBCBCBC), 0.5);
    EXPECT_LT(AppColors::luminance(0xFFBBBBBB), 0.5);
}

}  // namespace
}  // namespace tarvo
