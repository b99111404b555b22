/*
 * Pins down how a window's placement is saved and judged when it is read back. Records are built
 * from a rectangle by normalAt or from raw corners by savedWithCorners, then packed, so the
 * acceptance tests work on bytes as they would be stored. Further tests cover the show command
 * used on restoring and the choice of a dark title bar.
 */
#include "window_placement.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tarvo::host;

namespace {
// placementOf supplies the corners; the show command and flags it chose are then overwritten, so a
// test can pair values freely.
WindowPlacementRecord normalAt(QRect rect, quint32 show = WindowPlacementRecord::normal, quint32 flags = 0) {
    WindowPlacementRecord r = placementOf(rect, false, false);
    r.showCommand = show;
    r.flags = flags;
    return r;
}
// A record with these corners as saved, whatever they are.
QByteArray savedWithCorners(qint32 left, qint32 top, qint32 right, qint32 bottom) {
    // Corners are set directly because a QRect holds its width as an int and could not carry the
    // oversized spans tested below.
    WindowPlacementRecord r;
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return packPlacement(r);
}
const QList<QRect> oneMonitor{QRect(0, 0, 1920, 1080)};
constexpr qint32 lowest = std::numeric_limits<qint32>::min();
constexpr qint32 highest = std::numeric_limits<qint32>::max();
}  // namespace

TEST(WindowPlacementRecord, PacksLittleEndianInFieldOrderAndRoundTrips) {
    WindowPlacementRecord r;
    r.flags = 2;
    r.showCommand = 3;
    r.minX = -1;
    r.minY = -32000;
    r.maxX = 7;
    r.maxY = 8;
    r.left = 100;
    r.top = 50;
    r.right = 1500;
    r.bottom = 950;
    const QByteArray bytes = packPlacement(r);
    // Ten fields of four bytes follow a four-byte length, which makes 44; the length counts
    // itself.
    ASSERT_EQ(bytes.size(), 44);
    EXPECT_EQ(bytes.left(12), QByteArray::fromHex("2c000000" "02000000" "03000000"));
    // Negative values are two's complement, low byte first: -32000 is ffff8300 and is stored as 00
    // 83 ff ff.
    EXPECT_EQ(bytes.mid(12, 8), QByteArray::fromHex("ffffffff" "0083ffff"));
    EXPECT_EQ(bytes.mid(28, 16), QByteArray::fromHex("64000000" "32000000" "dc050000" "b6030000"));
    EXPECT_EQ(unpackPlacement(bytes), r);
    // Right and bottom lie just past the rectangle, so the width is 1500 - 100 = 1400, without the
    // extra 1 of QRect::right().
    EXPECT_EQ(r.normalRect(), QRect(100, 50, 1400, 900));
}

// An overlap is enough: 800 x 600 at 1800, 1000 shares just 120 x 80 pixels with the monitor and
// is used. Corners from lowest to highest span more than a qint32 holds, so a plain subtraction
// would overflow; such records are refused. From -1000 to highest - 1000 the span is exactly
// highest, the largest one accepted.
TEST(WindowPlacementRecord, OnlyAWholeValidRecordOnAConnectedMonitorIsUsed) {
    const QByteArray good = packPlacement(normalAt(QRect(100, 100, 800, 600)));
    QByteArray wrongLength = good;
    // Changes the low byte of the stored length from 44 to 40 while the array stays 44 bytes long,
    // so the field is tested apart from the size.
    wrongLength[0] = 40;
    struct Case {
        const char* name;
        std::optional<QByteArray> saved;
        QList<QRect> monitors;
        bool used;
    } cases[] = {
        {"nothing saved", std::nullopt, oneMonitor, false},
        {"valid on the monitor", good, oneMonitor, true},
        {"40 bytes", good.left(40), oneMonitor, false},
        {"48 bytes", good + QByteArray(4, '\0'), oneMonitor, false},
        {"length field not 44", wrongLength, oneMonitor, false},
        {"monitor no longer connected", packPlacement(normalAt(QRect(2500, 100, 800, 600))), oneMonitor, false},
        {"partly on a monitor", packPlacement(normalAt(QRect(1800, 1000, 800, 600))), oneMonitor, true},
        {"on the second monitor", packPlacement(normalAt(QRect(2500, 100, 800, 600))),
         {QRect(0, 0, 1920, 1080), QRect(1920, 0, 2560, 1440)}, true},
        {"empty rectangle", packPlacement(normalAt(QRect(100, 100, 0, 0))), oneMonitor, false},
        {"right before left", savedWithCorners(900, 100, 100, 700), oneMonitor, false},
        {"the widest corners a record holds", savedWithCorners(lowest, 100, highest, 700), oneMonitor, false},
        {"wider than a rectangle can be", savedWithCorners(lowest + 1, 100, highest, 700), oneMonitor, false},
        {"taller than a rectangle can be", savedWithCorners(100, lowest + 1, 900, highest), oneMonitor, false},
        {"as wide and tall as a rectangle can be", savedWithCorners(-1000, -1000, highest - 1000, highest - 1000),
         oneMonitor, true},
        {"no monitors", good, {}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(usablePlacement(c.saved, c.monitors).has_value(), c.used) << c.name;
}

// A minimised window is not restored minimised: it returns as maximised or normal, depending on
// what it was before.
TEST(WindowPlacementRecord, RestoredShowCommandFollowsTheMaximisedFlag) {
    struct Case {
        const char* name;
        bool minimized, maximized;
        quint32 restored;
    } cases[] = {
        {"closed maximised", false, true, WindowPlacementRecord::maximized},
        {"closed normal", false, false, WindowPlacementRecord::normal},
        {"minimised after maximised", true, true, WindowPlacementRecord::maximized},
        {"minimised after normal", true, false, WindowPlacementRecord::normal},
    };
    for (const Case& c : cases) {
        const WindowPlacementRecord record = placementOf(QRect(10, 10, 800, 600), c.minimized, c.maximized);
        EXPECT_EQ(restoredShowCommand(record), c.restored) << c.name;
    }
    // A saved maximised window stays maximised whatever its flags say.
    EXPECT_EQ(restoredShowCommand(normalAt(QRect(0, 0, 10, 10), WindowPlacementRecord::maximized, 0)),
              WindowPlacementRecord::maximized);
}

// Zero means dark and the other numbers tried mean light. A missing value stays missing, so a
// caller can tell "not known" from "light".
TEST(TitleBarTheme, DarkOnlyWhenTheUserChoseDarkApps) {
    EXPECT_EQ(darkTitleBarFor(0u), true);
    EXPECT_EQ(darkTitleBarFor(1u), false);
    EXPECT_EQ(darkTitleBarFor(7u), false);
    EXPECT_EQ(darkTitleBarFor(std::nullopt), std::nullopt);
}
