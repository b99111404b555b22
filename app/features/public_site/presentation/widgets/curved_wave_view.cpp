/*
 * Paints a two-colour strip with a curved edge and keeps its colours in step with the theme. The
 * colours are chosen at construction and again on style or palette changes, always through
 * coloursFor; setColours stores them and asks for a repaint. The shape is worked out from the
 * current size at each paint, so resizing needs no stored path.
 */
#include "features/public_site/presentation/widgets/curved_wave_view.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// Written as alpha, red, green, blue; the leading FF makes each colour opaque.
constexpr quint32 waveDarkBackground = 0xFF082046;
constexpr quint32 waveDarkBand = 0xFF0D1119;
constexpr quint32 waveLightBackground = 0xFFF4F8FD;

}  // namespace

CurvedWaveView::Colours CurvedWaveView::coloursFor(bool dark) {
    return dark ? Colours{waveDarkBackground, waveDarkBand} : Colours{waveLightBackground, AppPalette::white};
}

// All points are fractions of the size. In a strip of 1000 by 100 the edge starts at (0, 34), the
// two curves meet at (740, 34) and end at (1000, 28); the lines then close the area along the
// bottom.
QPainterPath CurvedWaveView::waveShape(const QSizeF& size) {
    const qreal w = size.width(), h = size.height();
    QPainterPath shape(QPointF(0, 0.34 * h));
    shape.cubicTo(0.24 * w, 1.02 * h, 0.52 * w, 0.96 * h, 0.74 * w, 0.34 * h);
    shape.cubicTo(0.86 * w, 0.02 * h, 0.94 * w, 0.08 * h, w, 0.28 * h);
    shape.lineTo(w, h);
    shape.lineTo(0, h);
    shape.closeSubpath();
    return shape;
}

CurvedWaveView::CurvedWaveView(QWidget* parent) : QWidget(parent), colours_(coloursFor(themeInForce().isDark())) {
    setObjectName(u"landing-wave"_s);
}

bool CurvedWaveView::setColours(const Colours& colours) {
    if (colours == colours_) return false;
    colours_ = colours;
    update();
    return true;
}

void CurvedWaveView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The background covers the whole strip first, and the wave is painted over its lower part.
    painter.fillRect(rect(), QColor::fromRgba(colours_.background));
    painter.fillPath(waveShape(size()), QColor::fromRgba(colours_.wave));
}

void CurvedWaveView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new theme reaches every widget as a new style sheet and palette.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        setColours(coloursFor(themeInForce().isDark()));
}

}  // namespace tarvo
