#pragma once

namespace tarvo {

struct AppPage;

// The company set-up wizard, shown without the application shell.
extern const AppPage setupPage;

}  // namespace tarvo
