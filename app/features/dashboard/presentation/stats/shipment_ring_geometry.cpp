/*
 * Reads counts from the statistics JSON and turns them into the angles, hit areas and connector
 * line of a ring chart. The data goes from ringSegments, which gives five groups in status order,
 * to ringArcs for drawing and hitTestRing for the pointer. Both of these drop groups without a
 * positive count and take their sweeps from sweepOf, so what is drawn and what is hit share the
 * same angles. They differ in the zero direction: arcs start at -π/2 on screen, while the hit test
 * counts from 0 at twelve o'clock. The functions keep no state between calls.
 */
#include "features/dashboard/presentation/stats/shipment_ring_geometry.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"

#include <QtCore/QLineF>
#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double connectorElbow = 12;
constexpr double connectorClearance = 30;
constexpr double connectorApproach = 18;

// The pointer leads into `stats`, so it is valid only while that object lives unchanged. A key
// holding null counts as absent, and the search goes on to the next key.
const Json* firstPresent(const Json& stats, std::initializer_list<const char*> keys) {
    if (!stats.is_object()) return nullptr;
    for (const char* key : keys) {
        const auto found = stats.find(key);
        if (found != stats.end() && !found->is_null()) return &*found;
    }
    return nullptr;
}

// Zero and negative counts are dropped here, before totals and gaps are worked out, so an empty
// group takes neither an arc nor a gap.
QList<RingSegment> visibleSegments(const QList<RingSegment>& segments) {
    QList<RingSegment> visible;
    for (const RingSegment& segment : segments)
        if (segment.count > 0) visible << segment;
    return visible;
}

double visibleTotal(const QList<RingSegment>& visible) {
    double total = 0;
    for (const RingSegment& segment : visible) total += double(segment.count);
    return total;
}

// One gap per visible group is taken off the full turn before it is shared out. Counts 3 and 1
// leave 2π - 0.056 = 6.227, giving sweeps of 4.670 and 1.557; with the two gaps they fill the
// circle. `total` must be above 0, which holds for any segment that visibleSegments kept.
double sweepOf(const RingSegment& segment, double total, qsizetype visible) {
    return double(segment.count) / total * (fullTurn - double(visible) * ringGap);
}

}  // namespace

qint64 ringWholeFigure(const Json& stats, std::initializer_list<const char*> keys) {
    const Json* value = firstPresent(stats, keys);
    if (!value) return 0;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number_float()) {
        const double real = value->get<double>();
        // NaN and infinity have no integer value, so they become 0 before the cast; 2.5 becomes 3.
        return std::isfinite(real) ? qint64(std::round(real)) : 0;
    }
    bool ok = false;
    const qint64 parsed = jsonText(*value).toLongLong(&ok);
    return ok ? parsed : 0;
}

double ringRealFigure(const Json& stats, std::initializer_list<const char*> keys) {
    const Json* value = firstPresent(stats, keys);
    if (!value) return 0;
    if (value->is_number()) return value->get<double>();
    bool ok = false;
    const double parsed = jsonText(*value).toDouble(&ok);
    // Text such as "inf" or "nan" can parse as a real, so a successful parse still has to be
    // finite.
    return ok && std::isfinite(parsed) ? parsed : 0;
}

quint32 ringStatusColour(int status) {
    switch (status) {
    case 0: return AppPalette::emerald500;
    case 1: return AppPalette::sky500;
    case 2: return AppPalette::zinc300;
    case 3: return AppPalette::slate500;
    case 4: return AppPalette::rose600;
    default: return AppPalette::blue600;
    }
}

// The company-wide statistics also carry "active_shipments", which counts the shipments in transit too;
// the warehouse group reads "active" so that no shipment is counted in two groups.
QList<RingSegment> ringSegments(const Json& stats) {
    // The position in this array is the status number, so its order has to match the cases of
    // ringStatusColour.
    const qint64 counts[] = {ringWholeFigure(stats, {"delivered"}), ringWholeFigure(stats, {"in_transit"}),
                             ringWholeFigure(stats, {"active"}), ringWholeFigure(stats, {"pending"}),
                             ringWholeFigure(stats, {"returned"})};
    QList<RingSegment> segments;
    // Groups with a count of 0 stay in the list; dropping them is left to the geometry functions.
    for (int status = 0; status < 5; ++status) segments << RingSegment{status, counts[status], ringStatusColour(status)};
    return segments;
}

double ringRadius(const QSizeF& box) { return std::min(box.width(), box.height()) / 2 - ringInset; }

QList<RingArc> ringArcs(const QList<RingSegment>& segments) {
    const QList<RingSegment> visible = visibleSegments(segments);
    const double total = visibleTotal(visible);
    QList<RingArc> arcs;
    // Screen angles are 0 at three o'clock, so a quarter turn back puts the first arc at twelve.
    double start = -std::numbers::pi / 2;
    for (const RingSegment& segment : visible) {
        const double sweep = sweepOf(segment, total, visible.size());
        arcs << RingArc{segment.status, start, sweep};
        start += sweep + ringGap;
    }
    return arcs;
}

std::optional<int> hitTestRing(const QPointF& point, const QSizeF& box, const QList<RingSegment>& segments) {
    const QList<RingSegment> visible = visibleSegments(segments);
    if (visible.isEmpty()) return std::nullopt;
    const QPointF v = point - QPointF(box.width() / 2, box.height() / 2);
    const double distance = std::hypot(v.x(), v.y());
    const double radius = box.width() / 2 - ringInset;
    // In a square box of side 200 the radius is 74, so distances from 59 to 89 hit, both limits
    // included.
    if (distance < radius - ringHitBand || distance > radius + ringHitBand) return std::nullopt;
    // atan2 is 0 at three o'clock and grows clockwise because y points down. The quarter turn
    // moves 0 to twelve o'clock, which leaves the upper left quadrant negative: the direction (-1,
    // -1) gives -π/4, and the full turn makes it 7π/4.
    double angle = std::atan2(v.y(), v.x()) + std::numbers::pi / 2;
    if (angle < 0) angle += fullTurn;
    const double total = visibleTotal(visible);
    double start = 0;
    // This walk has to advance exactly as the one in ringArcs does, or the pointer would report a
    // neighbour of the arc drawn under it.
    for (const RingSegment& segment : visible) {
        const double sweep = sweepOf(segment, total, visible.size());
        if (angle >= start && angle <= start + sweep) return segment.status;
        start += sweep + ringGap;
    }
    return std::nullopt;
}

std::optional<double> segmentMidAngle(int status, const QList<RingSegment>& segments) {
    if (status < 0 || status > 4) return std::nullopt;
    for (const RingArc& arc : ringArcs(segments))
        if (arc.status == status) return arc.start + arc.sweep / 2;
    return std::nullopt;
}

QPainterPath ringConnectorPath(const RingConnector& connector) {
    const QPointF s = connector.ringPoint;
    const QPointF e = connector.legendAnchor;
    const QPointF c = connector.centre;
    // The sign of the legend's side: 1 when the anchor is right of the centre or level with it, -1
    // when it is left. It mirrors the final approach.
    const double k = e.x() >= c.x() ? 1 : -1;
    const QPointF out = s - c;
    double length = std::hypot(out.x(), out.y());
    // A ring point on the centre has no direction; dividing by 1 then keeps the elbow on that
    // point.
    if (length == 0) length = 1;
    const QPointF elbow = s + out / length * connectorElbow;
    const bool onLegendSide = (k > 0 && s.x() >= c.x()) || (k < 0 && s.x() <= c.x());
    QPainterPath path(s);
    path.lineTo(elbow);
    double height = elbow.y();
    // A point on the far side first goes past the ring, so the crossing does not cut through it.
    // With centre (100, 100), radius 74, ring point (20, 100) and anchor (300, 40), the line runs
    // by (8, 100), (8, 204), (282, 204) and (282, 40) to the anchor.
    if (!onLegendSide) {
        height = s.y() >= c.y() ? c.y() + connector.radius + connectorClearance
                                : c.y() - connector.radius - connectorClearance;
        path.lineTo(elbow.x(), height);
    }
    const double approachX = e.x() - connectorApproach * k;
    path.lineTo(approachX, height);
    path.lineTo(approachX, e.y());
    path.lineTo(e);
    return path;
}

}  // namespace tarvo
