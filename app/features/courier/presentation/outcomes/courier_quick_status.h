#pragma once

#include "core/models/shipment_status.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The quick outcomes of a failed attempt, in the order the proof dialog offers them as chips.
enum class CourierQuickStatus {
    noAnswer,
    phoneClosed,
    unclearAddress,
    customerNotHome,
    postponed,
    cashNotReady,
    refused,
    cancelled,
    productMismatch,
    openPackageRefused,
    outOfCoverage,
};

QList<CourierQuickStatus> courierQuickStatuses();
// The value's name ("noAnswer"), and the value of a name.
QString courierQuickStatusName(CourierQuickStatus value);
std::optional<CourierQuickStatus> courierQuickStatusNamed(const QString& name);

// The texts are in the interface language at the moment of the call.
QString courierQuickStatusLabel(CourierQuickStatus value);
QString courierQuickStatusReason(CourierQuickStatus value);
// The label the problem sheet shows, where it words one differently.
QString courierQuickStatusProblemLabel(CourierQuickStatus value);
// What the attempt records: rescheduled, or returned to the merchant.
ShipmentStatus courierQuickStatusStatus(CourierQuickStatus value);
// A Material icon name.
QString courierQuickStatusIcon(CourierQuickStatus value);

// "Not delivered", the title of every failed-attempt form.
QString courierNotDeliveredTitle();

}  // namespace tarvo
