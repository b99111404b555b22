#pragma once

#include "core/widgets/data_table/data_table_rows_in_view.h"

#include <QtCore/QList>
#include <QtCore/QPersistentModelIndex>
#include <functional>

class QTableView;
class QWidget;

namespace tarvo {

// One column of a table holding a widget of the caller's in each row, made only while its row is in
// view and dropped once the row leaves it, so a page of thousands of rows holds a screenful of widgets.
class DataTableRowWidgets {
public:
    // The widget of a row of the table's model, or none; the table takes it.
    using Factory = std::function<QWidget*(int row)>;

    // `column` is a column of the table's model.
    DataTableRowWidgets(QTableView* table, int column, Factory make);

    // Gives the rows of the span their widget and takes it from the others; returns the rows given a new
    // one, whose height may have to change.
    QList<int> place(DataTableRowsInView::Span rows);

private:
    QTableView* table_;
    int column_;
    Factory make_;
    QList<QPersistentModelIndex> held_;
};

}  // namespace tarvo
