#pragma once

namespace tarvo {

class ScreenRegistration;

// "/admin/courier-map": the live courier map.
extern const ScreenRegistration courierLiveMapScreen;

}  // namespace tarvo
