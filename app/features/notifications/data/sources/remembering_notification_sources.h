#pragma once

#include "core/utils/json.h"
#include "features/notifications/data/sources/notification_source.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <memory>
#include <utility>

namespace tarvo {

class NotificationMemoryStore;

// The two sources that report what changed since their previous poll, keeping what they saw and the
// events they reported in the memory store under `key`. The first poll for a memory only learns; a
// memory that reads as empty learns again. A failed request leaves the memory as it was.

// Shipments that newly appear on a courier's list ("assign:" and the shipment id).
std::shared_ptr<NotificationSource> courierAssignmentsSource(NotificationSourceContext context,
                                                             std::shared_ptr<NotificationMemoryStore> memory,
                                                             QString key);
// Status changes of a merchant's shipments of the last 14 days ("shipment:", id, ":", status). The list is
// scanned again only when the summary's counts changed or the last scan is 10 minutes old.
std::shared_ptr<NotificationSource> merchantShipmentChangesSource(NotificationSourceContext context,
                                                                  std::shared_ptr<NotificationMemoryStore> memory,
                                                                  QString key);

// What one list answer shows against the previous poll.
struct CourierAssignmentScan {
    QStringList known;  // every shipment id of the answer, in row order
    QList<AppNotification> appeared;
};
CourierAssignmentScan scanCourierAssignments(const Json& answer, const QStringList& previouslyKnown, bool initialized,
                                             const QDateTime& now);

struct MerchantShipmentScan {
    QList<std::pair<QString, QString>> snapshot;  // shipment id and status, in row order
    QList<AppNotification> changed;
};
MerchantShipmentScan scanMerchantShipments(const Json& answer, const QHash<QString, QString>& previousSnapshot,
                                           bool initialized, const QDateTime& now);

// The summary's counts by status as one text ("a=1,b=2", keys sorted); empty without them.
QString merchantSummarySignature(const Json& summaryAnswer);

}  // namespace tarvo
