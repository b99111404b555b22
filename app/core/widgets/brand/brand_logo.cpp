/*
 * Paints the brand mark as vector shapes, so it fits any size. The setters store a choice and ask
 * for a repaint; the paint event then clips to the corner radius if there is one, centres a square
 * in the widget and has the static painter fill it in brand colours or plain white. That painter
 * uses no widget state, so other code can draw the mark too.
 */
#include "core/widgets/brand/brand_logo.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace tarvo {

namespace {
// The mark's gradient, top to bottom, and its destination dot.
constexpr quint32 markTop = AppPalette::blue600;
constexpr quint32 markBottom = AppPalette::markBlueDeep;
constexpr quint32 markAccent = AppPalette::amber500;
}  // namespace

BrandLogo::BrandLogo(qreal size, QWidget* parent) : View(parent), size_(size) {
    setObjectName(u"brand_logo"_s);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(u"Tarvo"_s);
}

void BrandLogo::setNarrow(bool narrow) {
    narrow_ = narrow;
    // The width hint depends on this flag, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void BrandLogo::setCornerRadius(std::optional<qreal> radius) {
    cornerRadius_ = radius;
    update();
}

void BrandLogo::setWhiteOnDark(bool whiteOnDark) {
    whiteOnDark_ = whiteOnDark;
    update();
}

// Read at paint time, so the answer follows the theme in force at that moment.
bool BrandLogo::paintsWhite() const { return whiteOnDark_ && themeInForce().isDark(); }

// Size 40 gives 44 by 40, or 42 by 40 when narrow (42.4 rounded).
QSize BrandLogo::sizeHint() const {
    return {int(std::round(size_ * (narrow_ ? 1.06 : 1.1))), int(std::round(size_))};
}

void BrandLogo::paintMark(QPainter& painter, const QRectF& square, std::optional<QColor> solid) {
    const qreal s = square.width();
    // Maps fractions of the square to painter coordinates; every shape below is given in such
    // fractions.
    const auto at = [&](qreal x, qreal y) { return square.topLeft() + QPointF(x * s, y * s); };
    // A "T" whose bar runs on as a road toward the destination dot.
    QPainterPath letter;
    letter.addRoundedRect(QRectF(at(0.08, 0.16), at(0.78, 0.38)), 0.08 * s, 0.08 * s);
    letter.addRoundedRect(QRectF(at(0.32, 0.30), at(0.54, 0.88)), 0.08 * s, 0.08 * s);
    // The bar and the stem overlap between 0.30 and 0.38. The default odd-even rule would leave
    // that overlap unpainted.
    letter.setFillRule(Qt::WindingFill);
    QPainterPath dot;
    dot.addEllipse(QRectF(at(0.76, 0.60), at(0.96, 0.80)));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (solid) {
        painter.fillPath(letter.united(dot), *solid);
    } else {
        // The gradient spans exactly the height of the letter, from 0.16 to 0.88.
        QLinearGradient fill(at(0, 0.16), at(0, 0.88));
        fill.setColorAt(0, QColor::fromRgba(markTop));
        fill.setColorAt(1, QColor::fromRgba(markBottom));
        painter.fillPath(letter, fill);
        painter.fillPath(dot, QColor::fromRgba(markAccent));
    }
    painter.restore();
}

void BrandLogo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (cornerRadius_) {
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), *cornerRadius_, *cornerRadius_);
        painter.setClipPath(clip);
    }
    // The shorter side sets the square, so the mark is neither stretched nor cropped in a box of
    // another shape.
    const qreal side = std::min(width(), height());
    const QRectF square((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    paintMark(painter, square, paintsWhite() ? std::optional(QColor::fromRgba(AppPalette::white)) : std::nullopt);
}

}  // namespace tarvo
