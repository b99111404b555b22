#include "core/widgets/data_table/data_table_row_heights.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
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
    rows->setMaximumSectionSize(most);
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
    for (int row = std::max(rows.first, 0); row <= rows.last; ++row) {
        if (measured_[row]) continue;
        measured_[row] = true;
        table_->setRowHeight(row, std::clamp(view->sizeHintForRow(row), least_, most_));
    }
}

}  // namespace tarvo
