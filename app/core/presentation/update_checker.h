#pragma once

#include "core/models/app_update_info.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <optional>

namespace tarvo {

// How an offered release reaches the user: the widget the update dialog opens over once the root
// navigator is ready (null until then), and the dialog, whose task ends when the user closes it.
struct UpdateOfferChannel {
    std::function<QWidget*()> navigatorContext;
    std::function<QCoro::Task<void>(QWidget* context, AppUpdateInfo info)> showDialog;
    // While the navigator is not ready, the offer is tried again after each pause, up to `attempts` times.
    std::chrono::milliseconds retryPause = std::chrono::milliseconds(350);
    int attempts = 10;
};

// Wraps a page and shows nothing of its own: checks for updates after its first frame and whenever the
// application comes back to the foreground, and offers every available release the update state
// reports. A release that is not mandatory is offered once; a mandatory one on every check.
class UpdateChecker : public ConsumerView {
    Q_OBJECT
public:
    UpdateChecker(QWidget* child, UpdateOfferChannel channel, QWidget* parent = nullptr);

    // "version+build" of the release last handed to the dialog; nothing before the first.
    const std::optional<QString>& lastOfferedKey() const noexcept { return lastOfferedKey_; }

private:
    void checkInBackground();
    void offerInBackground(const AppUpdateInfo& info);
    QCoro::Task<void> check();
    QCoro::Task<void> offer(AppUpdateInfo info);
    void onApplicationStateChanged(Qt::ApplicationState state);

    UpdateOfferChannel channel_;
    std::optional<QString> lastOfferedKey_;
    Qt::ApplicationState applicationState_;
};

}  // namespace tarvo
