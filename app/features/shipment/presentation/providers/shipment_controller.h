#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"
#include "framework/state/controller.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class OfflineService;
struct BulkStatusSummary;
struct CourierBulkOutcome;
struct CourierDeliveryRecord;
struct Shipment;
struct ShipmentAdminEdit;
struct ShipmentCreateForm;

// The one holder through which screens change shipments. Each action shows its progress in the shared
// state and returns its own outcome; after a write succeeds it reloads what the write affects (the
// shipment's timeline, today's operational views). Actions never throw. Actions still running must end
// before the container does.
//
// A staff status change or a delivery record made while the device reports no connection, or whose
// request fails for want of one, is queued offline (with its idempotency key) instead, for the sync
// service to replay; it then succeeds without reloading anything but the count of queued actions.
// One made while earlier changes of its shipment wait in the queue goes behind them: it is queued and
// that shipment's actions are replayed at once, in order; it counts as sent once it has left the queue,
// else as queued (a refusal is then recorded on it in the queue, not thrown).
class ShipmentController : public Controller<> {
public:
    // Fails without a signed-in user. Reloads nothing: lists show the shipment when they next load.
    QCoro::Task<ActionOutcome<>> createShipment(ShipmentCreateForm form);
    QCoro::Task<ActionOutcome<>> updateStatus(QString shipmentId, ShipmentStatus status,
                                              std::optional<QString> note = std::nullopt,
                                              std::optional<QDateTime> rescheduledDate = std::nullopt);
    // Succeeds with the summary also when some shipments failed.
    QCoro::Task<ActionOutcome<BulkStatusSummary>> updateStatusBulk(QStringList shipmentIds, ShipmentStatus status,
                                                                   std::optional<QString> note = std::nullopt,
                                                                   std::optional<QDateTime> rescheduledDate = std::nullopt);
    QCoro::Task<ActionOutcome<CourierBulkOutcome>> assignCourierBulk(QStringList shipmentIds, QString courierId,
                                                                     std::optional<QString> overrideReason = std::nullopt);
    // The record's shipment id and idempotency key are set here: a new key for every record.
    QCoro::Task<ActionOutcome<>> recordCourierDelivery(Shipment shipment, CourierDeliveryRecord record);
    // Changes the status afterwards, with the admin note, when one is given that differs from the
    // shipment's.
    QCoro::Task<ActionOutcome<>> updateShipmentAdmin(ShipmentAdminEdit edit, Shipment shipment,
                                                     std::optional<ShipmentStatus> status = std::nullopt);
    QCoro::Task<ActionOutcome<>> updateShippingCost(QString shipmentId, ShipmentStatus believedStatus,
                                                    std::optional<QString> note, double newCost);
    QCoro::Task<ActionOutcome<>> reopenShipmentWithFinancialReversal(QString shipmentId,
                                                                     std::optional<QString> adminNotes, QString reason,
                                                                     ShipmentStatus targetStatus);
    QCoro::Task<ActionOutcome<>> softDeleteShipment(Shipment shipment, QString reason);
    // The number the server deleted.
    QCoro::Task<ActionOutcome<qint64>> softDeleteShipments(QList<Shipment> shipments, QString reason);
    QCoro::Task<ActionOutcome<>> restoreShipment(Shipment shipment, QString note);

private:
    // Sends unless the device has no connection; queues `queued` instead then, or when sending fails
    // for want of one. True when it was sent.
    QCoro::Task<bool> sendOrQueue(QString shipmentId, std::function<QCoro::Task<void>()> send, Json queued);
    // Queues `queued` behind the shipment's queued actions and replays them; true once it left the queue.
    QCoro::Task<bool> sendBehindQueued(OfflineService queue, QString shipmentId, Json queued);
    void reloadTimeline(const QString& shipmentId);
    void reloadToday();
};

extern const NotifierProvider<ShipmentController> shipmentControllerProvider;
// How many actions of the signed-in user wait in the offline queue.
extern const FutureProvider<int> pendingCourierActionsProvider;

}  // namespace tarvo
