/*
 * Draws a round colour button and reports presses without deciding its own checked state. The
 * owner receives the press through onChosen and then sets the check on whichever swatch it wants;
 * paintEvent adds the ring and check mark from that state. The colour text serves as accessible
 * name, object name suffix and source of the fill.
 */
#include "features/company_setup/presentation/steps/colour_swatch.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace tarvo {

namespace {

constexpr qreal swatchRingWidth = 3;
constexpr qreal swatchCheckStroke = 2.5;

}  // namespace

ColourSwatch::ColourSwatch(QString colourText, std::function<void()> onChosen, QWidget* parent)
    : QAbstractButton(parent), colourText_(std::move(colourText)) {
    setCheckable(true);
    setAutoExclusive(false);
    setFixedSize(diameter, diameter);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(colourText_);
    setObjectName(u"setup-colour-"_s + colourText_);
    // The step decides which swatch is checked; a press only reports the choice.
    connect(this, &QAbstractButton::clicked, this, [this, onChosen = std::move(onChosen)] {
        // Qt has already toggled a checkable button when clicked is emitted, so this puts the
        // earlier state back before the owner is told. Without it, pressing the chosen swatch
        // again would leave it unchecked unless the owner corrected it.
        setChecked(!isChecked());
        onChosen();
    });
}

QColor ColourSwatch::colourOf(const QString& text) {
    bool ok = false;
    // Seven characters are "#" plus six hexadecimal digits: "#1D4ED8" is read as 0x1D4ED8. With
    // another length or prefix ok stays false, and a failed parse clears it, so both end in grey.
    const uint rgb = text.startsWith(u'#') && text.size() == 7 ? text.mid(1).toUInt(&ok, 16) : 0;
    return ok ? QColor::fromRgb(rgb) : QColor::fromRgba(AppPalette::slate400);
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves room for the ring: a 40 pixel swatch gets a 34 pixel circle.
    const QRectF box = QRectF(rect()).adjusted(swatchRingWidth, swatchRingWidth, -swatchRingWidth, -swatchRingWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(colourText_));
    painter.drawEllipse(box);
    if (!isChecked()) return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textOn()), swatchRingWidth));
    // A pen is centred on its path, so an inset of half the ring's width keeps the 3 pixel stroke
    // inside the widget and just outside the circle.
    painter.drawEllipse(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    QPainterPath check;
    const QPointF c = box.center();
    // With a 34 pixel circle s is 6.8, so the mark runs from 6.8 left of the centre, down to 4.8
    // below it, then up to 6.8 right and 4.1 above.
    const qreal s = box.width() / 5;
    check.moveTo(c + QPointF(-s, 0));
    check.lineTo(c + QPointF(-s / 3, s * 0.7));
    check.lineTo(c + QPointF(s, -s * 0.6));
    painter.setPen(QPen(Qt::white, swatchCheckStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(check);
}

}  // namespace tarvo
