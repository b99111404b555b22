#pragma once

#include "core/utils/json.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

// One column of a report table: its header pair, Arabic first, the text of a row's cell (made when it is
// drawn, so it follows the language and the currency), and whether it holds figures (aligned as numbers,
// to the end) or is bold.
struct ReportTableColumn {
    QString ar;
    QString en;
    std::function<QString(const Json& row)> text;
    bool numeric = true;
    bool bold = false;
    // The cell's text colour for a row, when it has one of its own.
    std::function<std::optional<quint32>(const Json& row)> colour = {};
};

// Report rows as a table, in the order received; a row may be tinted.
class ReportTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportTableModel(QList<ReportTableColumn> columns, QList<Json> rows,
                     std::function<std::optional<quint32>(const Json& row)> tint = {}, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<ReportTableColumn> columns_;
    QList<Json> rows_;
    std::function<std::optional<quint32>(const Json&)> tint_;
};

// The rows in a framed table that scrolls sideways when narrower than its columns: every column but the
// first as wide as its header or widest cell, the first taking the room left; keyed `key`.
QWidget* reportDataTable(const QString& key, QList<ReportTableColumn> columns, const QList<Json>& rows,
                         std::function<std::optional<quint32>(const Json& row)> tint = {}, int columnSpacing = 22);

}  // namespace tarvo
