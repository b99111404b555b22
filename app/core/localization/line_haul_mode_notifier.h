#pragma once

#include "framework/state/notifier_provider.h"

namespace tarvo {

// Mirrors the line-haul switch, so that views and providers can watch it.
class LineHaulModeNotifier : public Notifier<bool> {
protected:
    bool build() override;
};

extern const NotifierProvider<LineHaulModeNotifier> lineHaulModeProvider;

}  // namespace tarvo
