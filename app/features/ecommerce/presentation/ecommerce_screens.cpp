/*
 * Registers the store integrations screen under a text name, with a factory that makes a new
 * screen on each call.
 */
#include "features/ecommerce/presentation/ecommerce_screens.h"

#include "core/router/screen_registration.h"
#include "features/ecommerce/presentation/screens/ecommerce_integrations_screen.h"

namespace tarvo {

const ScreenRegistration ecommerceIntegrationsScreen = ScreenRegistration::built(
    u"EcommerceIntegrationsScreen"_s, [] { return new EcommerceIntegrationsScreen; });

}  // namespace tarvo
