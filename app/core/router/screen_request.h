#pragma once

#include "framework/routing/route_state.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

class ScreenRegistration;
template <typename T>
class Provider;

// Inside the application shell (with the page title), or the screen alone.
enum class PageFrame { Shell, Bare };

struct TitlePair {
    QString ar;
    QString en;
};

// The title of a shell page: a fixed pair, or the pair a provider works out, which the page follows.
struct RouteTitle {
    TitlePair fixed;
    const Provider<TitlePair>* live = nullptr;
};

// What a matched route asks for: a screen for the location, in a frame, with a title for the shell.
struct ScreenRequest {
    const ScreenRegistration* screen = nullptr;
    RouteState state;
    PageFrame frame = PageFrame::Bare;
    std::optional<RouteTitle> title;  // shell pages only

    QStringList arguments() const;
};

}  // namespace tarvo
