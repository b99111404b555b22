/*
 * Registers the set-up wizard under its screen name with a factory that makes a new screen per
 * call.
 */
#include "features/company_setup/presentation/company_setup_screens.h"

#include "core/router/screen_registration.h"
#include "features/company_setup/presentation/screens/company_setup_screen.h"

namespace tarvo {

const ScreenRegistration companySetupScreen =
    ScreenRegistration::built(u"CompanySetupScreen"_s, [] { return new CompanySetupScreen; });

}  // namespace tarvo
