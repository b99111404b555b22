#pragma once

#include <QtCore/QAbstractProxyModel>
#include <functional>

namespace tarvo {

// Puts a leading checkbox column before the columns of a flat table model. The checkbox reads and
// changes the caller's selection through the callbacks; the source model is left untouched.
class SelectionColumnModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    SelectionColumnModel(std::function<bool(int row)> isSelected, std::function<void(int row, bool selected)> onToggled,
                         QObject* parent = nullptr);

    void setSourceModel(QAbstractItemModel* source) override;
    // The caller changed its selection: redraw the checkboxes.
    void refreshSelection();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The checkbox cell has no source cell to lend it a buddy: it stands for itself.
    QModelIndex buddy(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::function<bool(int)> isSelected_;
    std::function<void(int, bool)> onToggled_;
};

}  // namespace tarvo
