#pragma once

#include "core/models/app_update_info.h"
#include "framework/state/async_value.h"
#include "framework/state/notifier_provider.h"

#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <memory>

class QTimer;

namespace tarvo {

// The outcome of the latest update check: no update at first, then each finished check's result (or
// its failure). Checks also run every `period` for as long as the notifier lives.
class AppUpdateNotifier : public Notifier<AsyncValue<AppUpdateInfo>> {
public:
    using Check = std::function<QCoro::Task<AppUpdateInfo>()>;
    static constexpr std::chrono::milliseconds defaultPeriod = std::chrono::seconds(1800);

    explicit AppUpdateNotifier(Check check, std::chrono::milliseconds period = defaultPeriod);
    ~AppUpdateNotifier() override;

    // Runs one check and keeps its result as the state; a check that fails after all leaves its error
    // as the state and gives the no-update value. Checks are not merged: the last to finish wins.
    QCoro::Task<AppUpdateInfo> refresh();

protected:
    AsyncValue<AppUpdateInfo> build() override;

private:
    Check check_;
    std::chrono::milliseconds period_;
    std::unique_ptr<QTimer> timer_;
    // Expires with the notifier, so a check finishing later stores nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The process's update state, made on first use and kept for the whole process.
extern const NotifierProvider<AppUpdateNotifier> appUpdateProvider;

}  // namespace tarvo
