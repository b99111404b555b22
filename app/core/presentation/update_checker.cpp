/*
 * Decides when to check for updates and hands an available release to the offer channel. Two ways
 * lead to offer: the listener, for each settled value of the provider, and check, with the result
 * of its own refresh. The same release can thus arrive by both, and lastOfferedKey_ keeps an
 * optional one from being shown twice.
 */
#include "core/presentation/update_checker.h"

#include "core/providers/app_update_notifier.h"
#include "framework/async/launch.h"
#include "framework/view/first_frame.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <qcoro/qcorotimer.h>

namespace tarvo {

namespace {

// Version 2.1.0 with build 40 gives "2.1.0+40"; a missing build counts as 0.
QString offerKey(const AppUpdateInfo& info) {
    return info.latestVersion.value_or(QString()) + u'+' + QString::number(info.latestBuild.value_or(0));
}

}  // namespace

UpdateChecker::UpdateChecker(QWidget* child, UpdateOfferChannel channel, QWidget* parent)
    : ConsumerView(parent), channel_(std::move(channel)), applicationState_(QGuiApplication::applicationState()) {
    listen(appUpdateProvider, [this](const AsyncValue<AppUpdateInfo>&, const AsyncValue<AppUpdateInfo>& next) {
        // A loading or failed state may still carry an earlier value, which must not be offered
        // again as news.
        if (next.hasValue() && !next.hasError() && !next.isLoading()) offerInBackground(next.value());
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &UpdateChecker::onApplicationStateChanged);
    notifyWhenFirstFrameReady(this, [this] { checkInBackground(); });
    Column{child ? LayoutItem(child) : LayoutItem(Space{})}.attachTo(this);
}

void UpdateChecker::onApplicationStateChanged(Qt::ApplicationState state) {
    // Only a change into the active state counts, so a repeated active signal starts no second
    // check.
    const bool resumed = state == Qt::ApplicationActive && applicationState_ != Qt::ApplicationActive;
    applicationState_ = state;
    if (resumed) checkInBackground();
}

void UpdateChecker::checkInBackground() { launch(check(), "Checking for updates"); }

void UpdateChecker::offerInBackground(const AppUpdateInfo& info) { launch(offer(info), "Offering an update"); }

QCoro::Task<void> UpdateChecker::check() {
    QPointer self(this);
    const AppUpdateInfo info = co_await container().read(appUpdateProvider.notifier()).refresh();
    if (!self) co_return;
    co_await offer(info);
}

// Takes the release by value, as the task outlives the caller's reference. With the default
// channel it tries 10 times, 350 ms apart, for about 3.5 seconds; if it then gives up, no key is
// recorded and a later check can offer the release again.
QCoro::Task<void> UpdateChecker::offer(AppUpdateInfo info) {
    QPointer self(this);
    if (!info.updateAvailable) co_return;
    const QString key = offerKey(info);
    const auto alreadyOffered = [&] { return !info.isMandatory && lastOfferedKey_ == key; };
    if (alreadyOffered()) co_return;
    // The checker may be gone after a pause: it is checked before anything of it is read.
    for (int attempt = 0; self && attempt < channel_.attempts; ++attempt) {
        QWidget* const context = channel_.navigatorContext ? channel_.navigatorContext() : nullptr;
        if (context && channel_.showDialog) {
            if (alreadyOffered()) co_return;  // an overlapping offer of the same release got there first
            // Recorded before the dialog is awaited, so that an offer arriving while it is open
            // already finds the key.
            lastOfferedKey_ = key;
            const auto showDialog = channel_.showDialog;  // the dialog may outlive this view
            co_await showDialog(context, info);
            co_return;
        }
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(channel_.retryPause);
        co_await pause;
    }
}

}  // namespace tarvo
