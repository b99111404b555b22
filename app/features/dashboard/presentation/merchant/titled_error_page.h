#pragma once

#include "core/widgets/placeholders/async_value_view.h"

#include <functional>

namespace tarvo {

// The shared error view under a title of its own, for an AsyncValueView's `errorPage`: the friendly
// message below the title and a retry that runs `retry`.
AsyncErrorPage titledErrorPage(TextSource title, std::function<void()> retry);

}  // namespace tarvo
