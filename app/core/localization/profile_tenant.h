#pragma once

#include "core/utils/json.h"

namespace tarvo {

// The "tenant" object of a profile answer: that of its "user" when "user" is an object, else its
// own. Nothing when there is no such object.
const Json* profileTenant(const Json& me);

}  // namespace tarvo
