/*
 * Registers the two sack screens under their names, each with a lambda that makes a new widget,
 * passing no arguments, whenever it is called.
 */
#include "features/sacks/presentation/sacks_screens.h"

#include "core/router/screen_registration.h"
#include "features/sacks/presentation/courier/courier_sacks_screen.h"
#include "features/sacks/presentation/office/sacks_screen.h"

namespace tarvo {

const ScreenRegistration sacksScreen = ScreenRegistration::built(u"SacksScreen"_s, [] { return new SacksScreen; });
const ScreenRegistration courierSacksScreen =
    ScreenRegistration::built(u"CourierSacksScreen"_s, [] { return new CourierSacksScreen; });

}  // namespace tarvo
