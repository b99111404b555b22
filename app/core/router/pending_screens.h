#pragma once

#include <optional>

namespace tarvo {

class ScreenRegistration;
struct RouteState;

// The typed arguments of the pending screens that take more than texts, flags and numbers.

// The screens whose features are not built yet. Each opens the shared pending page, which names it and
// the arguments its route reads; the feature's page declaration names it. A feature that builds one
// moves its registration to its own <feature>_screens.cpp.

}  // namespace tarvo
