/*
 * Checks the geometry of a floating button inside an area: its size, its starting corner by
 * reading direction, and how positions are held inside a margin of 16. Areas too small for the
 * full 164 by 56 button shrink it, and those with nothing left between the margins show none.
 */
#include "features/shipment_intake/presentation/zones/add_zone_button_placement.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(AddZoneButtonPlacement, StartsAtTheTopOnTheReadingSideAndStaysInside) {
    const AddZoneButtonPlacement placement(QSizeF(800, 600));
    EXPECT_EQ(placement.buttonSize(), QSizeF(164, 56));
    EXPECT_EQ(placement.defaultPosition(true), QPointF(800 - 164 - 16, 16));
    EXPECT_EQ(placement.defaultPosition(false), QPointF(16, 16));
    EXPECT_EQ(placement.clamp(QPointF(-50, 900)), QPointF(16, 600 - 56 - 16));
    EXPECT_EQ(placement.moveBy(QPointF(16, 16), QPointF(100, 40)), QPointF(116, 56));
    // The start is clamped before the move is added: 5000 becomes 620, then 610. Adding first
    // would give 4990, clamped to 620.
    EXPECT_EQ(placement.moveBy(QPointF(5000, 16), QPointF(-10, 0)), QPointF(800 - 164 - 16 - 10, 16));
    // A smaller area pulls a stored position back inside.
    EXPECT_EQ(AddZoneButtonPlacement(QSizeF(300, 200)).clamp(QPointF(600, 500)),
              QPointF(300 - 164 - 16, 200 - 56 - 16));
}

TEST(AddZoneButtonPlacement, ShowsNoButtonWhereThereIsNoRoom) {
    // Two margins of 16 use up all 32, leaving a width of 0.
    EXPECT_FALSE(AddZoneButtonPlacement(QSizeF(32, 600)).showsButton());
    EXPECT_FALSE(AddZoneButtonPlacement(QSizeF(600, 32)).showsButton());
    EXPECT_FALSE(AddZoneButtonPlacement(QSizeF(10, 10)).showsButton());
    const AddZoneButtonPlacement narrow(QSizeF(100, 60));
    ASSERT_TRUE(narrow.showsButton());
    // What the margins leave: 100 - 32 = 68 and 60 - 32 = 28.
    EXPECT_EQ(narrow.buttonSize(), QSizeF(68, 28));
    // Without room for the margins the button keeps what room there is.
    EXPECT_EQ(narrow.defaultPosition(true), QPointF(16, 16));
    EXPECT_EQ(narrow.clamp(QPointF(100, 100)), QPointF(16, 16));
}
