#pragma once

#include "core/widgets/data_table/data_table_rows_in_view.h"

#include <vector>

class QTableView;

namespace tarvo {

// Gives each data row of a table the height its cells ask for, kept within a range; a widget placed in a
// cell is never cut, so its row takes the height the widget needs at the cell's width, past the range if
// need be. Rows start at the least height and are measured only once they are in view, so a long table is
// shown and scrolled without measuring rows nobody sees.
class DataTableRowHeights {
public:
    explicit DataTableRowHeights(QTableView* table);

    // Also puts every row back at the least height, to be measured again.
    void setRange(int least, int most);
    // Cell contents or widths changed: every row is measured again when next in view.
    void remeasure();
    void forgetRows(int first, int last);
    // Measures the rows of the span not measured since they last changed.
    void measure(DataTableRowsInView::Span rows);

private:
    // The most height a widget placed in one of the row's cells needs there.
    int widgetsNeed(int row) const;

    QTableView* table_;
    int least_ = 0;
    int most_ = 0;
    std::vector<bool> measured_;
};

}  // namespace tarvo
