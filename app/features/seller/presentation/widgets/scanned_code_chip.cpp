/*
 * Draws a code and a delete mark as one button, split so that repainting is cheap. The frame with
 * its mark comes from a shared pixmap cache, and the code is elided and laid out ahead of painting
 * in shown_. Whatever changes the code, the width or the font must run prepareText again, which
 * setCode, resizeEvent and changeEvent do. The press itself is the base button's clicked signal,
 * which the owner handles.
 */
#include "features/seller/presentation/widgets/scanned_code_chip.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/color_space.h"
#include "core/theme/theme_in_force.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QPixmapCache>

namespace tarvo {

namespace {

constexpr int chipSidePadding = 10;
constexpr int chipMarkSize = 10;
constexpr int chipMarkGap = 8;
constexpr int chipHeight = 30;
constexpr qreal chipTint = 0.10;

}  // namespace

ScannedCodeChip::ScannedCodeChip(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    // Focus comes by Tab and not by a click, so a mouse press does not bring the focus border.
    setFocusPolicy(Qt::TabFocus);
}

void ScannedCodeChip::setCode(const QString& code) {
    if (code == text()) return;
    // The text is set first because both calls below read it back through text().
    setText(code);
    retranslate();
    prepareText();
    update();
}

QRectF ScannedCodeChip::textBox() const {
    // At a width of 120 the code gets 120 - 20 - 8 - 10 = 82 pixels.
    return {qreal(chipSidePadding), 0, qreal(width() - chipSidePadding * 2 - chipMarkGap - chipMarkSize), qreal(height())};
}

void ScannedCodeChip::prepareText() {
    shown_.setText(fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox().width())));
    // Without this QStaticText guesses the format, and a code that looks like markup would be
    // drawn as rich text.
    shown_.setTextFormat(Qt::PlainText);
    shown_.prepare(QTransform(), font());
}

void ScannedCodeChip::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    prepareText();
}

void ScannedCodeChip::retranslate() {
    setToolTip(trText(u"شيل "_s, u"Remove "_s) + text());
    setAccessibleName(toolTip());
}

void ScannedCodeChip::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    if (event->type() == QEvent::FontChange) prepareText();
    QAbstractButton::changeEvent(event);
}

QSize ScannedCodeChip::sizeHint() const {
    // Applies the style's font first, so the measurement below uses the font that is painted.
    ensurePolished();
    // A pixel or two over the advance, which rounds, so the code is never cut by its own width.
    const int textWidth = fontMetrics().horizontalAdvance(text()) + 2;
    // An advance of 70 gives 20 + 72 + 8 + 10 = 110, and textBox() at that width leaves 72, enough
    // for the whole code.
    return {chipSidePadding * 2 + textWidth + chipMarkGap + chipMarkSize, chipHeight};
}

// The box and its delete mark, drawn once per size and colours: a screenful of chips of one size shares it.
QPixmap ScannedCodeChip::frame(bool focused, bool hovered) const {
    const quint32 primary = themeInForce().scheme.primary;
    const quint32 border = focused ? primary : AppColors::borderColor();
    const quint32 fill = color_space::withOpacity(primary, hovered ? chipTint * 2 : chipTint);
    const quint32 markColor = AppColors::textSubOn();
    const qreal ratio = devicePixelRatioF();
    // The key names each input of the drawing below. Anything new that changes the picture must
    // join it, or chips would share a wrong pixmap.
    const QString key = u"scanned-code-chip:%1x%2@%3:%4:%5:%6"_s.arg(width()).arg(height()).arg(ratio).arg(border).arg(fill).arg(markColor);
    QPixmap drawn;
    if (QPixmapCache::find(key, &drawn)) return drawn;
    // Sized in device pixels: a chip of 120 by 30 at ratio 2 takes 240 by 60, while the painting
    // stays in logical units.
    drawn = QPixmap(size() * ratio);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the one-pixel border on pixel centres and keeps it inside the
    // pixmap.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor::fromRgba(border), 1));
    p.setBrush(QColor::fromRgba(fill));
    p.drawRoundedRect(box, AppRadius::rSmall, AppRadius::rSmall);
    const QRectF mark(width() - chipSidePadding - chipMarkSize, (height() - chipMarkSize) / 2.0, chipMarkSize,
                      chipMarkSize);
    p.setPen(QPen(QColor::fromRgba(markColor), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mark.topLeft(), mark.bottomRight());
    p.drawLine(mark.topRight(), mark.bottomLeft());
    // Painting must end before the pixmap is shared with the cache and the caller.
    p.end();
    QPixmapCache::insert(key, drawn);
    return drawn;
}

void ScannedCodeChip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, frame(hasFocus(), underMouse()));
    // The code reads left to right and the mark stands after it, in either page direction.
    p.setPen(QColor::fromRgba(AppColors::textOn()));
    p.drawStaticText(QPointF(chipSidePadding, (height() - shown_.size().height()) / 2.0), shown_);
}

}  // namespace tarvo
