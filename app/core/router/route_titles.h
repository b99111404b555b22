#pragma once

#include "core/router/screen_request.h"
#include "framework/state/provider.h"

namespace tarvo {

// The wallet page's title, following the signed-in user's profile as it loads or changes: "فلوسي" /
// "My money" for a merchant, "محفظتي" / "My Wallet" for everyone else and while no profile is known.
extern const Provider<TitlePair> walletTitleProvider;

}  // namespace tarvo
