#pragma once

#include <functional>

class QWidget;

namespace tarvo {

struct ScreenRequest;

// Builds the page a route asks for; routes reach every screen through this one function.
using ScreenPageFactory = std::function<QWidget*(const ScreenRequest&)>;

// The page of the requested screen: the shared pending page for a screen not built yet, and the display
// error view in place of a screen that fails while it is built.
QWidget* buildScreenPage(const ScreenRequest& request);

}  // namespace tarvo
