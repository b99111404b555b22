#pragma once

#include "core/utils/json.h"
#include "framework/view/text_binding.h"

#include <QtCore/QAbstractTableModel>
#include <functional>
#include <vector>

namespace tarvo {

// A table of backend rows for the data table: each column a header and the text of its cell, both read
// anew whenever the table asks, so a language switch shows in the next paint after `relabel`.
class SalesRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        TextSource header;
        // Empty for a column whose cells are widgets.
        std::function<QString(const Json&)> cell;
    };

    explicit SalesRowsModel(std::vector<Column> columns, QObject* parent = nullptr);

    void setRows(QList<Json> rows);
    const QList<Json>& rows() const { return rows_; }
    // Tells the table that every header and cell text may read otherwise now.
    void relabel();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<Column> columns_;
    QList<Json> rows_;
};

}  // namespace tarvo
