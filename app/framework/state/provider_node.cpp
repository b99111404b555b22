/*
 * Carries a node through building, going out of date, rebuilding and disposal. A build records
 * what it depends on through watch; a change marks the dependents dirty and schedules the observed
 * ones for the container's flush, while the others wait for ensureFresh. The Lifeline is shared
 * with the stamps and can outlive the node: its build count and node pointer tell a stamp's holder
 * whether it still counts. Suspended coroutines also resume through here, from the event loop or
 * during a teardown.
 */
#include "framework/state/provider_node.h"

#include "framework/state/provider_container.h"
#include "framework/state/provider_error.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <algorithm>
#include <memory>
#include <utility>

namespace tarvo::detail {

BuildStamp::BuildStamp(std::shared_ptr<const Lifeline> lifeline, bool spansRebuilds)
    : lifeline_(std::move(lifeline)), build_(lifeline_->build), spansRebuilds_(spansRebuilds) {}

// A stamp taken at build 3 gives null once the count is 4, unless it spans rebuilds. After
// disposal both kinds give null.
Node* BuildStamp::current() const noexcept {
    if (!spansRebuilds_ && lifeline_->build != build_) return nullptr;
    return lifeline_->node;
}

namespace {
using Handles = std::vector<std::coroutine_handle<>>;

// Where resumeLater keeps its handles while tearDownWithoutEventLoop runs.
Handles* heldForTeardown = nullptr;

// The batches handed to the event loop and not yet resumed: a teardown after the last turn takes them
// over, or their coroutines would stay suspended for ever.
std::vector<std::shared_ptr<Handles>>& queuedBatches() {
    static std::vector<std::shared_ptr<Handles>> batches;
    return batches;
}
}  // namespace

void resumeLater(std::vector<std::coroutine_handle<>> handles) {
    if (heldForTeardown) {
        heldForTeardown->insert(heldForTeardown->end(), handles.begin(), handles.end());
        return;
    }
    auto* application = QCoreApplication::instance();
    if (handles.empty() || !application) return;
    auto batch = std::make_shared<Handles>(std::move(handles));
    queuedBatches().push_back(batch);
    QMetaObject::invokeMethod(
        application,
        [batch] {
            // The batch leaves the queue and is emptied before anything resumes, so a teardown
            // begun by a resumed coroutine cannot resume the same handles again.
            std::erase(queuedBatches(), batch);
            for (const auto handle : std::exchange(*batch, {})) handle.resume();
        },
        Qt::QueuedConnection);
}

void tearDownWithoutEventLoop(const std::function<void()>& teardown) {
    Handles held;
    auto* outer = std::exchange(heldForTeardown, &held);
    teardown();
    for (const auto& batch : std::exchange(queuedBatches(), {})) {
        // Emptying the shared batch leaves the queued call nothing to resume, should the event
        // loop still run it.
        const Handles handles = std::exchange(*batch, {});
        held.insert(held.end(), handles.begin(), handles.end());
    }
    // A resumed coroutine may suspend again through resumeLater, which adds to `held`, so this
    // repeats until none is left.
    while (!held.empty())
        for (const auto handle : std::exchange(held, {})) handle.resume();
    heldForTeardown = outer;
}

Node::Node(ProviderContainer& container) : container_(&container), lifeline_(std::make_shared<Lifeline>()) {
    lifeline_->node = this;
}

Node::~Node() = default;

BuildStamp Node::stamp(bool spansRebuilds) const { return BuildStamp(lifeline_, spansRebuilds); }

void Node::ensureFresh() {
    if (disposed_) throw ProviderError("The provider's container was disposed");
    if (building_) throw ProviderError("A provider watches or reads itself, directly or through others");
    if (!built_ || dirty_) rebuild();
}

void Node::invalidate() {
    if (!built_ || disposed_) return;
    dirty_ = true;
    if (!observed()) return;
    container_->schedule(*this);
    container_->flush();
}

void Node::release() {
    if (!built_ || disposed_ || building_ || observed() || awaited()) return;
    // Stamps of the released run go stale at once; the dirty flag makes the next read build again.
    endBuild();
    dirty_ = true;
}

void Node::rebuildIfDue() {
    if (dirty_ && observed() && !building_ && !disposed_) rebuild();
}

void Node::rebuild() {
    endBuild();
    built_ = true;
    // Cleared before build(), so a change that arrives during it sets the flag again and is caught
    // at the end.
    dirty_ = false;
    depth_ = 0;
    building_ = true;
    ++container_->activeBuilds_;
    build();
    --container_->activeBuilds_;
    building_ = false;
    publishBuild();
    if (dirty_ && observed()) {  // something it watches changed while it built
        container_->schedule(*this);
        container_->flush();
    }
}

// The last build's Refs go stale before its onDispose callbacks run, so they cannot reach a new state.
void Node::endBuild() {
    ++lifeline_->build;
    for (const auto& callback : std::exchange(disposers_, {})) runGuarded("An onDispose callback", callback);
    // The links are dropped with the build that made them; the next run's watch calls add back
    // only what it uses.
    for (Node* dependency : std::exchange(dependencies_, {})) {
        std::erase_if(dependency->dependents_, [this](const Dependent& d) { return d.node == this; });
    }
    std::exchange(buildSubscriptions_, {}).clear();
}

void Node::watch(Node& dependency, Trigger trigger) {
    if (std::find(dependencies_.begin(), dependencies_.end(), &dependency) == dependencies_.end()) {
        dependencies_.push_back(&dependency);
    }
    auto& dependents = dependency.dependents_;
    const auto it =
        std::find_if(dependents.begin(), dependents.end(), [this](const Dependent& d) { return d.node == this; });
    if (it == dependents.end()) {
        dependents.push_back({this, trigger});
    } else {
        it->triggers |= trigger;
    }
    // One more than the deepest dependency: watching nodes of depth 0 and 2 gives 3. flush relies
    // on this to rebuild dependencies first.
    depth_ = std::max(depth_, dependency.depth_ + 1);
}

void Node::addDisposer(std::function<void()> callback) { disposers_.push_back(std::move(callback)); }

void Node::keepForBuild(ProviderSubscription subscription) { buildSubscriptions_.push_back(std::move(subscription)); }

void Node::addSubscriber(std::shared_ptr<SubscriptionSlot> slot) { subscribers_.push_back(std::move(slot)); }

void Node::removeSubscriber(const SubscriptionSlot* slot) {
    std::erase_if(subscribers_, [slot](const auto& s) { return s.get() == slot; });
}

void Node::markDependents(bool valueChanged, bool rebuilt) {
    const int triggers = (valueChanged ? OnValue : 0) | (rebuilt ? OnRebuild : 0);
    for (const Dependent& dependent : dependents_) {
        // A rebuild that leaves the value unchanged raises only OnRebuild, so a dependent that
        // asked for OnValue alone is not marked.
        if (!(dependent.triggers & triggers)) continue;
        dependent.node->dirty_ = true;
        if (dependent.node->observed()) container_->schedule(*dependent.node);
    }
}

void Node::flush() { container_->flush(); }

void Node::dispose() {
    if (std::exchange(disposed_, true)) return;
    // Copied because each dependent's endBuild erases its entry from dependents_ during the loop.
    const auto dependents = dependents_;
    for (const Dependent& dependent : dependents) dependent.node->dispose();
    endBuild();
    for (const auto& slot : std::exchange(subscribers_, {})) {
        // Slots are shared and may outlive this node, so their pointer back to it is cleared.
        slot->active = false;
        slot->node = nullptr;
    }
    lifeline_->node = nullptr;
}

}  // namespace tarvo::detail
