/*
 * Checks for application updates on a repeating timer and on request, and publishes the outcome as
 * state. Both ways go through refresh(), which stores the result or the error.
 */
#include "core/providers/app_update_notifier.h"

#include "core/network/laravel/laravel_scope.h"
#include "core/services/version_service.h"
#include "framework/async/launch.h"

#include <QtCore/QTimer>

namespace tarvo {

namespace {

// Drops the result for the timer's use, since refresh() has already stored it in the state.
QCoro::Task<void> ignoringResult(QCoro::Task<AppUpdateInfo> check) { co_await std::move(check); }

}  // namespace

const NotifierProvider<AppUpdateNotifier> appUpdateProvider([] {
    auto service = std::make_shared<VersionService>([]() -> LaravelTarvoBackend& { return LaravelScope::backend(); },
                                                    VersionServiceSettings::forThisBuild());
    return std::make_unique<AppUpdateNotifier>([service] { return service->checkForUpdates(); });
});

AppUpdateNotifier::AppUpdateNotifier(Check check, std::chrono::milliseconds period)
    : check_(std::move(check)), period_(period) {}

AppUpdateNotifier::~AppUpdateNotifier() = default;

AsyncValue<AppUpdateInfo> AppUpdateNotifier::build() {
    // A repeated build keeps the running timer. The first timed check comes after a full period,
    // by default 30 minutes, not at once.
    if (!timer_) {
        timer_ = std::make_unique<QTimer>();
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { launch(ignoringResult(refresh()), "Checking for updates"); });
        timer_->start(period_);
    }
    return AsyncValue<AppUpdateInfo>::data(AppUpdateInfo::noUpdate());
}

QCoro::Task<AppUpdateInfo> AppUpdateNotifier::refresh() {
    // The notifier may be gone when the check ends. The coroutine therefore holds its own copy of
    // the check and tests `alive` before it touches the state.
    const std::weak_ptr<bool> alive = alive_;
    const Check check = check_;
    try {
        const AppUpdateInfo info = co_await check();
        if (alive.lock()) setState(AsyncValue<AppUpdateInfo>::data(info));
        AppUpdateInfo result = info;
        co_return result;
    } catch (...) {
        if (alive.lock()) setState(AsyncValue<AppUpdateInfo>::error(std::current_exception()));
    }
    co_return AppUpdateInfo::noUpdate();
}

}  // namespace tarvo
