#pragma once

class QLayout;

namespace tarvo {

// Takes every item out of a layout that is rebuilt from state. Its widgets leave their parent at once,
// so nothing finds them by key any more, and are deleted once control is back in the event loop: one of
// them may be the button whose press asked for the rebuild.
void emptyLayout(QLayout* layout);

}  // namespace tarvo
