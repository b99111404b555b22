#include "features/dashboard/presentation/today/today_tiles.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(TodayTiles, ShortcutsFiveThreeOrTwoARowAndFlowTilesAsManyAsFitFromOneHundredFifty) {
    const struct {
        int width;
        int shortcut;
        int flow;
    } cases[] = {
        {1000, 192, 192},  // five a row: six shortcuts make two rows (five and one)
        {980, 188, 188},
        {979, 319, 187},  // shortcuts three a row
        {700, 226, 167},  // two rows of three shortcuts; four flow tiles a row
        {660, 213, 157},
        {659, 324, 157},  // shortcuts two a row
        {500, 245, 160},  // three rows of two shortcuts; three flow tiles a row
        {300, 145, 300},
        {140, 65, 140},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(todayShortcutWidth(c.width), c.shortcut);
        EXPECT_EQ(todayFlowTileWidth(c.width), c.flow);
    }
}
