/*
 * Presents the table's own accessible children first and the shown row widgets after them, as one
 * run of indexes. The row widgets are collected afresh on each query, so the answers follow
 * scrolling without any stored state.
 */
#include "core/widgets/data_table/data_table_accessible.h"

#include "core/widgets/data_table/premium_data_table.h"

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QTableView>
#include <algorithm>

namespace tarvo {

namespace {

class DataTableAccessible : public QAccessibleWidget {
public:
    explicit DataTableAccessible(PremiumDataTable* table) : QAccessibleWidget(table, QAccessible::Grouping) {}

    int childCount() const override { return QAccessibleWidget::childCount() + rowWidgets().size(); }

    QAccessibleInterface* child(int index) const override {
        const int own = QAccessibleWidget::childCount();
        if (index < own) return QAccessibleWidget::child(index);
        const QList<QWidget*> rows = rowWidgets();
        // Past the table's own children the index counts into the rows: with 2 own children, index
        // 3 is the second row widget.
        index -= own;
        return index < rows.size() ? QAccessible::queryAccessibleInterface(rows[index]) : nullptr;
    }

    // Must stay the inverse of `child`, with the same offset and order.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const int own = QAccessibleWidget::indexOfChild(child); own >= 0) return own;
        const qsizetype at = child ? rowWidgets().indexOf(qobject_cast<QWidget*>(child->object())) : -1;
        return at < 0 ? -1 : QAccessibleWidget::childCount() + int(at);
    }

private:
    // The row widgets the table shows, top to bottom: the children of its view's viewport.
    QList<QWidget*> rowWidgets() const {
        QList<QWidget*> shown;
        const QWidget* viewport = static_cast<const PremiumDataTable*>(widget())->tableView()->viewport();
        for (QObject* child : viewport->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isHidden()) shown << w;
        // Child order in the viewport is not screen order, so widgets are sorted by their top
        // edge; those level with each other keep their order.
        std::stable_sort(shown.begin(), shown.end(),
                         [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
        return shown;
    }
};

}  // namespace

QAccessibleInterface* dataTableAccessibleFactory(const QString& className, QObject* object) {
    // Null leaves other classes to other factories, and the name match is what the cast below
    // rests on.
    if (className != QLatin1String(PremiumDataTable::staticMetaObject.className())) return nullptr;
    return new DataTableAccessible(static_cast<PremiumDataTable*>(object));
}

}  // namespace tarvo
