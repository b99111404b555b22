#pragma once

#include "features/shipment/data/models/shipment.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The ready-made WhatsApp messages about a shipment, one card each; answers the message of the card
// tapped, nothing when dismissed.
QCoro::Task<std::optional<QString>> showCourierWhatsAppTemplateSheet(QWidget* context, Shipment shipment);

}  // namespace tarvo
