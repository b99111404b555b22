#pragma once

namespace tarvo {

class ScreenRegistration;

// The merchant's linked online stores, their webhook health and pulled orders.
extern const ScreenRegistration ecommerceIntegrationsScreen;

}  // namespace tarvo
