#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QTableView;
class QWidget;

namespace tarvo {

// The rows of a table the user can see: those in the part of its viewport that its ancestors leave in
// view, so a table at its full height inside an outer scroll area counts only the rows that area shows.
// It says when they may have changed: the table or an ancestor moved, resized or showed, the table
// scrolled, or its number of rows changed.
class DataTableRowsInView : public QObject {
    Q_OBJECT
public:
    struct Span {
        int first = 0;
        int last = -1;
        bool contains(int row) const { return row >= first && row <= last; }
        bool operator==(const Span&) const = default;
    };

    explicit DataTableRowsInView(QTableView* table);

    // None while the table is hidden.
    Span rows() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followAncestors();

    QTableView* table_;
    QList<QPointer<QWidget>> ancestors_;
};

}  // namespace tarvo
