#include "core/widgets/map/map_label_placement.h"

#include <gtest/gtest.h>

#include <QtCore/QRandomGenerator>
#include <algorithm>

namespace tarvo {
namespace {

TEST(MapLabelPlacement, NoTwoKeptLabelsOverlapAndTheTopmostWins) {
    struct Case {
        const char* name;
        QList<QRectF> boxes;
        QList<bool> kept;
    };
    const QRectF name(0, 0, 100, 18);
    const Case cases[] = {
        {"none", {}, {}},
        {"apart", {name, name.translated(0, 40), name.translated(200, 0)}, {true, true, true}},
        {"overlapping: the later, drawn above, stays", {name, name.translated(50, 5)}, {false, true}},
        {"touching along an edge", {name, name.translated(100, 0), name.translated(0, 18)}, {true, true, true}},
        {"three on one place", {name, name, name}, {false, false, true}},
        // The middle one is dropped, so the first no longer collides with anything kept.
        {"a chain", {name, name.translated(80, 0), name.translated(160, 0)}, {true, false, true}},
        {"one pixel of overlap", {name, name.translated(99, 17)}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<bool> kept = labelsThatFit(c.boxes);
        EXPECT_EQ(kept, c.kept);
        for (qsizetype i = 0; i < c.boxes.size(); ++i)
            for (qsizetype j = i + 1; j < c.boxes.size(); ++j)
                EXPECT_FALSE(kept[i] && kept[j] && c.boxes[i].intersects(c.boxes[j])) << i << " and " << j;
    }
}

// The overlap is worked out on each box's sides: it must agree with QRectF::intersects for boxes of any sign
// and size, those that only share an edge and empty ones included.
TEST(MapLabelPlacement, KeepsWhatTheRectangleOverlapRuleKeeps) {
    QRandomGenerator random(90);
    for (int round = 0; round < 200; ++round) {
        QList<QRectF> boxes;
        const int count = random.bounded(1, 40);
        for (int i = 0; i < count; ++i)
            boxes << QRectF(random.bounded(-20, 20) * 5, random.bounded(-20, 20) * 5, random.bounded(-4, 8) * 5,
                            random.bounded(-2, 5) * 5);
        QList<bool> expected(boxes.size(), false);
        QList<QRectF> placed;
        for (qsizetype i = boxes.size() - 1; i >= 0; --i) {
            if (std::any_of(placed.cbegin(), placed.cend(), [&](const QRectF& other) { return other.intersects(boxes[i]); }))
                continue;
            expected[i] = true;
            placed << boxes[i];
        }
        ASSERT_EQ(labelsThatFit(boxes), expected) << "round " << round;
    }
}

}  // namespace
}  // namespace tarvo
