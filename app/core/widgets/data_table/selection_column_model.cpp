/*
 * Shows a flat source model shifted one column to the right and answers for column 0 from two
 * callbacks. Rows keep their numbers, while index mapping, horizontal headers and forwarded change
 * signals add or take one on the column. Reading a check state asks isSelected_, and a check
 * written by a view goes out through onToggled_. No selection is stored here, so a caller that
 * changes it by other means must call refreshSelection().
 */
#include "core/widgets/data_table/selection_column_model.h"

#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"

#include <QtGui/QColor>

namespace tarvo {

SelectionColumnModel::SelectionColumnModel(std::function<bool(int)> isSelected, std::function<void(int, bool)> onToggled,
                                           QObject* parent)
    : QAbstractProxyModel(parent), isSelected_(std::move(isSelected)), onToggled_(std::move(onToggled)) {}

void SelectionColumnModel::setSourceModel(QAbstractItemModel* source) {
    beginResetModel();
    // The old source is cut off first; otherwise its later signals would still reset this model,
    // which no longer shows it.
    if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // Any change of shape is rare for these lists; a reset keeps the mapping trivially right.
        const auto reset = [this] {
            // These signals arrive after the source has changed, so views simply read everything
            // again. A reset also drops their current index and persistent indexes.
            beginResetModel();
            endResetModel();
        };
        connect(source, &QAbstractItemModel::modelReset, this, reset);
        connect(source, &QAbstractItemModel::layoutChanged, this, reset);
        connect(source, &QAbstractItemModel::rowsInserted, this, reset);
        connect(source, &QAbstractItemModel::rowsRemoved, this, reset);
        connect(source, &QAbstractItemModel::rowsMoved, this, reset);
        connect(source, &QAbstractItemModel::columnsInserted, this, reset);
        connect(source, &QAbstractItemModel::columnsRemoved, this, reset);
        connect(source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                    // mapFromSource() shifts the corners: a change in source columns 0 to 2 is
                    // reported as 1 to 3.
                    emit dataChanged(mapFromSource(from), mapFromSource(to), roles);
                });
        connect(source, &QAbstractItemModel::headerDataChanged, this,
                [this](Qt::Orientation orientation, int first, int last) {
                    // Horizontal sections are columns and shift by one; vertical sections are rows
                    // and stay as they are.
                    emit headerDataChanged(orientation, orientation == Qt::Horizontal ? first + 1 : first,
                                           orientation == Qt::Horizontal ? last + 1 : last);
                });
    }
    endResetModel();
}

void SelectionColumnModel::refreshSelection() {
    // With no rows there is no valid corner index to report.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

QModelIndex SelectionColumnModel::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return {};
    return createIndex(row, column);
}

QModelIndex SelectionColumnModel::parent(const QModelIndex&) const { return {}; }

int SelectionColumnModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int SelectionColumnModel::columnCount(const QModelIndex& parent) const {
    // Without a source the checkbox column goes too; a source of 3 columns gives 4.
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount() + 1;
}

QModelIndex SelectionColumnModel::mapToSource(const QModelIndex& proxyIndex) const {
    // A checkbox cell has no source cell and maps to an invalid index. Proxy column 3 maps to
    // source column 2.
    if (!proxyIndex.isValid() || proxyIndex.column() == 0 || !sourceModel()) return {};
    return sourceModel()->index(proxyIndex.row(), proxyIndex.column() - 1);
}

QModelIndex SelectionColumnModel::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!sourceIndex.isValid()) return {};
    return index(sourceIndex.row(), sourceIndex.column() + 1);
}

QVariant SelectionColumnModel::data(const QModelIndex& index, int role) const {
    // Comes before the column 0 branch, which answers nothing but the check state, so the tint
    // covers the checkbox cell too. On a selected row it replaces the source's own background.
    if (index.isValid() && role == Qt::BackgroundRole && isSelected_ && isSelected_(index.row())) {
        QColor tint = QColor::fromRgba(themeInForce().scheme.primary);
        tint.setAlphaF(0.08f);
        return tint;
    }
    if (index.isValid() && index.column() == 0) {
        if (role != Qt::CheckStateRole) return {};
        return isSelected_ && isSelected_(index.row()) ? Qt::Checked : Qt::Unchecked;
    }
    return QAbstractProxyModel::data(index, role);
}

bool SelectionColumnModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (index.isValid() && index.column() == 0) {
        if (role != Qt::CheckStateRole || !onToggled_) return false;
        // The caller is told before dataChanged goes out, so a listener that reads the state at
        // once gets the new one. Anything but Qt::Checked counts as unselected.
        onToggled_(index.row(), value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    return QAbstractProxyModel::setData(index, value, role);
}

Qt::ItemFlags SelectionColumnModel::flags(const QModelIndex& index) const {
    // Answered here because the cell has no source index to take flags from. Without
    // Qt::ItemIsSelectable the cell itself cannot join a view's selection.
    if (index.isValid() && index.column() == 0) return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    return QAbstractProxyModel::flags(index);
}

QModelIndex SelectionColumnModel::buddy(const QModelIndex& index) const {
    if (index.isValid() && index.column() == 0) return index;
    return QAbstractProxyModel::buddy(index);
}

QVariant SelectionColumnModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section == 0 || !sourceModel()) return {};
        return sourceModel()->headerData(section - 1, orientation, role);
    }
    return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
}

}  // namespace tarvo
