#pragma once

#include <functional>
#include <memory>

class QObject;

namespace tarvo {

// Holds back the answers scripted with it until the test calls release(); copies share one gate.
// A released gate stays open, so answers that reach it later go out at once.
class ReplyGate {
public:
    ReplyGate();

    void release();
    bool isReleased() const;

    // Runs `action` once the gate is open (now, if it already is), unless `context` is gone by then.
    void whenReleased(QObject* context, std::function<void()> action) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tarvo
