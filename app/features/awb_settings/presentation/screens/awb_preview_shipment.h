#pragma once

#include "features/shipment/data/models/shipment.h"

namespace tarvo {

// The made-up shipment the settings screen previews a label with, numbered with the prefix, in the
// interface language.
Shipment awbPreviewShipment(const QString& prefix);

}  // namespace tarvo
