/*
 * Checks the bookkeeping that decides which map tiles stay in memory and which may be fetched. An
 * address goes through startFetch(), which returns false when it must not be asked for now, then
 * finishFetch() with an image or a null one for a failure; draw() tells whether the tile is kept
 * and marks it as recently used. viewMoved() lifts the block on tiles that found no room, but not
 * on failures.
 */
#include "core/widgets/map/tile_cache.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// A square tile of `side` pixels: side * side * 4 bytes.
QImage tileOf(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    return image;
}

TEST(TileCache, TilesStayWithinBothBoundsAndTheOnesDrawnLongestAgoMakeRoom) {
    struct Case {
        const char* name;
        TileCacheBounds bounds;
        int side;
        int kept;
    };
    // The byte case allows 3172 bytes: three tiles of 16 * 16 * 4 = 1024 fit in 3072, a fourth
    // would need 4096.
    const Case cases[] = {
        {"the count bound", {.tiles = 3, .bytes = 1LL << 30}, 8, 3},
        {"the byte bound", {.tiles = 100, .bytes = 3 * 16 * 16 * 4 + 100}, 16, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TileCache cache(c.bounds);
        for (int n = 0; n < 10; ++n) {
            const QString address = u"t%1"_s.arg(n);
            ASSERT_TRUE(cache.startFetch(address));
            cache.finishFetch(address, tileOf(c.side));
            EXPECT_LE(cache.count(), c.bounds.tiles);
            EXPECT_LE(cache.bytes(), c.bounds.bytes);
            // This draw also renews t0, so t1 becomes the oldest and is the first to go when the
            // fourth tile arrives.
            ASSERT_TRUE(cache.draw(u"t0"_s)) << "drawn on every frame, the first tile stays";
        }
        EXPECT_EQ(cache.count(), c.kept);
        EXPECT_EQ(cache.bytes(), qint64(c.kept) * c.side * c.side * 4);
        EXPECT_TRUE(cache.draw(u"t9"_s));
        EXPECT_FALSE(cache.draw(u"t1"_s));
    }
}

TEST(TileCache, ATileIsAskedForOnceAndOneThatMadeRoomAgainOnlyAfterTheViewMoves) {
    TileCache cache({.tiles = 1, .bytes = 40 * 40 * 4});
    ASSERT_TRUE(cache.startFetch(u"a"_s));
    EXPECT_FALSE(cache.startFetch(u"a"_s)) << "being fetched";
    cache.finishFetch(u"a"_s, tileOf(8));
    EXPECT_FALSE(cache.startFetch(u"a"_s)) << "kept";

    ASSERT_TRUE(cache.startFetch(u"b"_s));
    cache.finishFetch(u"b"_s, tileOf(8));
    EXPECT_FALSE(cache.draw(u"a"_s));
    EXPECT_FALSE(cache.startFetch(u"a"_s)) << "a view wider than the bounds fetches each tile once";

    // 64 * 64 * 4 = 16384 bytes exceed the bound of 6400, so the tile is refused without pushing
    // out b.
    ASSERT_TRUE(cache.startFetch(u"huge"_s));
    cache.finishFetch(u"huge"_s, tileOf(64));
    EXPECT_FALSE(cache.draw(u"huge"_s)) << "alone larger than the byte bound";
    EXPECT_TRUE(cache.draw(u"b"_s));
    EXPECT_FALSE(cache.startFetch(u"huge"_s));

    ASSERT_TRUE(cache.startFetch(u"gone"_s));
    cache.finishFetch(u"gone"_s, QImage());
    EXPECT_FALSE(cache.startFetch(u"gone"_s)) << "failed";

    cache.viewMoved();
    EXPECT_TRUE(cache.startFetch(u"a"_s));
    EXPECT_TRUE(cache.startFetch(u"huge"_s));
    EXPECT_FALSE(cache.startFetch(u"gone"_s)) << "a failure is not asked for again when the view moves";
}

TEST(TileCache, FailuresPastTheCountBoundAreForgotten) {
    TileCache cache({.tiles = 2, .bytes = 1LL << 20});
    // With a bound of two, the third failure pushes out the oldest, so f1 may be asked for again
    // while f3 stays blocked.
    for (const QString& address : {u"f1"_s, u"f2"_s, u"f3"_s}) {
        ASSERT_TRUE(cache.startFetch(address));
        cache.finishFetch(address, QImage());
    }
    EXPECT_TRUE(cache.startFetch(u"f1"_s));
    EXPECT_FALSE(cache.startFetch(u"f3"_s));
}

}  // namespace
}  // namespace tarvo
