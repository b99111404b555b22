/*
 * Paints the status ring and its connector line with a painter supplied by the caller.
 * paintShipmentRing gets radius and arcs from the geometry functions and paints from back to
 * front: track, glow, arcs. Arc colours are looked up from the status, so the colour stored in a
 * segment has no effect here. Both entry points change the painter's pen, brush and render hints
 * and leave them changed.
 */
#include "features/dashboard/presentation/stats/shipment_ring_painting.h"

#include "core/theme/color_space.h"

#include <QtGui/QPainter>
#include <cmath>
#include <numbers>

namespace tarvo {

namespace {

constexpr double trackWidth = 12;
constexpr double trackOpacity = 0.45;
constexpr double glowWidth = 26;
constexpr double glowOpacity = 0.13;
constexpr double arcWidth = 16;
constexpr double highlightedArcWidth = 20;

// Qt's arcs take sixteenths of a degree, counter-clockwise; the ring's angles run clockwise on screen.
int sixteenths(double radians) { return int(std::lround(-radians * 180 / std::numbers::pi * 16)); }

// The round caps reach half the pen's width past both ends of the arc, so a stroke looks slightly
// longer than its sweep.
void strokeArc(QPainter& painter, const QRectF& box, const RingArc& arc, quint32 colour, double width) {
    QPen pen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(box, sixteenths(arc.start), sixteenths(arc.sweep));
}

}  // namespace

void paintShipmentRing(QPainter& painter, const QSizeF& size, const RingPaint& ring) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(size.width() / 2, size.height() / 2);
    const double radius = ringRadius(size);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(ring.track, trackOpacity)), trackWidth, Qt::SolidLine,
                        Qt::RoundCap));
    // drawEllipse fills with the current brush, so the brush is cleared to keep the ring hollow.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(box);
    const QList<RingArc> arcs = ringArcs(ring.segments);
    for (const RingArc& arc : arcs) {
        // With no highlighted group the optional is empty and differs from any status, so no glow
        // is drawn.
        if (arc.status != ring.highlighted) continue;
        strokeArc(painter, box, arc, color_space::withOpacity(ringStatusColour(arc.status), glowOpacity), glowWidth);
    }
    // A second pass keeps the glow beneath all arcs; in a single loop it would cover the end of
    // the arc painted before it.
    for (const RingArc& arc : arcs) {
        strokeArc(painter, box, arc, ringStatusColour(arc.status),
                  arc.status == ring.highlighted ? highlightedArcWidth : arcWidth);
    }
}

void paintRingConnector(QPainter& painter, const RingConnector& connector) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = ringConnectorPath(connector);
    painter.setBrush(Qt::NoBrush);
    // The wide stroke comes first, so the thin line lies on top of its own halo.
    for (const auto& [width, opacity] : {std::pair{5.0, 0.08}, std::pair{1.6, 0.92}}) {
        painter.setPen(QPen(QColor::fromRgba(color_space::withOpacity(connector.colour, opacity)), width, Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    // The dots are filled without an outline, and come last so that they cover the ends of the
    // line.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(connector.colour));
    painter.drawEllipse(connector.ringPoint, 3.2, 3.2);
    painter.drawEllipse(connector.legendAnchor, 2.6, 2.6);
}

}  // namespace tarvo
