#pragma once

#include "framework/state/notifier_provider.h"

namespace tarvo {

// Mirrors the seller wording switch, so that views and providers can watch it.
class SellerModeNotifier : public Notifier<bool> {
protected:
    bool build() override;
};

extern const NotifierProvider<SellerModeNotifier> sellerModeProvider;

}  // namespace tarvo
