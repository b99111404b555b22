#include "features/operations/presentation/operations_screens.h"

#include "core/router/screen_registration.h"
#include "features/operations/presentation/screens/hub_list_screen.h"

namespace tarvo {

const ScreenRegistration hubListScreen =
    ScreenRegistration::built(u"HubListScreen"_s, [] { return new HubListScreen; });

}  // namespace tarvo
