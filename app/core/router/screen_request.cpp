/*
 * Gets a request's argument lines from its registration, so screen must be set beforehand.
 */
#include "core/router/screen_request.h"

#include "core/router/screen_registration.h"

namespace tarvo {

QStringList ScreenRequest::arguments() const { return screen->describeArguments(state); }

}  // namespace tarvo
