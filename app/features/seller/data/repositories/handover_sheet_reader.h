#pragma once

#include "features/shipment/data/models/shipment.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// What a carrier's handover sheet prints: the runsheet the backend made for the handover and its orders.
struct HandoverSheet {
    QDateTime createdAt;
    std::optional<QDateTime> dispatchedAt;
    QList<Shipment> shipments;
};

// Reads the runsheet, then its shipments (one page of up to 300), through the runsheet repository, whose
// errors reach the caller (a runsheet or shipment that does not read among them).
QCoro::Task<HandoverSheet> readHandoverSheet(qint64 runsheetId);

}  // namespace tarvo
