#include "core/router/pending_screens.h"

#include "core/router/app_page.h"
#include "core/router/screen_registration.h"
#include "framework/routing/route_state.h"

namespace tarvo {

const ScreenRegistration adminFeedbackScreen = ScreenRegistration::pending(u"AdminFeedbackScreen"_s);

}  // namespace tarvo
