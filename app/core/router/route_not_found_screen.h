#pragma once

#include "framework/view/view.h"

#include <functional>

namespace tarvo {

// The page the router shows for a location without a route, or when its redirects loop or run too long:
// the shared empty view naming the path (or "/" when it is blank). "Back to Home" calls `goHome` (the
// router opens "/", where the guard sends a user home).
class RouteNotFoundScreen : public View {
    Q_OBJECT
public:
    RouteNotFoundScreen(QString path, std::function<void()> goHome, QWidget* parent = nullptr);
};

}  // namespace tarvo
