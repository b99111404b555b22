/*
 * Keeps actions in a state shared by the gate's copies and runs them in arrival order on release.
 */
#include "support/reply_gate.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <utility>

namespace tarvo {

struct ReplyGate::State {
    bool released = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> waiting;
};

ReplyGate::ReplyGate() : state_(std::make_shared<State>()) {}

void ReplyGate::release() {
    state_->released = true;
    // Moved out before the loop, so an action that calls the gate again cannot change the list
    // being walked.
    const auto waiting = std::exchange(state_->waiting, {});
    for (const auto& [context, action] : waiting)
        if (context) action();
}

bool ReplyGate::isReleased() const { return state_->released; }

void ReplyGate::whenReleased(QObject* context, std::function<void()> action) const {
    if (state_->released)
        action();
    else
        state_->waiting.append({QPointer<QObject>(context), std::move(action)});
}

}  // namespace tarvo
