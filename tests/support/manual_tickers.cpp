/*
 * Provides tickers that fire only when tick() is called; starting one just stores its period and
 * callback. Each ticker enters itself in a list on construction and leaves it on destruction. The
 * list is jointly owned, so tickers and the ManualTickers object may go in either order.
 */
#include "support/manual_tickers.h"

#include <QtCore/QList>
#include <algorithm>
#include <functional>

namespace tarvo {

namespace {
class ManualTicker;
}

struct ManualTickers::Shared {
    QList<ManualTicker*> tickers;
};

namespace {

class ManualTicker : public PeriodicTicker {
public:
    explicit ManualTicker(std::shared_ptr<ManualTickers::Shared> shared) : shared_(std::move(shared)) {
        shared_->tickers.append(this);
    }
    ~ManualTicker() override { shared_->tickers.removeAll(this); }

    void start(std::chrono::milliseconds period, std::function<void()> onTick) override {
        period_ = period;
        // Held through a shared pointer so that fire() can keep the running function alive while
        // it calls stop() or start(), which drop or replace this member.
        onTick_ = std::make_shared<std::function<void()>>(std::move(onTick));
    }
    void stop() override { onTick_.reset(); }
    bool isActive() const override { return onTick_ != nullptr; }

    std::chrono::milliseconds period() const { return period_; }
    void fire() const {
        if (const auto onTick = onTick_) (*onTick)();  // a tick may stop its own ticker
    }

private:
    std::shared_ptr<ManualTickers::Shared> shared_;
    std::chrono::milliseconds period_{0};
    std::shared_ptr<std::function<void()>> onTick_;
};

}  // namespace

ManualTickers::ManualTickers() : shared_(std::make_shared<Shared>()) {}

// Captures the shared list rather than `this`, so the factory may outlive the object that made it.
PeriodicTickerFactory ManualTickers::factory() const {
    return [shared = shared_] { return std::make_unique<ManualTicker>(shared); };
}

int ManualTickers::activeCount() const {
    return int(std::count_if(shared_->tickers.cbegin(), shared_->tickers.cend(),
                             [](const ManualTicker* ticker) { return ticker->isActive(); }));
}

std::chrono::milliseconds ManualTickers::activePeriod() const {
    // With several active tickers the earliest created one answers; with none the period is 0.
    for (const ManualTicker* ticker : shared_->tickers)
        if (ticker->isActive()) return ticker->period();
    return std::chrono::milliseconds(0);
}

void ManualTickers::tick() const {
    // Works on a copy because callbacks may create or destroy tickers. The membership test must
    // come before isActive(), since a ticker destroyed earlier in the round leaves a dangling
    // pointer in the copy.
    const QList<ManualTicker*> tickers = shared_->tickers;
    for (ManualTicker* ticker : tickers)
        if (shared_->tickers.contains(ticker) && ticker->isActive()) ticker->fire();
}

}  // namespace tarvo
