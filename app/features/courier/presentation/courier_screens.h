#pragma once

namespace tarvo {

class ScreenRegistration;

// The courier's workspace: "/courier".
extern const ScreenRegistration courierDashboardScreen;

}  // namespace tarvo
