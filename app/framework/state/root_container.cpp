#include "framework/state/root_container.h"

#include <QtCore/QCoreApplication>
#include <utility>

namespace tarvo {

namespace {
ProviderScope* innermostScope = nullptr;
ProviderContainer* processContainer = nullptr;

// From the application object's destructor: the states' onDispose callbacks still have Qt to work with.
void disposeProcessContainer() { delete std::exchange(processContainer, nullptr); }
}  // namespace

ProviderContainer& rootContainer() {
    if (innermostScope) return innermostScope->container();
    if (!processContainer) {
        processContainer = new ProviderContainer;
        qAddPostRoutine(&disposeProcessContainer);
    }
    return *processContainer;
}

ProviderScope::ProviderScope(std::vector<ProviderOverride> overrides)
    : container_(std::move(overrides)), outer_(std::exchange(innermostScope, this)) {}

ProviderScope::~ProviderScope() {
    Q_ASSERT(innermostScope == this);
    innermostScope = outer_;
}

}  // namespace tarvo
