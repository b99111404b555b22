#include "core/widgets/data_table/data_table_row_widgets.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QTableView>

namespace tarvo {

DataTableRowWidgets::DataTableRowWidgets(QTableView* table, int column, Factory make)
    : table_(table), column_(column), make_(std::move(make)) {}

QList<int> DataTableRowWidgets::place(DataTableRowsInView::Span rows) {
    // A row's index follows it when rows move; a reset model leaves it invalid, its widget already gone.
    for (auto held = held_.begin(); held != held_.end();) {
        if (held->isValid() && rows.contains(held->row())) {
            ++held;
            continue;
        }
        if (QWidget* widget = held->isValid() ? table_->indexWidget(*held) : nullptr) {
            // The view deletes it later: hidden now, it leaves with its row.
            widget->hide();
            table_->setIndexWidget(*held, nullptr);
        }
        held = held_.erase(held);
    }
    QAbstractItemModel* model = table_->model();
    QList<int> given;
    for (int row = rows.first; row <= rows.last; ++row) {
        const QModelIndex index = model->index(row, column_);
        if (!index.isValid() || table_->indexWidget(index)) continue;
        if (QWidget* widget = make_(row)) {
            table_->setIndexWidget(index, widget);
            held_ << index;
            given << row;
        }
    }
    return given;
}

}  // namespace tarvo
