#pragma once

#include "core/models/shipment_status.h"
#include "core/models/user_role.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct Shipment;

// "yyyy/MM/dd - HH:mm" in local time; "-" without a time.
QString formatDetailsDateTime(const std::optional<QDateTime>& time);
// The local day, "yyyy/MM/dd"; "-" without a time.
QString formatDetailsDate(const std::optional<QDateTime>& time);
// The label of a service type code; none, blank and "standard" read "Standard", an unknown code as is.
QString serviceTypeLabel(const std::optional<QString>& code);
// The statuses that close a shipment, which only a reopen changes.
bool isTerminalShipmentStatus(ShipmentStatus status);
// An amount as a dialog field starts with it, two decimals.
QString detailsAmountText(double amount);
// The city, with " - " and the area when it has one.
QString cityAndArea(const Shipment& shipment);

// Which blocks the details page shows a role (none while the profile loads).
struct ShipmentDetailsLayout {
    bool merchantView = false;
    bool canManage = false;  // the header's action buttons and the actions card
    bool redistributeCard = false;
    friend bool operator==(const ShipmentDetailsLayout&, const ShipmentDetailsLayout&) = default;
};
ShipmentDetailsLayout shipmentDetailsLayout(std::optional<UserRole> role, const Shipment& shipment);

}  // namespace tarvo
