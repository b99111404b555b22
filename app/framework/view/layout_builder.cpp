/*
 * Turns a described tree of rows, columns, grids, wraps and centred items into Qt layouts. Items
 * record a widget, a nested plan, a stretch or a gap; createLayout() picks the layout by direction
 * and calls itself for nested plans, so the tree is built from the outside in. Misplaced items
 * throw, some when the item is made, others when the layout is built. Ownership passes to Qt step
 * by step: nested layouts to their outer layout, the finished one to its host widget.
 */
#include "framework/view/layout_builder.h"

#include "framework/view/center_layout.h"
#include "framework/view/flow_layout.h"
#include "framework/view/scaled_layout_values.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QWidget>
#include <stdexcept>

namespace tarvo {

LayoutItem::LayoutItem(QWidget* widget) : kind_(Kind::widget), widget_(widget) {
    if (!widget) throw std::invalid_argument("a layout item was given no widget");
}

// Copies only the LayoutPlan part of a Row, Grid or other builder, which loses nothing because
// their settings all live in that base. Copies of this item share the one plan, which stays
// constant.
LayoutItem::LayoutItem(const LayoutPlan& nested)
    : kind_(Kind::nested), nested_(std::make_shared<const LayoutPlan>(nested)) {}

LayoutItem::LayoutItem(Stretch stretch) : kind_(Kind::stretch), stretch_(stretch.factor) {}

LayoutItem::LayoutItem(Space space) : kind_(Kind::space), space_(space.px) {}

// Takes over the inner item whole, then adds the factor, so Flex around Align keeps the alignment
// and the other way round. A stretch or space is refused because it has no widget or layout to
// apply the factor to.
LayoutItem::LayoutItem(const Flex& flex) : LayoutItem(flex.item) {
    if (kind_ == Kind::stretch || kind_ == Kind::space) throw std::invalid_argument("Flex takes a widget or a layout");
    stretch_ = flex.factor;
}

LayoutItem::LayoutItem(const Align& align) : LayoutItem(align.item) {
    if (kind_ == Kind::stretch || kind_ == Kind::space) throw std::invalid_argument("Align takes a widget or a layout");
    alignment_ = align.alignment;
}

LayoutItem::LayoutItem(const Key& key) : LayoutItem(key.item) {
    if (kind_ == Kind::stretch || kind_ == Kind::space) throw std::invalid_argument("Key takes a widget or a layout");
    // An object name for styles has to sit on a widget, so a nested plan is built into one at
    // once, without a parent, and the item then counts as a plain widget. The widget gets its
    // parent when the outer layout is installed.
    if (kind_ == Kind::nested) {
        widget_ = nested_->build();
        nested_.reset();
        kind_ = Kind::widget;
    }
    widget_->setObjectName(key.name);
}

LayoutPlan::LayoutPlan(Direction direction, std::initializer_list<LayoutItem> items)
    : direction_(direction), items_(items) {}

LayoutPlan::LayoutPlan(Direction direction, std::vector<LayoutItem> items)
    : direction_(direction), items_(std::move(items)) {}

std::vector<LayoutItem> layoutItems(const QList<QWidget*>& widgets) {
    return std::vector<LayoutItem>(widgets.begin(), widgets.end());
}

LayoutPlan::LayoutPlan(std::initializer_list<std::initializer_list<GridCell>> rows) : direction_(Direction::grid) {
    // Each row is copied, since the arrays behind initializer lists last only as long as the
    // expression that wrote them.
    for (const auto& row : rows) rows_.emplace_back(row);
}

std::unique_ptr<QLayout> LayoutPlan::createLayout() const {
    switch (direction_) {
    case Direction::wrap: return createWrap();
    case Direction::grid: return createGrid();
    case Direction::center: return createCenter();
    case Direction::column:
    case Direction::row: break;
    }
    return createBox();
}

std::unique_ptr<QLayout> LayoutPlan::createWrap() const {
    auto flow = std::make_unique<FlowLayout>();
    keepBuiltMeasures(flow.get(), padding_, spacing_, lineSpacing_);
    if (alignment_) flow->setAlignment(alignment_);
    if (tileWidth_) flow->setTileWidth(tileWidth_);
    for (const LayoutItem& item : items_) {
        // Checked before anything is added, because a FlowLayout has no notion of stretch,
        // per-item alignment or gaps and would drop them silently.
        if (item.stretch_ != 0 || item.alignment_ || item.kind_ == LayoutItem::Kind::space)
            throw std::logic_error("a Wrap holds only widgets and layouts, without stretch or alignment");
        if (item.kind_ == LayoutItem::Kind::widget) flow->addWidget(item.widget_);
        else flow->addLayout(item.nested_->createLayout().release());
    }
    return flow;
}

std::unique_ptr<QLayout> LayoutPlan::createGrid() const {
    auto grid = std::make_unique<QGridLayout>();
    keepBuiltMeasures(grid.get(), padding_, spacing_, lineSpacing_);
    if (alignment_) grid->setAlignment(alignment_);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        int column = 0;
        for (const GridCell& cell : rows_[row]) {
            const LayoutItem& item = cell.item_;
            // A stretch cell carries its own factor in the same field, so it is exempt; on any
            // other kind a factor can only come from Flex.
            if (item.stretch_ != 0 && item.kind_ != LayoutItem::Kind::stretch)
                throw std::logic_error("a Grid cell takes no Flex; stretch its column instead");
            switch (item.kind_) {
            case LayoutItem::Kind::widget:
                grid->addWidget(item.widget_, row, column, 1, cell.columns_, item.alignment_);
                break;
            case LayoutItem::Kind::nested:
                grid->addLayout(item.nested_->createLayout().release(), row, column, 1, cell.columns_,
                                item.alignment_);
                break;
            case LayoutItem::Kind::stretch:
                // Grows in both directions, and its factor is not used: shares of the width are
                // set per column through stretchColumn().
                grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, column, 1,
                              cell.columns_);
                break;
            case LayoutItem::Kind::space:
                grid->addItem(new ScaledGap(item.space_, nullptr), row, column, 1, cell.columns_);
                break;
            }
            // A cell starts after all the columns of the one before it: after a Span of 2 in
            // column 0, the next cell stands in column 2.
            column += cell.columns_;
        }
    }
    // Applied in the order given, so the last factor set for a column wins.
    for (const auto& [column, factor] : columnStretches_) grid->setColumnStretch(column, factor);
    return grid;
}

std::unique_ptr<QLayout> LayoutPlan::createCenter() const {
    auto grid = std::make_unique<CenterLayout>();
    keepBuiltMeasures(grid.get(), padding_, 0, 0);
    // Center's constructor passes exactly one item, so there is a front to read. With a single
    // item no spacing is needed either.
    const LayoutItem& item = items_.front();
    if (item.kind_ == LayoutItem::Kind::widget) grid->addWidget(item.widget_, 0, 0, Qt::AlignCenter);
    else if (item.kind_ == LayoutItem::Kind::nested)
        grid->addLayout(item.nested_->createLayout().release(), 0, 0, Qt::AlignCenter);
    else throw std::logic_error("Center takes a widget or a layout");
    return grid;
}

std::unique_ptr<QLayout> LayoutPlan::createBox() const {
    // A row mirrors itself in a right-to-left widget.
    std::unique_ptr<QBoxLayout> box;
    if (direction_ == Direction::column) box = std::make_unique<QVBoxLayout>();
    else box = std::make_unique<QHBoxLayout>();
    keepBuiltMeasures(box.get(), padding_, spacing_, 0);
    if (alignment_) box->setAlignment(alignment_);
    for (const LayoutItem& item : items_) {
        switch (item.kind_) {
        case LayoutItem::Kind::widget:
            box->addWidget(item.widget_, item.stretch_, item.alignment_);
            break;
        case LayoutItem::Kind::nested: {
            QLayout* nested = item.nested_->createLayout().release();
            box->addLayout(nested, item.stretch_);
            // addLayout() of a box takes a stretch but no alignment, unlike addWidget(), so the
            // alignment is set on the nested layout itself.
            if (item.alignment_) nested->setAlignment(item.alignment_);
            break;
        }
        case LayoutItem::Kind::stretch:
            box->addStretch(item.stretch_);
            break;
        case LayoutItem::Kind::space:
            box->addSpacerItem(new ScaledGap(item.space_, box.get()));
            break;
        }
    }
    return box;
}

QLayout* LayoutPlan::attachTo(QWidget* host) const {
    // Qt would refuse a second layout with no more than a warning, so the mistake is raised here,
    // before any layout is created.
    if (host->layout()) throw std::logic_error("the widget already has a layout");
    QLayout* layout = createLayout().release();
    host->setLayout(layout);
    return layout;
}

QWidget* LayoutPlan::build(QWidget* parent) const {
    // Held by a unique_ptr until the layout is attached, so a plan that throws while being built
    // leaves no stray widget under the parent. Without a parent, the caller owns the widget
    // returned.
    auto container = std::make_unique<QWidget>(parent);
    attachTo(container.get());
    return container.release();
}

}  // namespace tarvo
