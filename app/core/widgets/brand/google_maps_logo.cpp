/*
 * Draws the word mark letter by letter as outlines, each with a white halo and its own colour. The
 * size hint and the paint event use the same font, so the fixed width matches what is painted.
 */
#include "core/widgets/brand/google_maps_logo.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <array>
#include <cmath>

namespace tarvo {

namespace {
constexpr int markHeight = 16;
// The letters leave a pixel above and below them for their halo.
constexpr int letterPixels = markHeight - 2;
constexpr int sidePadding = AppSpace::s2;
// The stroke is centred on the outline, so half of it, 1.25 pixels, shows outside the letter.
constexpr qreal haloWidth = 2.5;
// One colour for each letter of the word, in order. The paint loop indexes this array by letter
// position, so a longer word needs more entries.
constexpr std::array<quint32, 6> letterColours{AppPalette::googleBlue,   AppPalette::googleRed,
                                               AppPalette::googleYellow, AppPalette::googleBlue,
                                               AppPalette::googleGreen,  AppPalette::googleRed};
const QString word = u"Google"_s;
}  // namespace

GoogleMapsLogo::GoogleMapsLogo(QWidget* parent) : QWidget(parent) {
    setAccessibleName(u"Google Maps"_s);
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QFont GoogleMapsLogo::markFont() const {
    QFont f(u"Sans Serif"_s);
    f.setPixelSize(letterPixels);
    f.setWeight(QFont::DemiBold);
    return f;
}

QSize GoogleMapsLogo::sizeHint() const {
    return {int(std::ceil(QFontMetricsF(markFont()).horizontalAdvance(word))) + 2 * sidePadding, markHeight};
}

void GoogleMapsLogo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont f = markFont();
    const QFontMetricsF metrics(f);
    // Centres the line of text: with height 16, ascent 13 and descent 3 the baseline is at 13.
    const qreal baseline = (height() + metrics.ascent() - metrics.descent()) / 2.0;
    qreal x = sidePadding;
    for (qsizetype i = 0; i < word.size(); ++i) {
        QPainterPath letter;
        // A path is used because only an outline can be stroked for the halo and then filled.
        letter.addText(QPointF(x, baseline), f, word.mid(i, 1));
        // A white halo keeps the letters readable over any tile.
        painter.strokePath(letter, QPen(QColor::fromRgba(AppPalette::white), haloWidth));
        painter.fillPath(letter, QColor::fromRgba(letterColours[size_t(i)]));
        x += metrics.horizontalAdvance(word.mid(i, 1));
    }
}

}  // namespace tarvo
