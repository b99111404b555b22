#include "core/widgets/map/map_label_placement.h"

#include <vector>

namespace tarvo {

namespace {

// A box's sides, left to right and top to bottom whatever the sign of its size.
struct Sides {
    qreal left, right, top, bottom;
};

Sides sidesOf(const QRectF& box) {
    Sides sides{box.x(), box.x(), box.y(), box.y()};
    (box.width() < 0 ? sides.left : sides.right) += box.width();
    (box.height() < 0 ? sides.top : sides.bottom) += box.height();
    return sides;
}

// The overlap QRectF::intersects() finds, on sides worked out once per box: frames of hundreds of labels
// ask it thousands of times.
bool overlap(const Sides& a, const Sides& b) {
    if (a.left == a.right || b.left == b.right || a.top == a.bottom || b.top == b.bottom) return false;
    return !(a.left >= b.right || b.left >= a.right || a.top >= b.bottom || b.top >= a.bottom);
}

}  // namespace

QList<bool> labelsThatFit(const QList<QRectF>& boxes) {
    QList<bool> kept(boxes.size(), false);
    std::vector<Sides> placed;
    placed.reserve(boxes.size());
    for (qsizetype i = boxes.size() - 1; i >= 0; --i) {
        const Sides box = sidesOf(boxes[i]);
        bool covered = false;
        for (const Sides& other : placed) {
            if (overlap(other, box)) {
                covered = true;
                break;
            }
        }
        if (covered) continue;
        kept[i] = true;
        placed.push_back(box);
    }
    return kept;
}

}  // namespace tarvo
