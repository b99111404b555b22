/*
 * Places child widgets in equal columns and derives its own height from its width. All the
 * arithmetic sits in arrange, which either only measures, for the layout's height queries, or also
 * moves the items, on a resize or a change of direction.
 */
#include "features/admin/presentation/widgets/aspect_ratio_grid.h"

#include <QtCore/QEvent>
#include <QtGui/QResizeEvent>
#include <algorithm>
#include <cmath>

namespace tarvo {

AspectRatioGrid::AspectRatioGrid(const QList<QWidget*>& items, ColumnsRule columnsFor, RatioRule aspectRatioFor,
                                 int spacing, QWidget* parent)
    : QWidget(parent),
      items_(items),
      columnsFor_(std::move(columnsFor)),
      aspectRatioFor_(std::move(aspectRatioFor)),
      spacing_(spacing) {
    setObjectName(u"aspect-ratio-grid"_s);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (QWidget* item : items_) item->setParent(this);
}

int AspectRatioGrid::arrange(int width, bool apply) const {
    if (items_.isEmpty() || width <= 0) return 0;
    // The lower bounds here and on the ratio keep the divisions below from dividing by zero.
    const int columns = std::max(1, columnsFor_(width));
    const double ratio = std::max(0.01, aspectRatioFor_(width));
    const qreal itemWidth = (width - qreal(spacing_) * (columns - 1)) / columns;
    const int itemHeight = int(std::round(itemWidth / ratio));
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // Rounds up: 7 items in 3 columns need 3 rows.
    const int rows = int((items_.size() + columns - 1) / columns);
    if (apply)
        for (int i = 0; i < items_.size(); ++i) {
            const qreal left = (i % columns) * (itemWidth + spacing_);
            // Both edges are rounded, not the width, so errors don't add up: 100 pixels in 3
            // columns without spacing give widths 33, 34, 33.
            const int x0 = int(std::round(left));
            const int x1 = int(std::round(left + itemWidth));
            items_[i]->setGeometry(rightToLeft ? width - x1 : x0, (i / columns) * (itemHeight + spacing_), x1 - x0,
                                   itemHeight);
        }
    return rows * itemHeight + (rows - 1) * spacing_;
}

int AspectRatioGrid::heightForWidth(int width) const { return arrange(width, false); }

QSize AspectRatioGrid::sizeHint() const {
    const int width = std::max(this->width(), 1);
    return {width, heightForWidth(width)};
}

void AspectRatioGrid::resizeEvent(QResizeEvent* event) {
    arrange(width(), true);
    // The height depends on the width alone, so other resizes need no new layout pass.
    if (event->oldSize().width() != width()) updateGeometry();
}

void AspectRatioGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) arrange(width(), true);
    QWidget::changeEvent(event);
}

}  // namespace tarvo
