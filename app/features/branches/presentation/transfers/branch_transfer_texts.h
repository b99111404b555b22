#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

enum class BranchTransfersStatusFilter;
struct BranchTransferManifest;
struct ManifestReconciliationResult;

// The words and tones of the transfers tab and its dialogs; Arabic in both languages.

struct ManifestStatusLook {
    QString label;
    quint32 tone;
};
// "created" and "in_transit" blue, "received" green, "cancelled" red; any other status grey, as it stands.
ManifestStatusLook manifestStatusLook(const QString& status);
// An item's chip: received green, added and out sky blue, missing amber, cancelled red, the rest grey.
quint32 transferItemTone(const QString& status);

// The tracking number, or the first 8 characters of the shipment id when it is empty.
QString transferItemName(const QString& trackingNumber, const QString& shipmentId);
// A user id cut to its first 8 characters; "-" when absent or empty.
QString manifestShortId(const std::optional<QString>& id);
// "yyyy/MM/dd HH:mm" of the time as stored, with no change of time zone.
QString manifestTime(const QDateTime& time);
// The origin's name, else "فرع #" and its id, else "فرع #-".
QString manifestOrigin(const BranchTransferManifest& manifest);
// The target's name, else "فرع الوجهة".
QString manifestTarget(const BranchTransferManifest& manifest);
// "من: A → إلى: B".
QString manifestRoute(const BranchTransferManifest& manifest);
// "أنشأ: x · استلم: y"; empty when neither is known.
QString manifestPeopleLine(const BranchTransferManifest& manifest);
// The customer name, with " (city)" when the city is not empty; empty without a name.
QString transferCustomerLine(const QString& customerName, const QString& city);

// The banner over the list, by filter and direction.
QString transfersBanner(BranchTransfersStatusFilter filter, bool incoming);
// The empty list: the search wins as soon as the field holds any character, blanks included.
QString transfersEmptyText(const QString& searchText, bool incoming);
QString manifestsTotalLine(qint64 total);
QString manifestReceivedSnack(const QString& manifestNumber, const ManifestReconciliationResult& result);
QString manifestCancelQuestion(const BranchTransferManifest& manifest);
// The reconciliation refused for want of a reason on that item.
QString reconciliationReasonSnack(const QString& itemName);

}  // namespace tarvo
