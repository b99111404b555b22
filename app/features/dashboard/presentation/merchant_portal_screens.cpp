#include "features/dashboard/presentation/merchant_portal_screens.h"

#include "core/router/screen_registration.h"
#include "features/dashboard/presentation/screens/merchant_portal_screen.h"

namespace tarvo {

const ScreenRegistration merchantPortalScreen =
    ScreenRegistration::built(u"MerchantPortalScreen"_s, [] { return new MerchantPortalScreen; });

}  // namespace tarvo
