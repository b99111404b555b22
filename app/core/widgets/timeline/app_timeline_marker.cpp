/*
 * Paints a tinted circle at the top of a fixed-width column, with an icon or a dot in it and a
 * connector below unless it is the last. Sizes are chosen once, in the constructor, from the
 * density.
 */
#include "core/widgets/timeline/app_timeline_marker.h"

#include "core/theme/app_colors.h"
#include "core/theme/color_space.h"
#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
QColor colourOf(quint32 argb) { return QColor::fromRgba(argb); }
}  // namespace

AppTimelineMarker::AppTimelineMarker(quint32 colour, std::optional<QIcon> icon, bool dense, bool last,
                                     QWidget* parent)
    : QWidget(parent), colour_(colour), icon_(std::move(icon)), metrics_(AppTimelineMetrics::of(dense)), last_(last) {
    setFixedWidth(int(std::ceil(metrics_.markerDiameter)));
    // The gap under an entry belongs to its marker column too, so the connector reaches the next marker.
    setMinimumHeight(int(std::ceil(metrics_.markerDiameter)) + (last ? 0 : metrics_.entryGap));
    // The height can grow with the row, so long texts lengthen the connector.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void AppTimelineMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal diameter = metrics_.markerDiameter;
    const QPointF centre(width() / 2.0, diameter / 2.0);

    if (!last_) {
        const qreal half = metrics_.connectorWidth / 2;
        // Starts under the circle, not at its centre: the circle's fill is translucent and the
        // line would show through.
        painter.fillRect(QRectF(centre.x() - half, diameter, metrics_.connectorWidth, height() - diameter),
                         colourOf(AppColors::borderColor()));
    }

    const qreal pen = 1;
    painter.setPen(QPen(colourOf(color_space::withOpacity(colour_, 0.45)), pen));
    painter.setBrush(colourOf(color_space::withOpacity(colour_, 0.14)));
    // The outline is centred on the radius, so half of it is taken off: 26 across gives 12.5, and
    // the stroke ends at 13, inside the widget.
    painter.drawEllipse(centre, diameter / 2 - pen / 2, diameter / 2 - pen / 2);

    // A null icon is treated like none and gets the dot.
    if (icon_ && !icon_->isNull()) {
        paintTintedIcon(painter, *icon_, QRectF(0, 0, width(), diameter), int(std::round(metrics_.iconSize)),
                        colour_);
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(colour_));
    const qreal dot = metrics_.dotDiameter / 2;
    painter.drawEllipse(centre, dot, dot);
}

}  // namespace tarvo
