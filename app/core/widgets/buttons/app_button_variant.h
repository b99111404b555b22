#pragma once

namespace tarvo {

// The four looks of an action button, in this order.
enum class AppButtonVariant { primary, secondary, tertiary, danger };

}  // namespace tarvo
