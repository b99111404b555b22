/*
 * Registers the courier's dashboard screen under its name, with a function that creates a new
 * widget at each call.
 */
#include "features/courier/presentation/courier_screens.h"

#include "core/router/screen_registration.h"
#include "features/courier/presentation/screens/courier_dashboard_screen.h"

namespace tarvo {

const ScreenRegistration courierDashboardScreen =
    ScreenRegistration::built(u"CourierDashboardScreen"_s, [] { return new CourierDashboardScreen; });

}  // namespace tarvo
