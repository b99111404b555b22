#pragma once

#include "core/router/screen.h"
#include "core/router/screen_arguments.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// Inside the application shell (with the page title), or the screen alone.
enum class PageFrame { Shell, Bare };

struct TitlePair {
    QString ar;
    QString en;
};

// What a matched route asks for: a screen with its arguments, in a frame, with a title for the shell.
struct ScreenRequest {
    Screen screen = Screen::LandingPage;
    ScreenArguments arguments;
    PageFrame frame = PageFrame::Bare;
    std::optional<TitlePair> title;  // shell pages only
};

}  // namespace tarvo
