/*
 * Paints an icon centred on a faint rounded square, asking a stored function for the colour at
 * each paint; the fixed-colour constructor wraps its value in such a function.
 */
#include "features/public_site/presentation/widgets/tracking_icon_bubble.h"

#include "core/theme/color_space.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr qreal bubbleRadius = 14;
constexpr qreal bubbleIconShare = 0.52;

}  // namespace

TrackingIconBubble::TrackingIconBubble(AppGlyph glyph, std::function<quint32()> colour, int side, QWidget* parent)
    : QWidget(parent), glyph_(glyph), colour_(std::move(colour)) {
    setFixedSize(side, side);
}

TrackingIconBubble::TrackingIconBubble(AppGlyph glyph, quint32 colour, int side, QWidget* parent)
    : TrackingIconBubble(
          glyph, [colour] { return colour; }, side, parent) {}

// Reads the colour once, so square and icon match within a paint.
void TrackingIconBubble::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const quint32 colour = colour_();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), bubbleRadius, bubbleRadius);
    p.fillPath(shape, QColor::fromRgba(color_space::withOpacity(colour, 0.12)));
    // The icon scales with the widget: a side of 44 gives 22.88, rounded to 23. The flag passed to
    // glyphIcon() tells it whether the layout runs right to left.
    paintTintedIcon(p, glyphIcon(glyph_, layoutDirection() == Qt::RightToLeft), QRectF(rect()),
                    qRound(width() * bubbleIconShare), colour);
}

}  // namespace tarvo
