/*
 * Measures and paints a small rounded tag by hand. The size hints and the painting use the same
 * font, icon size and padding, so a change to one has to be made in the other or the text will be
 * cut or sit off centre. Setters store the value and ask for a repaint, and those that can alter
 * the size also tell the layout.
 */
#include "features/feedback/presentation/widgets/feedback_pill.h"

#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/icons/tinted_icon.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <cmath>

namespace tarvo {

namespace {
constexpr int pillIconSide = 13;
constexpr int pillIconGap = AppSpace::s4;
// Off the spacing scale: the pill hugs its one line of text.
constexpr int pillVerticalPadding = 4;
}  // namespace

FeedbackPill::Colours FeedbackPill::tinted(quint32 colour) {
    return {colour, color_space::withOpacity(colour, 0.12), color_space::withOpacity(colour, 0.30)};
}

FeedbackPill::FeedbackPill(const QString& key, const QString& label, Colours colours, QWidget* parent)
    : View(parent), label_(label), colours_(colours) {
    setObjectName(key);
    setAccessibleName(label);
    // The hint is the widest the pill may become: a layout can squeeze it, which shortens the
    // text, but does not stretch it. The height is fixed.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void FeedbackPill::setLabel(const QString& label) {
    label_ = label;
    setAccessibleName(label);
    updateGeometry();
    update();
}

void FeedbackPill::setColours(Colours colours) {
    colours_ = colours;
    // Colours do not affect the size, so a repaint is enough and the layout is left alone.
    update();
}

void FeedbackPill::setIcon(const QIcon& icon) {
    icon_ = icon;
    updateGeometry();
    update();
}

QFont FeedbackPill::labelFont() const { return TarvoFonts::ui({.fontSize = 11.5, .fontWeight = 800}).toFont(font()); }

// Fractions are rounded up so that the text is not cut for lack of part of a pixel. The taller of
// text and icon sets the height: a text height of 14.3 gives 15 + 2 * 4 = 23, while a text height
// of 12 yields to the icon and gives 13 + 8 = 21.
QSize FeedbackPill::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    const int lead = icon_.isNull() ? 0 : pillIconSide + pillIconGap;
    const int text = int(std::ceil(metrics.horizontalAdvance(label_)));
    const int height = int(std::ceil(std::max<qreal>(metrics.height(), pillIconSide))) + 2 * pillVerticalPadding;
    return {AppSpace::s10 + lead + text + AppSpace::s10, height};
}

// The smallest width covers the side padding and the icon but no text, since the label can be
// elided away.
QSize FeedbackPill::minimumSizeHint() const {
    const int lead = icon_.isNull() ? 0 : pillIconSide + pillIconGap;
    return {AppSpace::s10 * 2 + lead, sizeHint().height()};
}

void FeedbackPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel pen is centred on its path, so the box is drawn half a pixel inside. For a
    // height of 22 the path runs from 0.5 to 21.5, the stroke fills 0 to 22, and the end radius is
    // 10.5.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QColor::fromRgba(colours_.border), 1));
    painter.setBrush(QColor::fromRgba(colours_.fill));
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);

    QRect content = rect().adjusted(AppSpace::s10, 0, -AppSpace::s10, 0);
    if (!icon_.isNull()) {
        const QRect iconBox = QStyle::alignedRect(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter,
                                                  QSize(pillIconSide, pillIconSide), content);
        paintTintedIcon(painter, icon_, QRectF(iconBox), pillIconSide, colours_.foreground);
        const int lead = pillIconSide + pillIconGap;
        // The icon was placed at the leading edge, which is the right one in a right-to-left
        // layout, so the room it takes comes off that same side.
        content = layoutDirection() == Qt::RightToLeft ? content.adjusted(0, 0, -lead, 0) : content.adjusted(lead, 0, 0, 0);
    }
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(colours_.foreground));
    // A pill narrower than its padding would give a negative width, which is raised to 0 here.
    const QString shown = QFontMetricsF(labelFont()).elidedText(label_, Qt::ElideRight, std::max(content.width(), 0));
    painter.drawText(content, int(Qt::AlignLeading | Qt::AlignVCenter), shown);
}

}  // namespace tarvo
