#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <functional>
#include <utility>
#include <vector>

namespace tarvo {

// The records of a data table: each column a header and the text of its cell, both read anew whenever
// the table asks, so a language switch shows in the next paint after `relabel`. A monospaced column is
// for codes and ids; a column without a cell text holds widgets.
template <typename T>
class RecordTableModel : public QAbstractTableModel {
public:
    struct Column {
        TextSource header;
        std::function<QString(const T&)> cell;
        bool monospaced = false;
    };

    explicit RecordTableModel(std::vector<Column> columns, QObject* parent = nullptr)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    void setRows(QList<T> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const QList<T>& rows() const { return rows_; }
    void relabel() {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
        if (!rows_.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        const Column& column = columns_.at(size_t(index.column()));
        if (role == Qt::DisplayRole) return column.cell ? QVariant(column.cell(rows_.at(index.row()))) : QVariant();
        if (role == Qt::FontRole && column.monospaced) return QFontDatabase::systemFont(QFontDatabase::FixedFont);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
            return {};
        return columns_.at(size_t(section)).header();
    }

private:
    std::vector<Column> columns_;
    QList<T> rows_;
};

}  // namespace tarvo
