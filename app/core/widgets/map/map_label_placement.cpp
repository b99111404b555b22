#include "core/widgets/map/map_label_placement.h"

#include <algorithm>

namespace tarvo {

QList<bool> labelsThatFit(const QList<QRectF>& boxes) {
    QList<bool> kept(boxes.size(), false);
    QList<QRectF> placed;
    placed.reserve(boxes.size());
    for (qsizetype i = boxes.size() - 1; i >= 0; --i) {
        const QRectF& box = boxes[i];
        if (std::any_of(placed.cbegin(), placed.cend(), [&](const QRectF& other) { return other.intersects(box); }))
            continue;
        kept[i] = true;
        placed << box;
    }
    return kept;
}

}  // namespace tarvo
