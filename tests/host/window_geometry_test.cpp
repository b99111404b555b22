/*
 * Checks the arithmetic of window positions against tables of worked rectangles: where a new
 * window goes for a given dpi and work area, with and without a frame, and how a monitor's scaled
 * rectangle becomes physical pixels. The last test feeds that physical rectangle to the check of a
 * saved placement, which gives the wrong answer when the two are in different pixels.
 */
#include "window_geometry.h"
#include "window_placement.h"

#include <gtest/gtest.h>

using namespace tarvo::host;

// 1400 x 900 is scaled by dpi / 96, capped to the work area and centred in it. At 120 dpi that
// gives 1750 x 1125, the height is cut to 1040, and the left edge is (1920 - 1750) / 2 = 85.
// Halves are dropped: 521 spare pixels put 260 on the left and 261 on the right. With no work area
// the corner is 10 scaled, so 12 at 120 dpi.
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

// The size is the whole window's: the client area is what the frame leaves of it, so a capped window
// with its frame still fits the work area exactly.
TEST(InitialWindowGeometry, TheFrameIsPartOfTheCappedWindow) {
    // Left, top, right, bottom. A whole window of 1400 x 900 at 260, 70 leaves a client area of
    // 1384 x 861 at 268, 101.
    const QMargins frame(8, 31, 8, 8);
    struct Case {
        const char* name;
        double dpi;
        std::optional<QRect> workArea;
        QRect client;
    } cases[] = {
        {"fits: centred as a whole", 96, QRect(0, 0, 1920, 1040), QRect(268, 101, 1384, 861)},
        {"capped to the work area", 96, QRect(0, 0, 1024, 700), QRect(8, 31, 1008, 661)},
        {"capped height at 120 dpi", 120, QRect(1920, 40, 1920, 1040), QRect(2013, 71, 1734, 1001)},
        {"no monitor information", 96, std::nullopt, QRect(18, 41, 1384, 861)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect client = initialWindowGeometry(c.dpi, c.workArea, frame);
        EXPECT_EQ(client, c.client);
        // Adding the frame back gives the whole window, which is what has to lie inside the work
        // area.
        if (c.workArea) EXPECT_TRUE(c.workArea->contains(client.marginsAdded(frame)));
    }
}

// Only the size is multiplied: a monitor at 1920, 0 with ratio 2 keeps that corner while 1280 x
// 720 grows to 2560 x 1440.
TEST(PhysicalScreenRect, KeepsTheCornerAndScalesTheSize) {
    struct Case {
        QRect scaled;
        qreal ratio;
        QRect physical;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), 1.0, QRect(0, 0, 1920, 1080)},
        {QRect(0, 0, 1280, 720), 1.5, QRect(0, 0, 1920, 1080)},
        {QRect(0, 0, 1536, 864), 1.25, QRect(0, 0, 1920, 1080)},
        {QRect(1920, 0, 1280, 720), 2.0, QRect(1920, 0, 2560, 1440)},
        {QRect(-1280, 200, 1024, 768), 1.25, QRect(-1280, 200, 1280, 960)},
    };
    for (const Case& c : cases) EXPECT_EQ(physicalScreenRect(c.scaled, c.ratio), c.physical) << c.ratio;
}

// The native record counts physical pixels: a window closed in the lower right of a 150 % monitor lies
// beyond Qt's scaled rectangle of that monitor, yet on the monitor itself.
TEST(PhysicalScreenRect, AWindowClosedOnAScaledMonitorIsRestored) {
    // At 150 % this monitor has 1920 x 1080 physical pixels. The window starts at 1400, 800,
    // outside 1280 x 720 but well inside the physical size.
    const QRect scaled(0, 0, 1280, 720);
    const QByteArray saved = packPlacement(placementOf(QRect(1400, 800, 400, 200), false, false));
    EXPECT_FALSE(usablePlacement(saved, {scaled}).has_value()) << "compared in mixed pixels";
    EXPECT_TRUE(usablePlacement(saved, {physicalScreenRect(scaled, 1.5)}).has_value());
}
