#pragma once

#include "core/models/shipment_status.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;

// What the proof dialog holds when the courier saves.
struct CourierProofForm {
    bool notDelivered = false;  // rescheduled or returned
    bool partial = false;
    QString amountText;
    QString collectionMethod = u"cash"_s;
    QString transferReference;
    QString reason;
    QString itemCountText;
    bool hasPhoto = false;
};

// The outcome of the save checks: the first failing check's message, or the amount and item count read.
struct CourierProofCheck {
    std::optional<QString> error;
    double amount = 0;
    std::optional<qint64> deliveredItemCount;
};

// The six checks of a save, in their order (the confirmation of a delivery follows them): an amount that
// reads as a typed sum of money (0 included), a photo when a delivery collects
// less than due, a partial collection within the amount due, a transfer reference or photo for a
// non-cash collection, a reason for a failed attempt, and a partial delivery's item count between 1 and
// one less than the original count.
CourierProofCheck checkCourierProof(const Shipment& shipment, const CourierProofForm& form);

}  // namespace tarvo
