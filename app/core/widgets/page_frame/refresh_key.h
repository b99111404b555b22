#pragma once

#include <functional>

class QWidget;

namespace tarvo {

// Runs `refresh` on the refresh key (F5) anywhere inside `view`: the desktop's pull to refresh.
void onRefreshKey(QWidget* view, std::function<void()> refresh);

}  // namespace tarvo
