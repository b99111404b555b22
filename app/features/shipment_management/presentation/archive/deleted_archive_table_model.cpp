/*
 * Turns one page of deleted shipments into table text, with titles in the current language.
 * setRows swaps the page, and data then serves four text columns and an empty value for the rest.
 * The static helpers hold the fallbacks for missing details; reasonText is there for the screen's
 * own reason cell, since data leaves that column empty.
 */
#include "features/shipment_management/presentation/archive/deleted_archive_table_model.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

namespace {

QString deletedArchiveColumnTitle(DeletedArchiveColumn column) {
    switch (column) {
    case DeletedArchiveColumn::waybill:
        return trText(u"البوليصة"_s, u"Waybill"_s);
    case DeletedArchiveColumn::customer:
        return trText(u"العميل"_s, u"Customer"_s);
    case DeletedArchiveColumn::city:
        return trText(u"المدينة"_s, u"City"_s);
    case DeletedArchiveColumn::status:
        return trText(u"الحالة"_s, u"Status"_s);
    case DeletedArchiveColumn::reason:
        return trText(u"سبب الحذف"_s, u"Deletion Reason"_s);
    case DeletedArchiveColumn::deletedBy:
        return trText(u"حذف بواسطة"_s, u"Deleted By"_s);
    case DeletedArchiveColumn::deletedAt:
        return trText(u"تاريخ الحذف"_s, u"Deleted At"_s);
    case DeletedArchiveColumn::actions:
        return trText(u"إجراءات"_s, u"Actions"_s);
    }
    // Reached only by a value outside the enum, since the cases above name all eight columns.
    return {};
}

}  // namespace

// The swap sits between the two reset calls so that attached views drop their old indexes and read
// rows and headers again.
void DeletedArchiveTableModel::setRows(QList<Shipment> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

QString DeletedArchiveTableModel::deletedByText(const Shipment& shipment) {
    // Trimming comes before the test, so a name of spaces only counts as missing and shows the
    // fallback.
    const QString name = shipment.deletedByName.value_or(QString()).trimmed();
    return name.isEmpty() ? trText(u"مستخدم النظام"_s, u"System User"_s) : name;
}

QString DeletedArchiveTableModel::deletedAtText(const Shipment& shipment) {
    // A missing time and an invalid one both give the dash, so the pointer is followed only when a
    // time exists.
    if (!shipment.deletedAt || !shipment.deletedAt->isValid()) return u"-"_s;
    return shipment.deletedAt->toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

QString DeletedArchiveTableModel::reasonText(const Shipment& shipment) {
    const QString reason = shipment.deleteReason.value_or(QString()).trimmed();
    return reason.isEmpty() ? trText(u"بدون سبب مسجل"_s, u"No reason recorded"_s) : reason;
}

int DeletedArchiveTableModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int DeletedArchiveTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnTotal;
}

QVariant DeletedArchiveTableModel::data(const QModelIndex& index, int role) const {
    // The row check keeps an index from a longer, earlier page from reading past the end of rows_.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    const Shipment& shipment = rows_[index.row()];
    switch (DeletedArchiveColumn(index.column())) {
    case DeletedArchiveColumn::waybill:
        return shipment.trackingNumber;
    case DeletedArchiveColumn::city:
        return shipment.customerCity;
    case DeletedArchiveColumn::deletedBy:
        return deletedByText(shipment);
    case DeletedArchiveColumn::deletedAt:
        return deletedAtText(shipment);
    default:
        return {};
    }
}

QVariant DeletedArchiveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The section is bounded before it is cast, so only 0 to 7 becomes a column.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnTotal) return {};
    return deletedArchiveColumnTitle(DeletedArchiveColumn(section));
}

}  // namespace tarvo
