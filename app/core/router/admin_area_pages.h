#pragma once

namespace tarvo {

struct AppPage;

// "/admin": every back-office page of whatever feature, and "/admin-accounting" by its text; merchants
// are kept out of all of it.
extern const AppPage adminArea;

}  // namespace tarvo
