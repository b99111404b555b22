#pragma once

#include "core/router/screen_registration.h"

namespace tarvo {

// Shipment details, inquiry and archive.
extern const ScreenRegistration shipmentDetailsScreen;

}  // namespace tarvo
