#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

// How the courier assignment of one shipment ended.
struct CourierGuardOutcome {
    QString shipmentId;
    bool ok = false;
    QString errorCode;  // a branch error code ("override_reason_required", ..., "unknown"); empty when ok
    QString message;    // for the user; empty when ok

    friend bool operator==(const CourierGuardOutcome&, const CourierGuardOutcome&) = default;
};

// The outcome of a bulk courier assignment, one entry per shipment in the order given.
struct CourierBulkOutcome {
    QList<CourierGuardOutcome> entries;

    QList<CourierGuardOutcome> succeeded() const;
    QList<CourierGuardOutcome> failed() const;
    // Some shipments failed, every one of them only for want of an override reason: the assignment may
    // be repeated for them with a reason.
    bool needsOverrideReason() const;

    friend bool operator==(const CourierBulkOutcome&, const CourierBulkOutcome&) = default;
};

}  // namespace tarvo
