#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>

namespace tarvo {

// One contact with a customer or merchant, recorded by customer service, optionally about a ticket or
// a shipment.
struct SupportInteractionForm {
    QString channel;    // "whatsapp", "call", "sms", "email", "note"
    QString direction;  // "inbound", "outbound", "internal"
    QString ticketId;
    QString shipmentId;
    QString contactName;
    QString contactPhone;
    QString summary;

    // Exactly "complaint_id", "shipment_id", "direction", "channel", "contact_name", "contact_phone" and
    // "summary" (trimmed), in that order; the ticket, shipment, name and phone are trimmed and null when
    // blank.
    Json toJson() const;
};

}  // namespace tarvo
