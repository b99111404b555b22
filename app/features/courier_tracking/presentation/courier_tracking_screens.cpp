/*
 * Registers the live map screen under its name, with a factory that makes a new widget on each
 * call.
 */
#include "features/courier_tracking/presentation/courier_tracking_screens.h"

#include "core/router/screen_registration.h"
#include "features/courier_tracking/presentation/screens/courier_live_map_screen.h"

namespace tarvo {

const ScreenRegistration courierLiveMapScreen =
    ScreenRegistration::built(u"CourierLiveMapScreen"_s, [] { return new CourierLiveMapScreen; });

}  // namespace tarvo
