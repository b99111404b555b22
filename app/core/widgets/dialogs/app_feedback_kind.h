#pragma once

namespace tarvo {

// The kinds of short feedback, in this order; `copied` confirms that a text went to the clipboard, and
// `copiedOnDark` does so on the near-black bar of the public pages.
enum class AppFeedbackKind { success, error, warning, info, copied, copiedOnDark };

}  // namespace tarvo
