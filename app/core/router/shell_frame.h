#pragma once

#include "core/router/screen_request.h"

class QWidget;

namespace tarvo {

// The application shell around a page that picks its frame itself (a public page a signed-in user sees
// inside the shell), under the title, for the location. The shell supplies it (shell/slots/core_slots.cpp).
QWidget* framedInShell(QWidget* page, const TitlePair& title, const QString& location);

}  // namespace tarvo
