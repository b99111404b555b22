#pragma once

#include <functional>

class QWidget;

namespace tarvo {

// The keys and button a desktop user goes back with, for the page `anchor` stands on: Alt+Left (the
// platform's Back key), the mouse's Back button, and Escape when nothing under the focus took it. They
// run `back` while the anchor is shown and no dialog, menu or other modal window covers its window; the
// page offered last wins where two are shown. The offer lasts as long as the anchor.
void offerWayBack(QWidget* anchor, std::function<void()> back);

}  // namespace tarvo
