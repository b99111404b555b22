#pragma once

#include "framework/state/notifier.h"

namespace tarvo {

// A counter that views watch to reload: whoever changes what they show adds one. It starts at 0 and
// only grows.
class RefreshCounter : public Notifier<int> {
public:
    void bump() { setState(state() + 1); }

protected:
    int build() override { return 0; }
};

}  // namespace tarvo
