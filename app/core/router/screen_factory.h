#pragma once

#include <functional>

class QWidget;

namespace tarvo {

struct ScreenRequest;

// Builds the page a route asks for; routes reach every screen through this one function.
using ScreenPageFactory = std::function<QWidget*(const ScreenRequest&)>;

// The page of each screen: a screen whose subsystem is not built yet opens the pending page.
QWidget* buildScreenPage(const ScreenRequest& request);

}  // namespace tarvo
