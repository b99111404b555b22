#pragma once

#include "framework/state/notifier_provider.h"

namespace tarvo::test {

// A state the tests set by hand, for providers that watch it.
class Cell : public Notifier<int> {
public:
    void set(int value) { setState(value); }

protected:
    int build() override { return 0; }
};

inline const NotifierProvider<Cell> cellProvider;

inline void setCell(ProviderContainer& container, int value) { container.read(cellProvider.notifier()).set(value); }

}  // namespace tarvo::test
