#include "core/widgets/data_table/data_table_rows_in_view.h"

#include <QtCore/QEvent>
#include <QtCore/QRect>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

namespace tarvo {

namespace {

// The part of a widget its ancestors leave in view, in the widget's own coordinates.
QRect shownPart(const QWidget* widget) {
    QRect shown = widget->rect();
    QPoint origin;  // the widget's top left in the coordinates of the ancestor reached so far
    for (const QWidget* reached = widget; !reached->isWindow() && reached->parentWidget();
         reached = reached->parentWidget()) {
        origin += reached->pos();
        shown &= reached->parentWidget()->rect().translated(-origin);
    }
    return shown;
}

}  // namespace

DataTableRowsInView::DataTableRowsInView(QTableView* table) : QObject(table), table_(table) {
    connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, this, &DataTableRowsInView::changed);
    // Rows added or removed: the header has taken them in by then.
    connect(table_->verticalHeader(), &QHeaderView::sectionCountChanged, this, &DataTableRowsInView::changed);
    table_->viewport()->installEventFilter(this);
    followAncestors();
}

DataTableRowsInView::Span DataTableRowsInView::rows() const {
    const QWidget* viewport = table_->viewport();
    const QRect shown = viewport->isVisible() ? shownPart(viewport) : QRect();
    if (shown.isEmpty()) return {};
    const int first = table_->rowAt(shown.top());
    if (first < 0) return {};
    const int last = table_->rowAt(shown.bottom());
    return {first, last < 0 ? table_->verticalHeader()->count() - 1 : last};
}

bool DataTableRowsInView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ParentChange:
        followAncestors();
        emit changed();
        break;
    case QEvent::Show:
        // Shown again after a move to another parent, the ancestors may be new ones.
        if (watched == table_->viewport()) {
            followAncestors();
            emit changed();
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        emit changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Every ancestor up to the window: an outer scroll area scrolls by moving its content.
void DataTableRowsInView::followAncestors() {
    for (const QPointer<QWidget>& ancestor : std::as_const(ancestors_))
        if (ancestor) ancestor->removeEventFilter(this);
    ancestors_.clear();
    for (QWidget* reached = table_->viewport(); !reached->isWindow() && reached->parentWidget();) {
        reached = reached->parentWidget();
        reached->installEventFilter(this);
        ancestors_ << reached;
    }
}

}  // namespace tarvo
