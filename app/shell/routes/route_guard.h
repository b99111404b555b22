#pragma once

#include "framework/routing/app_router.h"

#include <memory>

namespace tarvo {

class AuthRepository;

// The router's top-level redirect: lets public pages through, sends signed-out users to "/login",
// keeps every role inside its pages and signs out an inactive account. The profile comes from the
// repository within its profile wait; when that look-up fails, the profile the backend session holds
// stands in, and with none either the rules that need a profile are skipped.
TopLevelRedirect routeGuard(std::shared_ptr<AuthRepository> repository);

}  // namespace tarvo
