/*
 * Compares the exact rectangles FlowLayout gives its items with coordinates worked out by hand. No
 * window is shown: the tests call setGeometry on the layout directly, so the width under test is
 * the one passed in. heightForWidth is asked as well, since the height it promises has to match
 * the lines that setGeometry then makes.
 */
#include "framework/view/flow_layout.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>
#include <array>
#include <memory>

using namespace tarvo;

namespace {
// These sizes are built into the expected numbers below, so changing one means working out the
// tables again. For example, the second item starts at 4 + 50 + 10 = 64.
constexpr int margin = 4;
constexpr int itemSpacing = 10;
constexpr int lineSpacing = 5;
const std::array<QSize, 4> itemSizes{{{50, 10}, {30, 20}, {40, 10}, {20, 10}}};

// Four fixed-size items in a flow. The host owns the layout and, through addWidget, the items; it
// is declared first because the layout's initializer uses it.
struct Flow {
    QWidget host;
    FlowLayout* layout = new FlowLayout(&host);
    std::array<QWidget*, 4> items{};

    Flow() {
        layout->setContentsMargins(margin, margin, margin, margin);
        layout->setHorizontalSpacing(itemSpacing);
        layout->setVerticalSpacing(lineSpacing);
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i] = new QWidget;
            items[i]->setFixedSize(itemSizes[i]);
            layout->addWidget(items[i]);
        }
    }
};
}  // namespace

TEST(FlowLayout, WrapsAtTheWidthItIsGivenInBothDirections) {
    constexpr int none = -1;
    struct Case {
        int width;
        int hidden;                          // index of an item hidden for the case, or none
        std::array<QPoint, 4> leftToRight;   // top-left corners
        std::array<int, 4> rightToLeftX;     // same lines, mirrored
        int height;
    };
    // At 150 the margins leave 142: the first three items take 50 + 10 + 30 + 10 + 40 = 140, and
    // the fourth would need 170, so it wraps. Its line starts at 4 + 20 + 5 = 29, and the total
    // height is 29 + 10 + 4 = 43. At 200 there is room for the 170, so one line of 4 + 20 + 4 = 28
    // remains.
    const Case cases[] = {
        {200, none, {{{4, 4}, {64, 4}, {104, 4}, {154, 4}}}, {146, 106, 56, 26}, 28},
        {150, none, {{{4, 4}, {64, 4}, {104, 4}, {4, 29}}}, {96, 56, 6, 126}, 43},
        {100, none, {{{4, 4}, {64, 4}, {4, 29}, {54, 29}}}, {46, 6, 56, 26}, 43},
        // Only as wide as the widest item: one item a line.
        {58, none, {{{4, 4}, {4, 19}, {4, 44}, {4, 59}}}, {4, 24, 14, 34}, 73},
        // A hidden item takes no room.
        {150, 1, {{{4, 4}, {}, {64, 4}, {114, 4}}}, {96, 0, 46, 16}, 18},
    };
    for (const auto& c : cases) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << "width " << c.width << ", hidden " << c.hidden
                                            << (direction == Qt::RightToLeft ? ", right to left" : ""));
            // Built anew for each direction, so no hidden item or earlier geometry carries over.
            Flow flow;
            flow.host.setLayoutDirection(direction);
            if (c.hidden != none) flow.items[c.hidden]->hide();
            EXPECT_EQ(flow.layout->heightForWidth(c.width), c.height);
            flow.layout->setGeometry(QRect(0, 0, c.width, c.height));
            for (int i = 0; i < 4; ++i) {
                // The hidden item's entries in the table are fillers and are not compared.
                if (i == c.hidden) continue;
                // A mirrored x is the width minus the left-to-right x minus the item's width: at
                // 200 the second item gets 200 - 64 - 30 = 106. Lines break at the same items, so
                // y is shared.
                const QPoint expected = direction == Qt::LeftToRight
                                            ? c.leftToRight[i]
                                            : QPoint(c.rightToLeftX[i], c.leftToRight[i].y());
                EXPECT_EQ(flow.items[i]->geometry(), QRect(expected, itemSizes[i])) << "item " << i;
            }
        }
    }
}

TEST(FlowLayout, CentredVerticallyShorterItemsStandInTheMiddleOfTheirLine) {
    Flow flow;
    // The 10-pixel first item in the 20-pixel line moves down by (20 - 10) / 2 = 5, from 4 to 9.
    flow.layout->setAlignment(Qt::AlignVCenter);
    flow.layout->setGeometry(QRect(0, 0, 150, 43));
    // The first line is as tall as its 20-pixel item; the lone item of the second keeps its top.
    EXPECT_EQ(flow.items[0]->geometry(), QRect(QPoint(4, 9), itemSizes[0]));
    EXPECT_EQ(flow.items[1]->geometry(), QRect(QPoint(64, 4), itemSizes[1]));
    EXPECT_EQ(flow.items[3]->geometry(), QRect(QPoint(4, 29), itemSizes[3]));
}

TEST(FlowLayout, ASingleLineIsItsHintAndTheWidestItemItsMinimum) {
    Flow flow;
    // The hint comes to 178 by 28 and the minimum to 58 by 28. The latter is the width of the
    // one-item-a-line case above.
    EXPECT_EQ(flow.layout->sizeHint(), QSize(50 + 30 + 40 + 20 + 3 * itemSpacing + 2 * margin, 20 + 2 * margin));
    EXPECT_EQ(flow.layout->minimumSize(), QSize(50 + 2 * margin, 20 + 2 * margin));
    EXPECT_TRUE(flow.layout->hasHeightForWidth());
}

TEST(FlowLayout, ItemsWiderThanTheLineAreNarrowedToIt) {
    struct WideWidget : QWidget {
        QSize sizeHint() const override { return {300, 10}; }
    };
    QWidget host;
    auto* layout = new FlowLayout(&host);
    auto* wide = new WideWidget;
    // The minimum of 20 is what allows the widget to go below its hint of 300 to the 120
    // available.
    wide->setMinimumSize(20, 10);
    layout->addWidget(wide);
    layout->setGeometry(QRect(0, 0, 120, 10));
    EXPECT_EQ(wide->geometry(), QRect(0, 0, 120, 10));
}

TEST(FlowLayout, TilesTakeTheWidthOfTheirRuleAndTheHeightOfTheirLine) {
    QWidget host;
    auto* layout = new FlowLayout(&host);
    layout->setSpacing(itemSpacing);
    // The 20 and 10 subtracted are the gaps of 10 between three or two tiles, so both widths used
    // below give tiles of 100: (320 - 20) / 3 and (210 - 10) / 2.
    layout->setTileWidth([](int available) { return available >= 300 ? (available - 20) / 3 : (available - 10) / 2; });
    std::array<QWidget*, 3> tiles{};
    const std::array<int, 3> heights{10, 30, 20};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i] = new QWidget;
        // Only a minimum is set, so a short tile is free to grow to the height of its line: the
        // first goes from 10 to 30.
        tiles[i]->setMinimumHeight(heights[i]);
        layout->addWidget(tiles[i]);
    }
    EXPECT_EQ(layout->heightForWidth(320), 30);
    layout->setGeometry(QRect(0, 0, 320, 30));
    EXPECT_EQ(tiles[0]->geometry(), QRect(0, 0, 100, 30));
    EXPECT_EQ(tiles[2]->geometry(), QRect(220, 0, 100, 30));

    // Two a line: the first line as tall as its taller tile, the short last line its own.
    EXPECT_EQ(layout->heightForWidth(210), 30 + itemSpacing + 20);
    layout->setGeometry(QRect(0, 0, 210, 60));
    EXPECT_EQ(tiles[0]->geometry(), QRect(0, 0, 100, 30));
    EXPECT_EQ(tiles[1]->geometry(), QRect(110, 0, 100, 30));
    EXPECT_EQ(tiles[2]->geometry(), QRect(0, 40, 100, 20));
    // The tiles' width comes from the rule, and they set no minimum width of their own, so nothing
    // holds the layout open.
    EXPECT_EQ(layout->minimumSize().width(), 0);
}
