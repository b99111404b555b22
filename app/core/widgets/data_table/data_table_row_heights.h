#pragma once

#include <QtCore/QObject>
#include <vector>

class QTableView;

namespace tarvo {

// Gives each data row of a table the height its cells ask for, kept within a range. Rows start at the
// least height and are measured only as they come into view, so a long table scrolls without measuring
// rows nobody sees.
class DataTableRowHeights : public QObject {
    Q_OBJECT
public:
    explicit DataTableRowHeights(QTableView* table);

    void setRange(int least, int most);
    // Cell contents or widths changed: every row is measured again when next in view.
    void remeasure();

private:
    void forgetRows(int first, int last);
    void measureVisible();

    QTableView* table_;
    int least_ = 0;
    int most_ = 0;
    std::vector<bool> measured_;
};

}  // namespace tarvo
