#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QAbstractTableModel>

namespace tarvo {

// The archive's eight columns, in order.
enum class DeletedArchiveColumn { waybill, customer, city, status, reason, deletedBy, deletedAt, actions };

// One page of deleted shipments as table rows. The customer, status, reason and actions cells are left
// empty for the widgets the archive puts there.
class DeletedArchiveTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int columnTotal = 8;

    explicit DeletedArchiveTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setRows(QList<Shipment> rows);
    const QList<Shipment>& rows() const { return rows_; }

    // "Deleted By": the user's name, else "System User".
    static QString deletedByText(const Shipment& shipment);
    // "yyyy-MM-dd HH:mm" in local time; "-" without a time.
    static QString deletedAtText(const Shipment& shipment);
    // The deletion reason, else "No reason recorded".
    static QString reasonText(const Shipment& shipment);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Shipment> rows_;
};

}  // namespace tarvo
