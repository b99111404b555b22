#include "core/widgets/data_table/data_table_row_heights.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QMetaObject>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace tarvo {

DataTableRowHeights::DataTableRowHeights(QTableView* table) : table_(table) {}

void DataTableRowHeights::setRange(int least, int most) {
    least_ = least;
    most_ = most;
    QHeaderView* rows = table_->verticalHeader();
    // A bound that moves past a row resizes that row alone, which costs as much as resizing every row, so
    // with thousands of rows the bounds only widen until every row is at the least height in one pass.
    rows->setMinimumSectionSize(std::min(least, rows->minimumSectionSize()));
    rows->setMaximumSectionSize(std::max(most, rows->maximumSectionSize()));
    rows->setDefaultSectionSize(least);
    rows->setMinimumSectionSize(least);
    // No upper bound on the header: a row holding a widget may need more than the most, and measure keeps
    // the others within the range itself.
    remeasure();
}

void DataTableRowHeights::remeasure() { measured_.assign(table_->model() ? table_->model()->rowCount() : 0, false); }

void DataTableRowHeights::forgetRows(int first, int last) {
    for (int row = std::max(first, 0); row <= last && row < int(measured_.size()); ++row) measured_[row] = false;
}

void DataTableRowHeights::measure(DataTableRowsInView::Span rows) {
    if (least_ <= 0 || rows.last < rows.first) return;
    // Rows added since the last remeasure are not measured yet.
    if (rows.last >= int(measured_.size())) measured_.resize(rows.last + 1, false);
    // Called through the base class, where the measure is public.
    const QAbstractItemView* view = table_;
    bool placed = false;
    for (int row = std::max(rows.first, 0); row <= rows.last; ++row) {
        if (measured_[row]) continue;
        if (!placed) {
            // The cells' widgets stand where the view puts them (inside the cell's padding), so their width
            // is read from there; the view's own slot, run now rather than at its next layout.
            QMetaObject::invokeMethod(table_, "updateEditorGeometries", Qt::DirectConnection);
            placed = true;
        }
        measured_[row] = true;
        table_->setRowHeight(row, std::max(std::clamp(view->sizeHintForRow(row), least_, most_), widgetsNeed(row)));
    }
}

int DataTableRowHeights::widgetsNeed(int row) const {
    const QAbstractItemModel* model = table_->model();
    int need = 0;
    for (int column = 0; column < model->columnCount(); ++column) {
        const QWidget* widget = table_->indexWidget(model->index(row, column));
        if (!widget) continue;
        // At the width the view gave it in its cell, else the cell's own, which its maximum may narrow.
        const int width =
            widget->isVisible() ? widget->width() : std::min(table_->columnWidth(column), widget->maximumWidth());
        const int height = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
        need = std::max(need, std::clamp(height, widget->minimumHeight(), widget->maximumHeight()));
    }
    return need;
}

}  // namespace tarvo
