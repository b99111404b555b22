#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What a customer asks of a delivery from the public portal: another day, another address, a return
// follow-up or a complaint.
struct CustomerDeliveryRequest {
    QString trackingNumber;
    QString customerPhone;
    QString requestType;  // "reschedule", "change_address", "return_followup", "complaint", ...
    std::optional<QDateTime> requestedDeliveryDate;
    std::optional<QString> requestedAddress;
    std::optional<QString> notes;

    // "tracking_number" and "customer_phone" trimmed, "request_type", then "requested_delivery_date" in
    // ISO 8601 (a local time without a zone) when given, and the address and the notes as typed when
    // they are not blank.
    Json toJson() const;
};

}  // namespace tarvo
