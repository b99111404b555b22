#pragma once

namespace tarvo {

// The four kinds of short feedback, in this order.
enum class AppFeedbackKind { success, error, warning, info };

}  // namespace tarvo
