/*
 * Checks the plain arithmetic behind the shipment ring without showing a widget. Figures are read
 * from JSON into segments, segments become arcs separated by gaps, and the hit test and the middle
 * angle work from the same segments. The connector's path is checked on its own with hand-picked
 * points. Hit-test angles here run clockwise from twelve o'clock, while the arcs use screen angles
 * in which twelve o'clock is -pi/2.
 */
#include "features/dashboard/presentation/stats/shipment_ring_geometry.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace tarvo;

namespace {

constexpr double pi = std::numbers::pi;
// Side 224 gives 86 and side 208 gives 78 further down: in both cases half the side less 26.
const QSizeF ringBox(224, 224);  // the wide ring: radius 86

// The point at `distance` from the box's centre, `angle` clockwise from twelve o'clock.
QPointF ringPointAt(double angle, double distance) {
    // The cosine is subtracted because y grows downwards. An angle of pi / 2 at distance 86 gives
    // (198, 112), which is three o'clock.
    return QPointF(112 + distance * std::sin(angle), 112 - distance * std::cos(angle));
}

// The parameters follow the status numbers 0 to 4, so the last argument is the count of status 4.
QList<RingSegment> segmentsOf(qint64 delivered, qint64 outForDelivery, qint64 warehouse, qint64 pending, qint64 returned) {
    return ringSegments(Json{{"delivered", delivered}, {"in_transit", outForDelivery}, {"active", warehouse},
                             {"pending", pending}, {"returned", returned}});
}

}  // namespace

TEST(ShipmentRingGeometry, TheHitTestTakesTheBandAroundTheRadiusAndLeavesTheGapsOut) {
    const QList<RingSegment> one = segmentsOf(5, 0, 0, 0, 0);
    const QList<RingSegment> halves = segmentsOf(1, 0, 0, 0, 1);
    // Two equal groups share the turn less two gaps: (2 * pi - 2 * ringGap) / 2. The second arc
    // therefore starts at halfSweep + ringGap = pi, exactly six o'clock.
    const double halfSweep = pi - ringGap;
    // Distances of 14 and 16 bracket the edge of the band on both sides of the radius. The offset
    // of 1e-6 keeps a point just inside an arc, so rounding at the very end cannot decide the
    // result.
    const struct {
        const char* name;
        QList<RingSegment> segments;
        double angle;
        double distance;
        std::optional<int> hit;
    } cases[] = {
        {"on the ring at twelve o'clock, the first arc's start", one, 0, 86, 0},
        {"14 outside the radius", one, 1.0, 86 + 14, 0},
        {"14 inside the radius", one, 1.0, 86 - 14, 0},
        {"16 outside the radius", one, 1.0, 86 + 16, std::nullopt},
        {"16 inside the radius", one, 1.0, 86 - 16, std::nullopt},
        {"one group: in the gap at its end", one, 2 * pi - ringGap / 2, 86, std::nullopt},
        {"one group: just before its end", one, 2 * pi - ringGap - 1e-6, 86, 0},
        {"two halves: the first just before its end", halves, halfSweep - 1e-6, 86, 0},
        {"two halves: between them", halves, halfSweep + ringGap / 2, 86, std::nullopt},
        {"two halves: the second at six o'clock", halves, pi, 86, 4},
        {"two halves: the second further on", halves, 1.5 * pi, 86, 4},
        {"no group above 0", segmentsOf(0, 0, 0, 0, 0), 1.0, 86, std::nullopt},
        {"the centre", one, 0, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hitTestRing(ringPointAt(c.angle, c.distance), ringBox, c.segments), c.hit);
    }
}

TEST(ShipmentRingGeometry, ArcsShareTheTurnLessTheGapsAndTheMiddleAngleIsOnScreen) {
    const QList<RingArc> one = ringArcs(segmentsOf(5, 0, 0, 0, 0));
    ASSERT_EQ(one.size(), 1);
    EXPECT_DOUBLE_EQ(one[0].start, -pi / 2);
    EXPECT_DOUBLE_EQ(one[0].sweep, 2 * pi - ringGap);

    const QList<RingArc> three = ringArcs(segmentsOf(2, 0, 1, 0, 1));
    ASSERT_EQ(three.size(), 3);
    // Three groups are above 0, so three gaps come off the turn. Counts 2, 1 and 1 of 4 then take
    // a half, a quarter and a quarter of what is left.
    const double turn = 2 * pi - 3 * ringGap;
    EXPECT_DOUBLE_EQ(three[0].sweep, turn / 2);
    EXPECT_EQ(three[1].status, 2);
    EXPECT_DOUBLE_EQ(three[1].start, -pi / 2 + turn / 2 + ringGap);
    // The third arc sweeps turn / 4, so its middle lies turn / 8 after its start.
    EXPECT_DOUBLE_EQ(*segmentMidAngle(4, segmentsOf(2, 0, 1, 0, 1)), three[2].start + turn / 8);
    EXPECT_FALSE(segmentMidAngle(1, segmentsOf(2, 0, 1, 0, 1)));  // a count of 0
    // There is no status 5, and an unknown status yields no angle rather than a default one.
    EXPECT_FALSE(segmentMidAngle(5, segmentsOf(2, 0, 1, 0, 1)));
    EXPECT_DOUBLE_EQ(ringRadius(QSizeF(208, 208)), 78);
    EXPECT_DOUBLE_EQ(ringRadius(ringBox), 86);
}

TEST(ShipmentRingGeometry, FiguresReadTheFirstPresentKeyAndTheWarehouseGroupReadsActive) {
    // A null counts as missing and passes on to the next key. Text is accepted only as a whole
    // number, so "15.0" gives 0, whereas a real JSON number is rounded.
    const struct {
        const char* name;
        const char* stats;
        qint64 total;
    } cases[] = {
        {"whole number", R"({"total_shipments":15})", 15},
        {"text of a whole number", R"({"total_shipments":"15"})", 15},
        {"text of a real", R"({"total_shipments":"15.0"})", 0},
        {"a real rounded", R"({"total_shipments":14.6})", 15},
        {"a half away from zero", R"({"total_shipments":-2.5})", -3},
        {"null falls back to total", R"({"total_shipments":null,"total":7})", 7},
        {"missing falls back to total", R"({"total":7})", 7},
        {"neither", R"({})", 0},
        {"a flag", R"({"total_shipments":true})", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ringWholeFigure(Json::parse(c.stats), {"total_shipments", "total"}), c.total);
    }
    // The order of the key list decides: "pending_cod" comes before "cod_to_collect", so 12.5 wins
    // over 3. Real figures also accept text with decimals.
    EXPECT_EQ(ringRealFigure(Json::parse(R"({"pending_cod":"12.5","cod_to_collect":3})"),
                             {"pending_settlement", "pending_cod", "cod_to_collect"}),
              12.5);
    // Text that could be parsed as infinity must end as 0, or it would spread into every sum made
    // with it.
    EXPECT_EQ(ringRealFigure(Json::parse(R"({"pending_settlement":"inf"})"), {"pending_settlement"}), 0);

    // Company-wide: "active_shipments" counts those in transit too; the warehouse group takes "active".
    const QList<RingSegment> segments =
        ringSegments(Json::parse(R"({"active_shipments":42,"active":30,"in_transit":12,"delivered":5})"));
    EXPECT_EQ(segments[2], (RingSegment{2, 30, ringStatusColour(2)}));
    EXPECT_EQ(segments[1].count, 12);
}

TEST(ShipmentRingGeometry, TheConnectorGoesAroundTheRingFromTheFarSide) {
    // The start lies on the right edge of a ring of radius 50 around (100, 100). The path leaves
    // 12 outwards to x = 162, runs to 18 before the target at x = 282, then goes up to y = 50 and
    // across. Element 0 is the start itself.
    const QPainterPath near = ringConnectorPath({QPointF(150, 100), QPointF(300, 50), QPointF(100, 100), 50, 0});
    ASSERT_EQ(near.elementCount(), 5);
    EXPECT_EQ(QPointF(near.elementAt(1)), QPointF(162, 100));
    EXPECT_EQ(QPointF(near.elementAt(2)), QPointF(282, 100));
    EXPECT_EQ(QPointF(near.elementAt(3)), QPointF(282, 50));
    EXPECT_EQ(QPointF(near.elementAt(4)), QPointF(300, 50));

    // Starting on the left with the target on the right, a straight line would cross the ring, so
    // one more corner takes the path below it.
    const QPainterPath far = ringConnectorPath({QPointF(50, 120), QPointF(300, 50), QPointF(100, 100), 50, 0});
    ASSERT_EQ(far.elementCount(), 6);
    EXPECT_DOUBLE_EQ(far.elementAt(2).y, 180);  // below the ring: centre + radius + 30
    EXPECT_EQ(QPointF(far.elementAt(3)), QPointF(282, 180));

    const QPainterPath left = ringConnectorPath({QPointF(60, 80), QPointF(-100, 40), QPointF(100, 100), 50, 0});
    // The last corner before the target is 18 away on the ring's side: -100 + 18 = -82.
    EXPECT_DOUBLE_EQ(left.elementAt(left.elementCount() - 2).x, -82);  // the approach comes from the legend's side
}
