/*
 * Table tests for two functions that size placeholders: the first turns the width, height and
 * requested illustration size of an empty view into an artwork side and a spacing, the second does
 * so for an error view from its height. A missing height stands for an unbounded one. Rows sit on
 * both sides of the limits, so a limit moved by one pixel fails a row.
 */
#include "core/widgets/placeholders/placeholder_metrics.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The expected pair is artwork side, then spacing. The side is the smaller of the requested size
// and what the room allows: at 300 x 200 a request of 40 stays 40, while 176 at 800 x 250 is cut
// to 56.
struct EmptyCase {
    int width;
    std::optional<int> height;
    int illustrationSize;
    PlaceholderMetrics expected;
};

TEST(PlaceholderMetrics, EmptyViewShrinksArtworkAndSpacingWithTheRoomOffered) {
    const EmptyCase cases[] = {
        {800, 250, 176, {56, 8}},            // a card 250 high: tiny
        {800, 259, 176, {56, 8}},
        {800, 260, 176, {96, 12}},           // short from 260
        {800, 300, 176, {96, 12}},
        {800, 329, 176, {96, 12}},
        {800, 330, 176, {176, 28}},
        {400, std::nullopt, 176, {120, 20}},  // an unbounded list 400 wide: narrow only
        {419, 900, 176, {120, 20}},
        {420, 900, 176, {176, 28}},
        {1200, std::nullopt, 220, {220, 28}},  // wide and tall: the full size
        {1200, std::nullopt, 90, {90, 28}},
        {300, 200, 40, {40, 8}},               // a small illustration is never enlarged
        {300, std::nullopt, 100, {100, 20}},
    };
    for (const EmptyCase& c : cases) {
        // -1 in a trace means that no height was given.
        SCOPED_TRACE(testing::Message() << c.width << " x " << (c.height ? *c.height : -1) << " size "
                                        << c.illustrationSize);
        EXPECT_EQ(emptyViewMetrics(c.width, c.height, c.illustrationSize), c.expected);
    }
}

TEST(PlaceholderMetrics, ErrorViewGoesByItsHeightAlone) {
    const struct {
        std::optional<int> height;
        PlaceholderMetrics expected;
    } cases[] = {
        {100, {76, 8}}, {320, {76, 8}},   {329, {76, 8}},   {330, {96, 12}},        {399, {96, 12}},
        {400, {176, 28}}, {2000, {176, 28}}, {std::nullopt, {176, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height ? *c.height : -1);
        EXPECT_EQ(errorViewMetrics(c.height), c.expected);
    }
}

}  // namespace
