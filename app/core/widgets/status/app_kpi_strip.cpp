/*
 * Lays key figures out in rows and cuts them anew when the width allows another number per row.
 * rebuildRows() is the one place that fills rows_, called by the constructor and by resizeEvent.
 * perRow_ holds the current cut, which both rowSizes() and the resize check read, and rebuilding_
 * stops a rebuild from starting inside another.
 */
#include "core/widgets/status/app_kpi_strip.h"

#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/status/colour_dot.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/hint_at_own_width.h"

#include <QtCore/QScopedValueRollback>

#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {

constexpr int kpiDotDiameter = 9;
// The upright line between two figures of a row.
constexpr int cellDividerLength = 34;

QWidget* cellOf(const AppKpiItem& item) {
    auto* value = new ThemedText(u"app_kpi_value"_s, [] {
        TextStyle s = AppType::metric();
        s.fontSize = 21;
        return s;
    });
    value->setText(item.value);
    auto* label = new ThemedText(u"app_kpi_label"_s, [] { return AppType::label(); });
    label->setText(item.label);
    LayoutItem dot = Space{};
    // The icon itself is not drawn: its presence, or a colour, asks for a dot. An item with an
    // icon and no colour gets the default dot colour.
    if (!item.icon.isNull() || item.color) {
        const quint32 colour = item.color.value_or(AppKpiStrip::defaultDotColor);
        dot = Align{Qt::AlignVCenter, colourDot(colour, kpiDotDiameter, u"app_kpi_dot"_s)};
    }
    return withKey(Row{dot, Flex{1, Column{value, label}.spacing(AppSpace::s2)}}.spacing(AppSpace::s10).build(),
                   u"app_kpi_cell"_s);
}

}  // namespace

AppKpiStrip::AppKpiStrip(const QList<AppKpiItem>& items, QWidget* parent) : CardFrame(parent), items_(items) {
    setObjectName(u"app_kpi_strip"_s);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The rows follow the width; rebuildRows() fills them.
    rows_ = Column{}
                .padding(frameInset + QMargins(AppSpace::s16, AppSpace::s14, AppSpace::s16, AppSpace::s14))
                .spacing(AppSpace::s12)
                .attachTo(this);
    collapseWhenEmpty(this, items_.isEmpty());
    rebuildRows();
}

// Whole figures that fit, within the limits: 600 pixels give 3, and 1000 give 5, cut to 4 unless
// there are exactly five items. A width of 100 gives 0, raised to 1, which also keeps the loops
// that step by perRow_ moving forward.
int AppKpiStrip::figuresPerRow(int offeredWidth, qsizetype itemCount) {
    const int most = itemCount == 5 ? 5 : 4;
    return std::clamp(offeredWidth / widthPerFigure, 1, most);
}

// Seven items at four per row give 4 and 3; no items give an empty list.
QList<int> AppKpiStrip::rowSizes() const {
    QList<int> sizes;
    for (qsizetype start = 0; start < items_.size(); start += perRow_)
        sizes << int(std::min<qsizetype>(perRow_, items_.size() - start));
    return sizes;
}

QSize AppKpiStrip::sizeHint() const { return hintAtOwnWidth(this, CardFrame::sizeHint()); }

void AppKpiStrip::resizeEvent(QResizeEvent* event) {
    askAgainOnWidthChange(this, event);
    if (figuresPerRow(width(), items_.size()) != perRow_) {
        // Showing a rebuilt row can resize the strip again; the rows being shown must outlive that.
        if (rebuilding_)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // The width may have changed again before this queued call runs, so the need
                    // is checked once more.
                    if (figuresPerRow(width(), items_.size()) != perRow_) rebuildRows();
                },
                Qt::QueuedConnection);
        else
            rebuildRows();
    }
    CardFrame::resizeEvent(event);
}

void AppKpiStrip::rebuildRows() {
    // Puts the flag back on leaving, so resizes that arrive while rows are shown are queued by
    // resizeEvent.
    const QScopedValueRollback rebuilding(rebuilding_, true);
    perRow_ = figuresPerRow(width(), items_.size());
    while (QLayoutItem* item = rows_->takeAt(0)) {
        // takeAt() hands over only the layout item; the row or divider still belongs to the strip
        // and has to be deleted separately.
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
        auto* row = withKey(new QWidget(this), u"app_kpi_row"_s);
        auto* cells = static_cast<QBoxLayout*>(Row{}.spacing(AppSpace::s12).attachTo(row));
        const qsizetype end = std::min<qsizetype>(start + perRow_, items_.size());
        for (qsizetype i = start; i < end; ++i) {
            if (i > start) cells->addWidget(new ThemeDivider(Qt::Vertical, cellDividerLength), 0, Qt::AlignVCenter);
            cells->addWidget(cellOf(items_[i]), 1);
        }
        rows_->addWidget(row);
        row->show();
    }
    // Lays the new rows out now instead of at the next layout request.
    rows_->activate();
}

}  // namespace tarvo
