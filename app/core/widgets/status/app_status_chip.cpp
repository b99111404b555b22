/*
 * Paints a rounded pill with a mark, either an icon or a dot, and one line of text. The setters
 * store state and ask for a repaint, and those that alter the size also ask for a new layout.
 * Measuring and painting share labelFont(), padding() and markSize(), so the size asked for
 * matches what is drawn; a change to one of these reaches both.
 */
#include "core/widgets/status/app_status_chip.h"

#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/tinted_icon.h"
#include "core/widgets/text/painted_text_accessible.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <cmath>

namespace tarvo {

namespace {
constexpr int markGap = AppSpace::s6;
// Off the spacing scale: the chip hugs its one line of text.
constexpr int verticalPadding = 5;
constexpr int denseVerticalPadding = 3;
constexpr int iconSide = 14;
constexpr int denseIconSide = 12;
constexpr int dotSide = 6;
constexpr int denseDotSide = 5;
constexpr qreal cornerRadius = 8;
constexpr qreal denseCornerRadius = 6;
}

AppStatusChip::AppStatusChip(const QString& label, AppStatusKind kind, QWidget* parent)
    : View(parent), label_(label), kind_(kind) {
    setObjectName(u"app_status_chip"_s);
    followPaintedTextAccessibility();
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void AppStatusChip::setLabel(const QString& label) {
    label_ = label;
    changed();
}

// The kind affects colours only, so a repaint is enough and the layout is left alone.
void AppStatusChip::setKind(AppStatusKind kind) {
    kind_ = kind;
    update();
}

// A set colour takes precedence over the kind's colours; an empty one brings those back.
void AppStatusChip::setColor(std::optional<quint32> colour) {
    colour_ = colour;
    update();
}

void AppStatusChip::setIcon(const QIcon& icon) {
    icon_ = icon;
    changed();
}

void AppStatusChip::setDense(bool dense) {
    dense_ = dense;
    changed();
}

// A single custom colour yields all three: itself for text and mark, 10% opacity for the fill and
// 28% for the border.
AppStatusChip::Colours AppStatusChip::colours() const {
    if (colour_)
        return {*colour_, color_space::withOpacity(*colour_, 0.10), color_space::withOpacity(*colour_, 0.28)};
    return {AppStatusKindX::fg(kind_), AppStatusKindX::bg(kind_), AppStatusKindX::border(kind_)};
}

QFont AppStatusChip::labelFont() const {
    return TarvoFonts::ui({.fontSize = dense_ ? 11.0 : 12.0, .fontWeight = 800}).toFont(font());
}

QMargins AppStatusChip::padding() const {
    return dense_ ? QMargins(AppSpace::s8, denseVerticalPadding, AppSpace::s8, denseVerticalPadding)
                  : QMargins(AppSpace::s10, verticalPadding, AppSpace::s10, verticalPadding);
}

int AppStatusChip::markSize() const {
    if (!icon_.isNull()) return dense_ ? denseIconSide : iconSide;
    return dense_ ? denseDotSide : dotSide;
}

QSize AppStatusChip::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    const QMargins pad = padding();
    const int text = int(std::ceil(metrics.horizontalAdvance(label_)));
    const int height = int(std::ceil(std::max<qreal>(metrics.height(), markSize())));
    return {pad.left() + markSize() + markGap + text + pad.right(), pad.top() + height + pad.bottom()};
}

// Leaves the text out, so a tight layout can squeeze the chip down to its mark while the label is
// elided.
QSize AppStatusChip::minimumSizeHint() const {
    const QMargins pad = padding();
    return {pad.left() + markSize() + markGap + pad.right(), sizeHint().height()};
}

QString AppStatusChip::shownLabel() const {
    const QMargins pad = padding();
    // Subtracts the same parts sizeHint() adds, so at the hinted width the label fits whole. A
    // chip narrower than those parts gives a negative room, which is raised to zero.
    const int room = width() - pad.left() - pad.right() - markSize() - markGap;
    return QFontMetricsF(labelFont()).elidedText(label_, Qt::ElideRight, std::max(room, 0));
}

void AppStatusChip::paintEvent(QPaintEvent*) {
    const Colours c = colours();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = dense_ ? denseCornerRadius : cornerRadius;
    painter.setPen(QPen(QColor::fromRgba(c.border), 1));
    painter.setBrush(QColor::fromRgba(c.fill));
    // The half-pixel inset keeps the one-pixel border inside the widget instead of half cut off at
    // its edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    const QMargins pad = padding();
    const QRect content = rect().marginsRemoved(pad);
    const int mark = markSize();
    // The mark sits on the leading side: left in left-to-right layouts, right in right-to-left
    // ones.
    const QRect markBox = QStyle::alignedRect(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter, QSize(mark, mark), content);
    if (!icon_.isNull()) {
        paintTintedIcon(painter, icon_, QRectF(markBox), mark, c.foreground);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(c.foreground));
        painter.drawEllipse(markBox);
    }
    // Takes the mark and its gap off the side where the mark was placed, so the two never overlap.
    const QRect textBox = layoutDirection() == Qt::RightToLeft ? content.adjusted(0, 0, -(mark + markGap), 0)
                                                                : content.adjusted(mark + markGap, 0, 0, 0);
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(c.foreground));
    painter.drawText(textBox, int(Qt::AlignLeading | Qt::AlignVCenter), shownLabel());
}

// For changes that alter sizeHint(): the layout has to ask for it again, and the chip has to be
// repainted even if its size stays the same.
void AppStatusChip::changed() {
    updateGeometry();
    update();
}

}  // namespace tarvo
