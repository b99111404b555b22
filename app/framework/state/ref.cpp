/*
 * Routes a Ref's calls to the node its stamp still reaches.
 */
#include "framework/state/ref.h"

#include "framework/state/provider_error.h"

namespace tarvo {

void Ref::onDispose(std::function<void()> callback) {
    if (detail::Node* current = stamp_.current()) {
        current->addDisposer(std::move(callback));
    } else {
        // No later teardown would run this callback, so it runs here, and what it throws is
        // logged.
        detail::runGuarded("An onDispose callback", callback);
    }
}

detail::Node& Ref::node() const {
    detail::Node* current = stamp_.current();
    if (!current) throw ProviderError("A Ref was used after its provider was rebuilt or disposed");
    return *current;
}

}  // namespace tarvo
