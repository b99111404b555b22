/*
 * Declares the column kinds and a read-only model that pairs a page of shipments with the columns
 * its plan allows. Column numbers depend on the plan, so callers translate between kind and number
 * through the model.
 */
#pragma once

#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/list/shipment_table_plan.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QHash>
#include <optional>

namespace tarvo {

// The columns of the shipment table a plan shows.
enum class ShipmentColumn {
    waybill,
    consignee,
    waybillConsignee,
    city,
    status,
    cod,
    shipping,
    date,
    settlement,
    actions
};

QList<ShipmentColumn> shipmentColumnsOf(const ShipmentTablePlan& plan);

// One page of shipments as the table's rows, in page order; the actions column is left for the row widgets.
class ShipmentTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Rows {
        QList<Shipment> shipments;
        ShipmentTablePlan plan;
        // Keyed by shipment id; ids without an entry are allowed.
        QHash<QString, MerchantSettlementState> settlementStates;
        bool settlementLoading = false;
        std::optional<QString> highlightedId;
    };

    explicit ShipmentTableModel(Rows rows, QObject* parent = nullptr);

    const Rows& rows() const { return rows_; }
    const QList<ShipmentColumn>& columns() const { return columns_; }
    // Gives -1 when the plan leaves the column out, so check the result before using it as an
    // index.
    int columnOf(ShipmentColumn column) const { return int(columns_.indexOf(column)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The role has no default here, unlike in the base class, so calls through this type must name
    // it.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const Shipment& shipment, ShipmentColumn column) const;

    // Must stay ahead of columns_, which is initialised from its plan.
    Rows rows_;
    QList<ShipmentColumn> columns_;
};

}  // namespace tarvo
