#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tarvo {

// A repeating timer behind an interface, so tests tick it by hand.
class PeriodicTicker {
public:
    virtual ~PeriodicTicker() = default;
    // Ticks every `period` from now on, in place of any earlier ticking, until stop() or the ticker goes.
    virtual void start(std::chrono::milliseconds period, std::function<void()> onTick) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Makes a new, stopped ticker.
using PeriodicTickerFactory = std::function<std::unique_ptr<PeriodicTicker>()>;

// A ticker on a Qt timer of the UI thread.
std::unique_ptr<PeriodicTicker> makeTimerTicker();

}  // namespace tarvo
