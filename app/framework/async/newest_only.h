#pragma once

#include "framework/async/launch.h"
#include "framework/async/outcome.h"

#include <qcoro/qcorotask.h>
#include <cstdint>
#include <memory>
#include <utility>

namespace tarvo {

// Runs tasks of which only the newest counts: how one ended reaches `apply` unless a later start, a
// `drop` or the end of this object has come first. Tasks are not cancelled; a dropped one runs on.
//   reads_.start([repository, query] { return readShipmentPage(repository, query); },
//                [this](detail::Outcome<ShipmentPage> page) { show(std::move(page)); }, "Searching shipments");
// `start` is called at once and kept until its task ends, so what it captures (a repository) lasts as
// long. `apply` may run before start returns, when the task ends without waiting.
class NewestOnly {
public:
    NewestOnly() = default;
    ~NewestOnly() { runs_->gone = true; }
    NewestOnly(const NewestOnly&) = delete;
    NewestOnly& operator=(const NewestOnly&) = delete;

    template <typename Start, typename Apply>
    void start(Start start, Apply apply, const char* what) {
        launch(run(runs_, ++runs_->started, std::move(start), std::move(apply)), what);
    }
    void drop() { ++runs_->started; }

private:
    struct Runs {
        std::uint64_t started = 0;
        bool gone = false;
    };

    template <typename Start, typename Apply>
    static QCoro::Task<> run(std::shared_ptr<Runs> runs, std::uint64_t run, Start start, Apply apply) {
        auto outcome = co_await detail::awaitOutcome(std::move(start));
        if (runs->gone || run != runs->started) co_return;
        apply(std::move(outcome));
    }

    std::shared_ptr<Runs> runs_ = std::make_shared<Runs>();
};

}  // namespace tarvo
