#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct UserProfile;

// What the create form hands over for one new shipment.
struct ShipmentCreateForm {
    std::optional<QString> merchantId;  // the merchant chosen for the shipment; none: the user's own
    QString customerName;
    QString customerPhone;
    QString customerAddress;
    QString city;
    std::optional<double> customerLatitude;
    std::optional<double> customerLongitude;
    qint64 zoneId = 0;
    double amountToCollect = 0;
    double shippingCost = 0;
    double weight = 0;
    bool allowPartialDelivery = false;
    std::optional<qint64> originalItemCount;
    QString serviceType;
    QString requestType;
    std::optional<QString> deliveryNotes;
    bool openPackageAllowed = false;
    std::optional<QString> externalReference;

    // The create request of the signed-in user `userId`, whose profile may not be loaded. Staff
    // (admin, operation, hub manager, platform owner) creating for another merchant create it already
    // in the warehouse; everybody else creates it as "created".
    Json toCreateBody(const QString& userId, const std::optional<UserProfile>& profile) const;
};

}  // namespace tarvo
