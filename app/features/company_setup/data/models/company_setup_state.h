#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The company's preferences as the backend reports them. Reading never fails: missing or oddly typed
// values take their defaults.
struct CompanySetupState {
    QString companyName;
    QString companyCode;
    Json settings = Json::object();
    std::optional<QDateTime> setupCompletedAt;
    bool canEdit = false;  // only the JSON literal true grants it
    qint64 shipmentCount = 0;
    qint64 courierCount = 0;

    // From a reply's "data"; anything but an object reads as an empty one.
    static CompanySetupState fromJson(const Json& data);

    // "max_delivery_attempts", 3 when absent, kept within 1..10.
    int maxDeliveryAttempts() const;
    // "default_courier_commission"; nothing when missing or unreadable.
    std::optional<double> defaultCourierCommission() const;
};

}  // namespace tarvo
