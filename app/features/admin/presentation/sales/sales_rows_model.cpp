/*
 * Serves a list of JSON rows to a table view, with each column's own functions making the header
 * and cell texts on request. No text is stored, so new rows need a model reset, and a language
 * change needs only the change signals.
 */
#include "features/admin/presentation/sales/sales_rows_model.h"

namespace tarvo {

SalesRowsModel::SalesRowsModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void SalesRowsModel::setRows(QList<Json> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void SalesRowsModel::relabel() {
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    // An empty table has no valid corner cells to name, so only the headers are announced.
    if (!rows_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int SalesRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int SalesRowsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

// Columns without a cell function return no text, which leaves their cells to widgets.
QVariant SalesRowsModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const Column& column = columns_.at(size_t(index.column()));
    return column.cell ? QVariant(column.cell(rows_.at(index.row()))) : QVariant();
}

QVariant SalesRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return columns_.at(size_t(section)).header();
}

}  // namespace tarvo
