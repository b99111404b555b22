/*
 * Keeps one node per provider key, made on first use, and decides when nodes rebuild. Reads go
 * through freshNode, which finds or makes the node and brings it up to date. Changes put observed
 * nodes in pending_, and flush rebuilds them once no build, batch or other flush is running.
 */
#include "framework/state/provider_container.h"

#include "framework/state/provider_error.h"

#include <algorithm>

namespace tarvo {

ProviderContainer::ProviderContainer(std::vector<ProviderOverride> overrides) {
    for (auto& override : overrides) {
        if (!overrides_.emplace(override.key(), override.makeNode()).second) {
            throw ProviderError("A provider is overridden twice in one container");
        }
    }
}

ProviderContainer::~ProviderContainer() {
    // Set before the walk, so an onDispose callback that reads through freshNode gets an error
    // instead of adding a node to the list being walked.
    disposing_ = true;
    // All nodes are disposed before any is destroyed, because disposing one edits the dependents_
    // of the nodes it watched.
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) (*it)->dispose();
    pending_.clear();
    nodes_.clear();
}

detail::Node& ProviderContainer::freshNode(const detail::ProviderBase& provider) {
    if (disposing_) throw ProviderError("The provider's container is being disposed");
    detail::Node& node = nodeFor(provider);
    node.ensureFresh();
    return node;
}

detail::Node& ProviderContainer::nodeFor(const detail::ProviderBase& provider) {
    const detail::ProviderKey& key = provider.key();
    if (const auto found = nodes_.find(key); found != nodes_.end()) return *found->second;
    auto override = overrides_.find(key);
    // A family member without an override of its own takes the family's, found by the origin
    // alone; the override still receives the member's full key.
    if (override == overrides_.end() && key.isFamilyMember())
        override = overrides_.find(detail::ProviderKey(key.origin()));
    auto node = override != overrides_.end() ? override->second(*this, key) : provider.makeNode(*this);
    detail::Node& created = *node;
    nodes_.emplace(key, std::move(node));
    creationOrder_.push_back(&created);
    return created;
}

void ProviderContainer::invalidate(const detail::ProviderBase& provider) {
    if (const auto found = nodes_.find(provider.key()); found != nodes_.end()) found->second->invalidate();
}

void ProviderContainer::release(const detail::ProviderBase& provider) {
    if (const auto found = nodes_.find(provider.key()); found != nodes_.end()) found->second->release();
}

void ProviderContainer::invalidateFamily(const void* family) {
    std::vector<detail::Node*> members;  // collected first: rebuilds may add nodes
    for (const auto& [key, node] : nodes_) {
        if (key.origin() == family) members.push_back(node.get());
    }
    for (detail::Node* member : members) member->invalidate();
}

void ProviderContainer::batch(const std::function<void()>& changes) {
    {
        ++openBatches_;
        // The destructor restores the count even when `changes` throws; flush is then skipped, and
        // what was scheduled waits for a later one.
        struct Close {
            int& batches;
            ~Close() { --batches; }
        } close{openBatches_};
        changes();
    }
    flush();
}

void ProviderContainer::schedule(detail::Node& node) {
    if (std::find(pending_.begin(), pending_.end(), &node) == pending_.end()) pending_.push_back(&node);
}

// Shallowest first: by the time a node rebuilds, whatever it watches has, so it rebuilds once.
void ProviderContainer::flush() {
    if (flushing_ || activeBuilds_ > 0 || openBatches_ > 0) return;
    flushing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{flushing_};
    while (!pending_.empty()) {
        // Chosen anew each round, since a rebuild can schedule more nodes and change depths.
        // Pending depths 2, 0, 1 rebuild as 0, 1, 2.
        const auto shallowest = std::min_element(pending_.begin(), pending_.end(),
                                                 [](const auto* a, const auto* b) { return a->depth() < b->depth(); });
        detail::Node* node = *shallowest;
        pending_.erase(shallowest);
        node->rebuildIfDue();
    }
}

}  // namespace tarvo
