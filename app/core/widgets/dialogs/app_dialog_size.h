#pragma once

namespace tarvo {

// The widths of a dialog, in this order: 420, 560 and 720.
enum class AppDialogSize { sm, md, lg };

}  // namespace tarvo
