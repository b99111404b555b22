#pragma once

namespace tarvo {

struct AppPage;

// The signed-in account's wallet, titled for merchants and for everyone else.
extern const AppPage walletPage;

}  // namespace tarvo
