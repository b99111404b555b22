/*
 * Draws a short text button from a stored picture, which is rebuilt only when the text, size,
 * pixel ratio or font has changed. Other paints just copy the picture.
 */
#include "core/widgets/map/map_attribution_label.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
constexpr qreal textSize = 10;
constexpr int horizontalPadding = AppSpace::s6;
constexpr int verticalPadding = AppSpace::s2;
// The credit stays readable over any tile.
constexpr double backdropOpacity = 0.75;
}  // namespace

MapAttributionLabel::MapAttributionLabel(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont MapAttributionLabel::labelFont() const {
    QFont f = font();
    f.setPixelSize(int(textSize));
    return f;
}

// Rounds the text's measure up before adding padding, so fractional widths are not cut off.
QSize MapAttributionLabel::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * horizontalPadding,
            int(std::ceil(metrics.height())) + 2 * verticalPadding};
}

void MapAttributionLabel::drawPicture() {
    const qreal ratio = devicePixelRatioF();
    picture_ = QPixmap(size() * ratio);
    // Set before painting, so the text is laid out in logical coordinates.
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(QColor::fromRgba(color_space::withOpacity(AppPalette::white, backdropOpacity)));
    // Remembered so that paintEvent can notice a new text.
    pictureText_ = text();
    QPainter painter(&picture_);
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(AppPalette::mapCreditGrey));
    painter.drawText(rect(), int(Qt::AlignCenter), pictureText_);
}

void MapAttributionLabel::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Compares against the same rounded product drawPicture() allocates; otherwise fractional
    // ratios could redraw on every paint.
    if (picture_.isNull() || pictureText_ != text() || picture_.size() != size() * ratio ||
        picture_.devicePixelRatio() != ratio)
        drawPicture();
    QPainter(this).drawPixmap(0, 0, picture_);
}

void MapAttributionLabel::changeEvent(QEvent* event) {
    // paintEvent does not compare fonts, so a font change has to drop the picture here.
    if (event->type() == QEvent::FontChange) picture_ = {};
    QAbstractButton::changeEvent(event);
}

}  // namespace tarvo
