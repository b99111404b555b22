#pragma once

namespace tarvo {

struct AppPage;

// The trial features a staff user can switch on.
extern const AppPage labsPage;

}  // namespace tarvo
