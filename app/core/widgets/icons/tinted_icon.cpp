/*
 * Recolours an icon by rendering it to an image at the painter's pixel ratio and replacing its
 * colour while keeping its alpha, then draws it centred in a box. One overload does this on every
 * call; the other first looks in a cache that holds a single image.
 */
#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>

namespace tarvo {

namespace {

qreal ratioOf(const QPainter& painter) { return painter.device() ? painter.device()->devicePixelRatioF() : 1.0; }

QImage tintedImage(const QIcon& icon, int size, qreal ratio, quint32 argb) {
    QImage image = icon.pixmap(QSize(size, size), ratio).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter tint(&image);
        // SourceIn keeps the image's alpha and takes the colour from the fill, so soft edges
        // survive.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), QColor::fromRgba(argb));
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

void drawCentred(QPainter& painter, const QImage& image, const QRectF& box, qreal ratio) {
    // Uses the image's real size, which may differ from the one asked for: 48 pixels at ratio 2
    // show as 24.
    const QSizeF shown = QSizeF(image.size()) / ratio;
    const QPointF topLeft(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2);
    painter.drawImage(QRectF(topLeft, shown), image);
}

}  // namespace

void paintTintedIcon(QPainter& painter, const QIcon& icon, const QRectF& box, int size, quint32 argb) {
    if (icon.isNull() || size <= 0) return;
    const qreal ratio = ratioOf(painter);
    drawCentred(painter, tintedImage(icon, size, ratio, argb), box, ratio);
}

// Replaces the previous entry; the returned reference holds until the next keep().
const QImage& TintedIconCache::keep(const Key& key, QImage image) {
    key_ = key;
    image_ = std::move(image);
    return image_;
}

void paintTintedIcon(QPainter& painter, const QIcon& icon, const QRectF& box, int size, quint32 argb,
                     TintedIconCache& cache) {
    if (icon.isNull() || size <= 0) return;
    const qreal ratio = ratioOf(painter);
    // Everything that changes the picture must be in the key.
    const TintedIconCache::Key key{icon.cacheKey(), size, ratio, argb, QGuiApplication::isRightToLeft()};
    const QImage* kept = cache.find(key);
    drawCentred(painter, kept ? *kept : cache.keep(key, tintedImage(icon, size, ratio, argb)), box, ratio);
}

}  // namespace tarvo
