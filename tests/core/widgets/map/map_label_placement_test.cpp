#include "core/widgets/map/map_label_placement.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tarvo
