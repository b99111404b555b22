/*
 * Ends a callback by marking the slot shared with the node inactive and unregistering it;
 * destruction and move assignment go through close() too.
 */
#include "framework/state/provider_subscription.h"

#include "framework/state/provider_node.h"

#include <utility>

namespace tarvo {

ProviderSubscription::ProviderSubscription(std::shared_ptr<detail::SubscriptionSlot> slot) : slot_(std::move(slot)) {}

ProviderSubscription::ProviderSubscription(ProviderSubscription&& other) noexcept
    : slot_(std::exchange(other.slot_, nullptr)) {}

ProviderSubscription& ProviderSubscription::operator=(ProviderSubscription&& other) noexcept {
    if (this != &other) {
        close();
        slot_ = std::exchange(other.slot_, nullptr);
    }
    return *this;
}

ProviderSubscription::~ProviderSubscription() { close(); }

void ProviderSubscription::close() {
    // Emptying slot_ first makes a second close() do nothing, while the local pointer keeps the
    // slot alive until removeSubscriber() returns.
    const auto slot = std::exchange(slot_, nullptr);
    if (!slot || !slot->active) return;
    slot->active = false;
    if (slot->node) slot->node->removeSubscriber(slot.get());
}

bool ProviderSubscription::active() const noexcept { return slot_ && slot_->active; }

}  // namespace tarvo
