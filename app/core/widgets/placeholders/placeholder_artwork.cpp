/*
 * Paints a square holding either an image or a tinted icon on a rounded tile. The image member
 * decides between them: one show call loads it, the other clears it, and painting tries the image
 * first and falls back to the tile. Both show calls also fix the widget's size and ask for a
 * repaint, so a caller can switch from one to the other.
 */
#include "core/widgets/placeholders/placeholder_artwork.h"

#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

QString assetResourcePath(const QString& path) {
    if (path.startsWith(QChar(':')) || path.startsWith(QChar('/'))) return path;
    return u":/"_s + path;
}

PlaceholderArtwork::PlaceholderArtwork(QWidget* parent) : QWidget(parent) {}

void PlaceholderArtwork::showIllustration(const QString& path, int side) {
    image_ = QImage(assetResourcePath(path));
    // A failed load is only logged: the image stays null, so painting falls back to the tile of an
    // earlier showTile, or draws nothing if there was none.
    if (image_.isNull()) qWarning("Illustration %s could not be read", qPrintable(path));
    setSide(side);
    update();
}

void PlaceholderArtwork::showTile(int side, qreal radius, const QIcon& icon, int iconSize,
                                  std::function<TileColors()> colors) {
    // A leftover illustration would win over the tile in paintEvent.
    image_ = QImage();
    icon_ = icon;
    iconSize_ = iconSize;
    radius_ = radius;
    colors_ = std::move(colors);
    setSide(side);
    update();
}

void PlaceholderArtwork::setSide(int side) { setFixedSize(side, side); }

void PlaceholderArtwork::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF box(rect());
    if (!image_.isNull()) {
        // A 400 by 200 image in a box of 100 becomes 100 by 50 and starts 25 from the top.
        QSizeF fitted = QSizeF(image_.size()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.center().x() - fitted.width() / 2, box.center().y() - fitted.height() / 2,
                            fitted.width(), fitted.height());
        painter.drawImage(target, image_);
        return;
    }
    if (!colors_) return;
    const TileColors colors = colors_();
    QPainterPath tile;
    tile.addRoundedRect(box, radius_, radius_);
    painter.fillPath(tile, QColor::fromRgba(colors.fill));
    paintTintedIcon(painter, icon_, box, iconSize_, colors.icon);
}

}  // namespace tarvo
