#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QPainterPath>
#include <optional>

namespace tarvo {

// The shipment status ring's figures and geometry, as pure functions so they can be checked by table.

// A figure of the statistics: the first of the keys that is present and not null. Whole numbers: a whole
// number as it is, another number rounded (halves away from zero), anything else read as the text of a
// whole number, 0 when it is none ("15" is 15, "15.0" is 0). Reals: a number, or text read as a real.
qint64 ringWholeFigure(const Json& stats, std::initializer_list<const char*> keys);
double ringRealFigure(const Json& stats, std::initializer_list<const char*> keys);

// The five status groups in their fixed order: 0 delivered, 1 out for delivery, 2 in the warehouse,
// 3 pending, 4 returned.
struct RingSegment {
    int status = 0;
    qint64 count = 0;
    quint32 colour = 0;

    friend bool operator==(const RingSegment&, const RingSegment&) = default;
};
QList<RingSegment> ringSegments(const Json& stats);
// The colour of a status, the blue of "no group" for any other number.
quint32 ringStatusColour(int status);

inline constexpr double ringGap = 0.028;   // radians between neighbouring arcs
inline constexpr double ringInset = 26;    // from the box's half side to the ring's radius
inline constexpr double ringHitBand = 15;  // how far inside or outside the radius a pointer still hits

// The ring's radius in a box: half its shorter side less the inset.
double ringRadius(const QSizeF& box);

// The status whose arc lies under a point of the ring box, or none (outside the band, in a gap, or no
// group above 0). Angles run clockwise from twelve o'clock; both ends of an arc belong to it.
std::optional<int> hitTestRing(const QPointF& point, const QSizeF& box, const QList<RingSegment>& segments);

// The middle angle of a status's arc on screen (0 at three o'clock, clockwise, the ring starting at -π/2),
// or none when its count is 0 or it is no status.
std::optional<double> segmentMidAngle(int status, const QList<RingSegment>& segments);

// One arc of the drawing: its start on screen (radians, clockwise from three o'clock) and its sweep.
struct RingArc {
    int status = 0;
    double start = 0;
    double sweep = 0;
};
QList<RingArc> ringArcs(const QList<RingSegment>& segments);

// The connector from a point just outside the ring to the anchor of a legend chip: out along the radius,
// around below or above the ring when the point is on the far side, across and into the chip.
struct RingConnector {
    QPointF ringPoint;
    QPointF legendAnchor;
    QPointF centre;
    double radius = 0;
    quint32 colour = 0;

    friend bool operator==(const RingConnector&, const RingConnector&) = default;
};
QPainterPath ringConnectorPath(const RingConnector& connector);

}  // namespace tarvo
