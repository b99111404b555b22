#include "core/router/pending_screens.h"

#include "core/router/app_page.h"
#include "core/router/screen_registration.h"
#include "framework/routing/route_state.h"

namespace tarvo {


}  // namespace tarvo
