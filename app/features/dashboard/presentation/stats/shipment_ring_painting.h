#pragma once

#include "features/dashboard/presentation/stats/shipment_ring_geometry.h"

#include <optional>

class QPainter;

namespace tarvo {

// What the ring draws: its groups, the highlighted one and the track's colour. Equal values draw the
// same, so a view repaints only when this changes.
struct RingPaint {
    QList<RingSegment> segments;
    std::optional<int> highlighted;
    quint32 track = 0;

    friend bool operator==(const RingPaint&, const RingPaint&) = default;
};

// The track, then a glow behind a highlighted group and one open arc a group with round caps, over an
// area of `size` centred on it.
void paintShipmentRing(QPainter& painter, const QSizeF& size, const RingPaint& ring);

// The connector's path twice (a wide faint stroke and a thin strong one), then a dot at each end.
void paintRingConnector(QPainter& painter, const RingConnector& connector);

}  // namespace tarvo
