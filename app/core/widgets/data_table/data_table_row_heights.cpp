#include "core/widgets/data_table/data_table_row_heights.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>
#include <algorithm>

namespace tarvo {

DataTableRowHeights::DataTableRowHeights(QTableView* table) : QObject(table), table_(table) {
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { measureVisible(); });
    QAbstractItemModel* model = table_->model();
    connect(model, &QAbstractItemModel::modelReset, this, [this] { remeasure(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { remeasure(); });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { remeasure(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { remeasure(); });
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        forgetRows(from.row(), to.row());
        measureVisible();
    });
}

void DataTableRowHeights::setRange(int least, int most) {
    least_ = least;
    most_ = most;
    QHeaderView* rows = table_->verticalHeader();
    rows->setMinimumSectionSize(least);
    rows->setMaximumSectionSize(most);
    // Also puts every row back at the least height.
    rows->setDefaultSectionSize(least);
    remeasure();
}

void DataTableRowHeights::remeasure() {
    measured_.assign(table_->model() ? table_->model()->rowCount() : 0, false);
    measureVisible();
}

void DataTableRowHeights::forgetRows(int first, int last) {
    for (int row = std::max(first, 0); row <= last && row < int(measured_.size()); ++row) measured_[row] = false;
}

void DataTableRowHeights::measureVisible() {
    const int rowCount = int(measured_.size());
    const int first = table_->rowAt(0);
    if (first < 0 || least_ <= 0) return;
    // No more rows than that fit at the least height can be in view.
    const int last = std::min(rowCount - 1, first + table_->viewport()->height() / least_ + 1);
    // Called through the base class, where the measure is public.
    const QAbstractItemView* view = table_;
    for (int row = first; row <= last; ++row) {
        if (measured_[row]) continue;
        measured_[row] = true;
        table_->setRowHeight(row, std::clamp(view->sizeHintForRow(row), least_, most_));
    }
}

}  // namespace tarvo
