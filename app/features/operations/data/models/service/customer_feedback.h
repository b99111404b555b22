#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A customer's rating of a delivery, from the public portal.
struct CustomerFeedback {
    QString trackingNumber;
    QString customerPhone;
    qint64 rating = 0;
    std::optional<QString> comment;

    // "tracking_number" and "customer_phone" trimmed, "rating" as an integer, "comment" as typed when it
    // is not blank.
    Json toJson() const;
};

}  // namespace tarvo
