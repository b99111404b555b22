#include "core/widgets/map/map_attribution_label.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace tarvo {

namespace {
constexpr qreal textSize = 10;
constexpr int horizontalPadding = AppSpace::s6;
constexpr int verticalPadding = AppSpace::s2;
// The credit stays readable over any tile.
constexpr double backdropOpacity = 0.75;
}  // namespace

MapAttributionLabel::MapAttributionLabel(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont MapAttributionLabel::labelFont() const {
    QFont f = font();
    f.setPixelSize(int(textSize));
    return f;
}

QSize MapAttributionLabel::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 2 * horizontalPadding,
            int(std::ceil(metrics.height())) + 2 * verticalPadding};
}

void MapAttributionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(color_space::withOpacity(AppPalette::white, backdropOpacity)));
    painter.setFont(labelFont());
    painter.setPen(QColor::fromRgba(AppPalette::mapCreditGrey));
    painter.drawText(rect(), int(Qt::AlignCenter), text());
}

}  // namespace tarvo
