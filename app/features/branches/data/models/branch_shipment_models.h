#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// A branch's three shipment queues, in the order their chips stand.
enum class BranchShipmentQueue { custody, incoming, outgoing };

// "custody", "incoming", "outgoing".
QString branchShipmentQueueKey(BranchShipmentQueue queue);
// The chip's text and the line under the chips; the same in both languages.
QString branchShipmentQueueLabel(BranchShipmentQueue queue);
QString branchShipmentQueueDescription(BranchShipmentQueue queue);

// The nine shipment statuses in a branch's hands, in their fixed order.
const QStringList& branchCustodyStatuses();

// The readers below fail with TypeError when a required key is absent or any key they know holds a
// value of another JSON kind; a list fails with its first row that does not read. A missing or
// unreadable time reads as `now`.

// The name of a row's nested party ("courier", "merchant"): when that key holds an object, the
// "full_name" of its "profile" object when it has one, else of the object itself, else the object's
// "name"; nothing when the key holds no object. Texts are strict.
std::optional<QString> branchPartyName(const Json& row, const char* key);

// One shipment in a branch queue.
struct BranchShipmentItem {
    QString id;
    QString trackingNumber;
    QString customerName;
    QString customerPhone;
    QString city;  // "customer_city" (an empty text kept), else "city"
    double amountToCollect = 0;
    ShipmentStatus status = ShipmentStatus::created;
    std::optional<QString> courierId;
    std::optional<QString> courierName;
    QDateTime createdAt;

    bool hasCourier() const { return courierId && !courierId->isEmpty(); }

    static BranchShipmentItem fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
    friend bool operator==(const BranchShipmentItem&, const BranchShipmentItem&) = default;
};

// One inter-branch transfer manifest.
struct BranchTransferManifest {
    QString id;
    QString manifestNumber;
    QString targetId;
    QString targetType = u"branch"_s;
    std::optional<qint64> targetHubId;
    std::optional<QString> targetName;
    std::optional<QString> targetCity;
    std::optional<qint64> originHubId;
    std::optional<QString> originHubName;
    QString status = u"created"_s;
    qint64 totalShipments = 0;
    std::optional<QString> notes;
    std::optional<QString> createdBy;
    QDateTime createdAt;
    std::optional<QString> receivedBy;
    std::optional<QDateTime> receivedAt;
    std::optional<qint64> receivedCount;
    std::optional<qint64> missingCount;
    std::optional<qint64> damagedCount;

    bool isOpen() const { return status == u"created" || status == u"in_transit"; }
    bool isReceived() const { return status == u"received"; }
    BranchTransferManifest withCounts(qint64 received, qint64 missing, qint64 damaged) const;

    // Integer keys take any JSON number, truncated.
    static BranchTransferManifest fromJson(const Json& json, const QDateTime& now = QDateTime::currentDateTime());
    friend bool operator==(const BranchTransferManifest&, const BranchTransferManifest&) = default;
};

// One shipment on a manifest; its amount is only ever a JSON number.
struct BranchTransferItem {
    QString shipmentId;
    QString trackingNumber;
    QString customerName;
    QString city;
    double amountToCollect = 0;
    QString status = u"added"_s;

    // The status's Arabic text; an unknown status as it stands.
    QString statusArabic() const;

    // "id" and "manifest_id" must be texts too.
    static BranchTransferItem fromJson(const Json& json);
    friend bool operator==(const BranchTransferItem&, const BranchTransferItem&) = default;
};

// What the receiving branch records for one item: "received", "missing" or "damaged".
struct ManifestItemReconciliation {
    QString shipmentId;
    QString outcome;
    std::optional<QString> note;

    // "note" only when it is not blank, then trimmed.
    Json toJson() const;
};

// The backend's counts after a reconciled receive.
struct ManifestReconciliationResult {
    qint64 receivedCount = 0;
    qint64 missingCount = 0;
    qint64 damagedCount = 0;

    static ManifestReconciliationResult fromJson(const Json& json);
    friend bool operator==(const ManifestReconciliationResult&, const ManifestReconciliationResult&) = default;
};

}  // namespace tarvo
