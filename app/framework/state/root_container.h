#pragma once

#include "framework/state/provider_container.h"

#include <vector>

namespace tarvo {

// The container of the app's views and controllers: the innermost live ProviderScope's, else the
// process's own, made on first use and disposed with the application object.
ProviderContainer& rootContainer();

// Makes a container of its own, with overrides, the root while it lives (tests, and views built meanwhile).
// Scopes nest and must end in the reverse order they began.
class ProviderScope {
public:
    explicit ProviderScope(std::vector<ProviderOverride> overrides = {});
    ~ProviderScope();
    ProviderScope(const ProviderScope&) = delete;
    ProviderScope& operator=(const ProviderScope&) = delete;

    ProviderContainer& container() noexcept { return container_; }

private:
    ProviderContainer container_;
    ProviderScope* outer_;
};

}  // namespace tarvo
