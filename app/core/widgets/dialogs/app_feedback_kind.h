#pragma once

namespace tarvo {

// The kinds of short feedback, in this order; `copied` confirms that a text went to the clipboard.
enum class AppFeedbackKind { success, error, warning, info, copied };

}  // namespace tarvo
