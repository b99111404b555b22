/*
 * Draws a round tool button whose picture is a stored painting function, called on each paint with
 * a square box and an ink colour. The factories return such functions for three dots and for a
 * chevron, measured as fractions of the box so that they scale with the glyph size. The ink is
 * read from the theme during painting and not kept, so a repaint is enough to pick up new colours.
 */
#include "core/widgets/buttons/glyph_button.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

GlyphButton::GlyphButton(const QString& key, Glyph glyph, int glyphSize, QWidget* parent)
    : QToolButton(parent), glyph_(std::move(glyph)), glyphSize_(glyphSize) {
    setObjectName(key);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
}

GlyphButton::Glyph GlyphButton::horizontalDots() {
    return [](QPainter& painter, const QRectF& box, const QColor& colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const qreal r = box.width() / 10;
        for (int i = -1; i <= 1; ++i)
            painter.drawEllipse(QPointF(box.center().x() + i * box.width() * 0.3, box.center().y()), r, r);
    };
}

GlyphButton::Glyph GlyphButton::chevron(Qt::ArrowType pointing) {
    return [pointing](QPainter& painter, const QRectF& box, const QColor& colour) {
        const qreal w = box.width() * 0.22;
        const qreal h = box.height() * 0.32;
        // The sign turns the arrow: for LeftArrow the point lies at -w and both ends at +w, while
        // any other value gives a right-pointing chevron.
        const qreal tip = pointing == Qt::LeftArrow ? -w : w;
        QPainterPath path;
        path.moveTo(box.center() + QPointF(-tip, -h));
        path.lineTo(box.center() + QPointF(tip, 0));
        path.lineTo(box.center() + QPointF(-tip, h));
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
}

QSize GlyphButton::sizeHint() const {
    const int side = glyphSize_ + 2 * AppSpace::s8;
    return {side, side};
}

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const quint32 ink = AppColors::textSubOn();
    if (isEnabled() && (underMouse() || isDown() || hasFocus())) {
        painter.setPen(Qt::NoPen);
        // Pressed wins over hover and focus, which share the fainter tint.
        painter.setBrush(QColor::fromRgba(color_space::withOpacity(ink, isDown() ? 0.16 : 0.08)));
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    const QRectF box(QPointF(0, 0), QSizeF(glyphSize_, glyphSize_));
    // The box is built at the origin and then moved so that its centre meets the button's centre,
    // whatever size a layout gave.
    glyph_(painter, box.translated(QRectF(rect()).center() - box.center()),
           QColor::fromRgba(isEnabled() ? ink : color_space::withOpacity(ink, 0.38)));
}

}  // namespace tarvo
