#pragma once

#include "core/utils/json.h"

#include <QtCore/QMap>

namespace tarvo {

// The day's operations picture of the tenant (GET /api/v1/operations/today): 25 counts in five sections
// and the open shipments by status. The empty record stands for nothing to show.
struct OperationsToday {
    // "attention": what waits on a decision.
    qint64 attentionMultiAttempt = 0;      // open, three or more delivery attempts
    qint64 attentionStuckWithCourier = 0;  // out for delivery, unchanged for over 48 hours
    qint64 attentionStaleWarehouse = 0;    // in a warehouse, unchanged for over 3 days
    qint64 attentionUnassignedActive = 0;
    qint64 attentionOverdueReschedule = 0;
    qint64 attentionReturnPending = 0;
    // "today": what moved today.
    qint64 todayCreated = 0;
    qint64 todayDelivered = 0;
    qint64 todayReturned = 0;
    qint64 todayReceived = 0;    // into the warehouse
    qint64 todayDispatched = 0;  // out with couriers
    // "backlog": what is open, by stage.
    QMap<QString, qint64> backlogByStatus;
    qint64 backlogAwaitingIntake = 0;  // waiting to be received from merchants
    qint64 backlogInWarehouse = 0;
    qint64 backlogProcessing = 0;  // ready for a runsheet
    qint64 backlogOutForDelivery = 0;
    qint64 backlogRescheduled = 0;
    qint64 backlogReturnWaiting = 0;
    // "couriers".
    qint64 couriersOnline = 0;
    qint64 couriersWithWorkload = 0;
    qint64 couriersActiveWorkload = 0;  // shipments held by couriers in total
    qint64 couriersUnassigned = 0;      // shipments without a courier
    qint64 couriersCashOverLimit = 0;
    // "runsheets".
    qint64 runsheetsAwaitingDispatch = 0;
    qint64 runsheetsAccountingReview = 0;
    qint64 runsheetsReturnsReceiving = 0;

    // Lost plus damaged shipments of the by-status map.
    qint64 lostOrDamaged() const;

    // A section that is no object and a missing or null count read 0; a number is cut toward zero; a count
    // of any other kind (a number written as text included) throws TypeError, failing the whole picture.
    static OperationsToday fromJson(const Json& object);
    // Anything but an object is the empty picture; an object is read by fromJson.
    static OperationsToday fromJsonSafe(const Json& value);

    friend bool operator==(const OperationsToday&, const OperationsToday&) = default;
};

}  // namespace tarvo
