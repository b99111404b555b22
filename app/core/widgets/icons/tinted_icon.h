#pragma once

#include <QtCore/QtGlobal>
#include <QtGui/QImage>

class QIcon;
class QPainter;
class QRectF;

namespace tarvo {

// Draws a one-colour icon centred in the box at `size` logical pixels, recoloured to `argb` (its shape
// kept, its own colours dropped), as the blocks show icons in their content colour.
void paintTintedIcon(QPainter& painter, const QIcon& icon, const QRectF& box, int size, quint32 argb);

// The icon a block last recoloured, kept for its next paint of the same icon, size, colour, pixel ratio and
// interface direction: a block painted every frame, as over a live map, recolours its icon once.
class TintedIconCache {
public:
    struct Key {
        qint64 icon = 0;
        int size = 0;
        qreal ratio = 0;
        quint32 argb = 0;
        bool rightToLeft = false;  // an icon may point along the reading direction
        bool operator==(const Key&) const = default;
    };
    const QImage* find(const Key& key) const { return key == key_ && !image_.isNull() ? &image_ : nullptr; }
    const QImage& keep(const Key& key, QImage image);

private:
    Key key_;
    QImage image_;
};

// The same drawing, the recoloured icon taken from `cache` when it holds it.
void paintTintedIcon(QPainter& painter, const QIcon& icon, const QRectF& box, int size, quint32 argb,
                     TintedIconCache& cache);

}  // namespace tarvo
