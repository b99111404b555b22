#include "core/widgets/status/app_kpi_strip.h"

#include "core/theme/app_type.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"

#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

QWidget* cellOf(const AppKpiItem& item, QWidget* parent) {
    auto* cell = new QWidget(parent);
    cell->setObjectName(u"app_kpi_cell"_s);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    if (!item.icon.isNull() || item.color)
        row->addWidget(new ColourDot(item.color.value_or(AppKpiStrip::defaultDotColor), 9, u"app_kpi_dot"_s, cell), 0, Qt::AlignVCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* value = new ThemedText(u"app_kpi_value"_s, [] {
        TextStyle s = AppType::metric();
        s.fontSize = 21;
        return s;
    });
    value->setText(item.value);
    auto* label = new ThemedText(u"app_kpi_label"_s, [] { return AppType::label(); });
    label->setText(item.label);
    texts->addWidget(value);
    texts->addWidget(label);
    row->addLayout(texts, 1);
    return cell;
}

}  // namespace

AppKpiStrip::AppKpiStrip(const QList<AppKpiItem>& items, QWidget* parent) : CardFrame(parent), items_(items) {
    setObjectName(u"app_kpi_strip"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(17, 15, 17, 17);
    rows_->setSpacing(12);
    collapseWhenEmpty(this, items_.isEmpty());
    rebuildRows();
}

int AppKpiStrip::figuresPerRow(int offeredWidth, qsizetype itemCount) {
    const int most = itemCount == 5 ? 5 : 4;
    return std::clamp(offeredWidth / widthPerFigure, 1, most);
}

QList<int> AppKpiStrip::rowSizes() const {
    QList<int> sizes;
    for (qsizetype start = 0; start < items_.size(); start += perRow_)
        sizes << int(std::min<qsizetype>(perRow_, items_.size() - start));
    return sizes;
}

void AppKpiStrip::resizeEvent(QResizeEvent* event) {
    if (figuresPerRow(width(), items_.size()) != perRow_) rebuildRows();
    CardFrame::resizeEvent(event);
}

void AppKpiStrip::rebuildRows() {
    perRow_ = figuresPerRow(width(), items_.size());
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype start = 0; start < items_.size(); start += perRow_) {
        // Rows rebuilt while the strip is on screen must be shown; the layout would only do so later.
        if (start > 0) {
            auto* divider = new ThemeDivider(Qt::Horizontal, 0, this);
            rows_->addWidget(divider);
            divider->show();
        }
        auto* row = new QWidget(this);
        row->setObjectName(u"app_kpi_row"_s);
        auto* cells = new QHBoxLayout(row);
        cells->setContentsMargins({});
        cells->setSpacing(12);
        const qsizetype end = std::min<qsizetype>(start + perRow_, items_.size());
        for (qsizetype i = start; i < end; ++i) {
            if (i > start) cells->addWidget(new ThemeDivider(Qt::Vertical, 34, row), 0, Qt::AlignVCenter);
            cells->addWidget(cellOf(items_[i], row), 1);
        }
        rows_->addWidget(row);
        row->show();
    }
    rows_->activate();
}

}  // namespace tarvo
