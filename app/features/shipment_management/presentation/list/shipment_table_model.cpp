/*
 * Presents one page of shipments through Qt's item model interface. The plan is turned into an
 * ordered column list once, at construction, and every later lookup maps a column index through
 * that list before choosing text, tooltip, colour or alignment. Nothing here changes the rows
 * afterwards, so a new page or plan means a new model.
 */
#include "features/shipment_management/presentation/list/shipment_table_model.h"

#include "core/localization/app_localization_context.h"
#include "core/models/shipment_status.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/status/shipment_status_kind.h"
#include "features/shipment_management/presentation/list/merchant_settlement_visual.h"

#include <QtGui/QColor>

namespace tarvo {

namespace {

QString shipmentColumnTitle(ShipmentColumn column) {
    switch (column) {
    case ShipmentColumn::waybill:
        return trText(u"البوليصة"_s, u"Waybill"_s);
    case ShipmentColumn::consignee:
        return trText(u"العميل"_s, u"Consignee"_s);
    case ShipmentColumn::waybillConsignee:
        return trText(u"البوليصة / العميل"_s, u"Waybill / Consignee"_s);
    case ShipmentColumn::city:
        return trText(u"المدينة"_s, u"City"_s);
    case ShipmentColumn::status:
        return trText(u"الحالة"_s, u"Status"_s);
    case ShipmentColumn::cod:
        return trText(u"التحصيل"_s, u"COD"_s);
    case ShipmentColumn::shipping:
        return trText(u"الشحن"_s, u"Shipping"_s);
    case ShipmentColumn::date:
        return trText(u"التاريخ"_s, u"Date"_s);
    case ShipmentColumn::settlement:
        return trText(u"تسوية التاجر"_s, u"Merchant Settlement"_s);
    case ShipmentColumn::actions:
        return trText(u"إجراءات"_s, u"Actions"_s);
    }
    // Reached only by a value outside the enum, as every column has a case above.
    return {};
}

}  // namespace

// Fixes the order in which columns appear. ShipmentColumnWidths::tableWidth adds up widths under
// the same plan flags, so a column added or made conditional here has to be handled there too, or
// the chosen plan will not match the space the table takes.
QList<ShipmentColumn> shipmentColumnsOf(const ShipmentTablePlan& plan) {
    using C = ShipmentColumn;
    QList<C> columns;
    if (plan.mergeIdentity)
        columns << C::waybillConsignee;
    else
        columns << C::waybill << C::consignee;
    if (plan.showCity) columns << C::city;
    columns << C::status << C::cod;
    if (plan.showShipping) columns << C::shipping;
    if (plan.showDate) columns << C::date;
    if (plan.showSettlement) columns << C::settlement;
    return columns << C::actions;
}

// The columns are built from rows_.plan and not from the parameter, which has already been moved
// from. This relies on rows_ being declared before columns_, because members are initialised in
// declaration order.
ShipmentTableModel::ShipmentTableModel(Rows rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(std::move(rows)), columns_(shipmentColumnsOf(rows_.plan)) {}

// A table has no child rows, so a valid parent gives zero, as Qt expects of a flat model.
int ShipmentTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.shipments.size());
}

int ShipmentTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

// Gives the display text of one cell. The amount and date formats are repeated in
// ShipmentColumnWidths::measure, which sizes the columns from them; changing one side alone makes
// cells too narrow or too wide.
QString ShipmentTableModel::text(const Shipment& shipment, ShipmentColumn column) const {
    switch (column) {
    case ShipmentColumn::waybill:
        return shipment.trackingNumber;
    case ShipmentColumn::consignee:
        return shipment.customerName;
    case ShipmentColumn::waybillConsignee:
        // The line break puts the customer's name under the tracking number in the merged column.
        return shipment.trackingNumber + u"\n"_s + shipment.customerName;
    case ShipmentColumn::city:
        return shipment.customerCity;
    case ShipmentColumn::status: {
        QString label = ShipmentStatusLabel::forStatus(shipment.status);
        // A shipment heading for hub 7 gets "Hub #7" appended after its status, in the current
        // language.
        if (shipment.inTransitToHubId)
            label += u"  ·  "_s + trText(u"فرع #"_s, u"Hub #"_s) + QString::number(*shipment.inTransitToHubId);
        return label;
    }
    case ShipmentColumn::cod:
        // Two fixed decimals without a currency or grouping: 1250.5 becomes "1250.50".
        return QString::number(shipment.amountToCollect, 'f', 2);
    case ShipmentColumn::shipping:
        return QString::number(shipment.shippingCost, 'f', 2);
    case ShipmentColumn::date:
        return shipment.createdAt.toLocalTime().toString(u"yyyy/MM/dd"_s);
    case ShipmentColumn::settlement:
        // An id without an entry yields a default-constructed state, so the visual is still asked
        // for a label, with the loading flag to go by. The tooltip and colour in data() use the
        // same three inputs and so agree with this label.
        return MerchantSettlementVisual::of(shipment, rows_.settlementStates.value(shipment.id),
                                            rows_.settlementLoading)
            .label;
    case ShipmentColumn::actions:
        break;
    }
    return {};
}

QVariant ShipmentTableModel::data(const QModelIndex& index, int role) const {
    // Checked before the lists are indexed, since QList does not check bounds itself in release
    // builds.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const Shipment& shipment = rows_.shipments[index.row()];
    const ShipmentColumn column = columns_[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return text(shipment, column);
    case Qt::ToolTipRole:
        if (column == ShipmentColumn::settlement)
            return MerchantSettlementVisual::of(shipment, rows_.settlementStates.value(shipment.id),
                                                rows_.settlementLoading)
                .description;
        if (column == ShipmentColumn::status && shipment.inTransitToHubId) {
            QString tip = trText(u"في الطريق إلى فرع #"_s, u"In transit to Hub #"_s) +
                          QString::number(*shipment.inTransitToHubId);
            // The manifest number is optional and may also be empty; the separator is added only
            // when there is something to follow it.
            if (shipment.inTransitManifestNumber && !shipment.inTransitManifestNumber->isEmpty())
                tip += u" · "_s + *shipment.inTransitManifestNumber;
            return tip;
        }
        return {};
    case Qt::ForegroundRole:
        if (column == ShipmentColumn::status)
            return QColor::fromRgba(
                shipmentStatusColor(shipmentStatusDbValue(shipment.status), AppColors::textSubOn()));
        if (column == ShipmentColumn::settlement)
            return QColor::fromRgba(MerchantSettlementVisual::of(shipment, rows_.settlementStates.value(shipment.id),
                                                                 rows_.settlementLoading)
                                        .color);
        // Marks the highlighted shipment in whichever identity column the plan shows. An unset
        // highlightedId compares unequal to every id, so no row is coloured then.
        if ((column == ShipmentColumn::waybill || column == ShipmentColumn::waybillConsignee) &&
            rows_.highlightedId == shipment.id)
            return QColor::fromRgba(themeInForce().scheme.primary);
        return {};
    case Qt::TextAlignmentRole:
        // Amounts sit at the trailing edge so that their decimals line up; other columns return no
        // value and keep the view's default.
        if (column == ShipmentColumn::cod || column == ShipmentColumn::shipping)
            return QVariant::fromValue(Qt::AlignTrailing | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

// Only horizontal titles are supplied. The section is range-checked here because it arrives as a
// plain number rather than a checked index.
QVariant ShipmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return shipmentColumnTitle(columns_[section]);
}

}  // namespace tarvo
