#include "framework/state/root_container.h"

#include "framework/state/provider_node.h"

#include <QtCore/QCoreApplication>
#include <utility>

namespace tarvo {

namespace {
ProviderScope* innermostScope = nullptr;
ProviderContainer* processContainer = nullptr;

// From the application object's destructor: the states' onDispose callbacks still have Qt to work with.
// No event loop runs after it, so the reads still waiting on its states end here.
void disposeProcessContainer() {
    detail::tearDownWithoutEventLoop([] { delete std::exchange(processContainer, nullptr); });
}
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
