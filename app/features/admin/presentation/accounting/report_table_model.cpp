#include "features/admin/presentation/accounting/report_table_model.h"

#include "core/localization/app_localization_context.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

namespace tarvo {

ReportTableModel::ReportTableModel(QList<ReportTableColumn> columns, QList<Json> rows,
                                   std::function<std::optional<quint32>(const Json&)> tint, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)), rows_(std::move(rows)), tint_(std::move(tint)) {}

int ReportTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size() || index.column() >= columns_.size()) return {};
    const ReportTableColumn& column = columns_[index.column()];
    const Json& row = rows_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return column.text(row);
    case Qt::TextAlignmentRole:
        return int((column.numeric ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    case Qt::FontRole:
        if (column.bold) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (tint_)
            if (const std::optional<quint32> colour = tint_(row)) return QColor::fromRgba(*colour);
        return {};
    default:
        return {};
    }
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return trText(columns_[section].ar, columns_[section].en);
    if (role == Qt::TextAlignmentRole)
        return int((columns_[section].numeric ? Qt::AlignTrailing : Qt::AlignLeading) | Qt::AlignVCenter);
    return {};
}

}  // namespace tarvo
