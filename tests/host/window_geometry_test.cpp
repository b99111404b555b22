#include "window_geometry.h"

#include <gtest/gtest.h>

using namespace tarvo::host;

TEST(InitialWindowGeometry, ScalesCapsAndCentres) {
    struct Case {
        const char* name;
        double dpi;
        std::optional<QRect> workArea;
        QRect expected;
    } cases[] = {
        {"96 dpi, 1920x1040", 96, QRect(0, 0, 1920, 1040), QRect(260, 70, 1400, 900)},
        {"120 dpi, capped height", 120, QRect(0, 0, 1920, 1040), QRect(85, 0, 1750, 1040)},
        {"144 dpi, 2560x1400", 144, QRect(0, 0, 2560, 1400), QRect(230, 25, 2100, 1350)},
        {"odd difference goes right", 96, QRect(0, 0, 1921, 1041), QRect(260, 70, 1400, 900)},
        {"work area smaller than the window", 96, QRect(0, 0, 1024, 700), QRect(0, 0, 1024, 700)},
        {"work area not at the origin", 96, QRect(1920, 40, 1920, 1040), QRect(2180, 110, 1400, 900)},
        {"no monitor information", 120, std::nullopt, QRect(12, 12, 1750, 1125)},
        {"fractional scale truncates", 109, std::nullopt, QRect(11, 11, 1589, 1021)},
    };
    for (const Case& c : cases) EXPECT_EQ(initialWindowGeometry(c.dpi, c.workArea), c.expected) << c.name;
}
