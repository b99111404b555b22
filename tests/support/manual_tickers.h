#pragma once

#include "framework/async/periodic_ticker.h"

#include <chrono>
#include <memory>

namespace tarvo {

// Tickers that tick only when the test says so. Every ticker its factory makes is counted while it
// runs, so a test can see how many timers code has left running and fire them.
class ManualTickers {
public:
    ManualTickers();

    PeriodicTickerFactory factory() const;
    // Running tickers (started and neither stopped nor gone).
    int activeCount() const;
    // The period of the running tickers, 0 ms when none runs.
    std::chrono::milliseconds activePeriod() const;
    // Every running ticker ticks once.
    void tick() const;

    struct Shared;  // what the tickers and their factory share

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace tarvo
