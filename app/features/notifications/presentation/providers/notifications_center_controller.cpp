/*
 * Collects notifications from the sources of the user's role, joins them with the stored read
 * marks and publishes the result as the state. build() resets everything and launches the first
 * collection; once that has published, polling starts, and each tick or return of the window runs
 * refresh(). Work that has waited compares its alive flag and build number with the current ones
 * before it touches the controller, since a profile change or destruction may have overtaken it.
 * Read marks are written to the store first and then published.
 */
#include "features/notifications/presentation/providers/notifications_center_controller.h"

#include "features/auth/presentation/providers/auth_providers.h"
#include "features/notifications/data/models/newest_notifications.h"
#include "features/notifications/data/stores/notification_read_store.h"
#include "features/notifications/presentation/providers/notifications_providers.h"
#include "framework/async/launch.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QScopeGuard>
#include <vector>

namespace tarvo {

// Tells work that outlives a build (or the controller) whether its result still counts.
struct NotificationsCenterController::Life {
    // Coroutines hold this through their own shared_ptr, so they can still read it after the
    // controller is gone.
    bool alive = true;
    quint64 build = 0;
};

namespace {

// A source's poll within the limit; nothing when it fails or runs out of time.
QCoro::Task<std::optional<QList<AppNotification>>> fetchWithin(std::shared_ptr<NotificationSource> source,
                                                               std::chrono::milliseconds limit) {
    // Catching here keeps one source's failure or timeout from ending the collection of the
    // others.
    try {
        co_return co_await withTimeout(source->fetch(), limit);
    } catch (...) {
        co_return std::nullopt;
    }
}

// Every source at once; a failed one contributes the previous state's notifications of its kinds.
QCoro::Task<NotificationsCenterState> collectNotifications(NotificationSources sources,
                                                           std::optional<NotificationsCenterState> previous,
                                                           std::chrono::milliseconds limit) {
    std::vector<QCoro::Task<std::optional<QList<AppNotification>>>> polls;
    // A QCoro task starts running when it is called, so this loop sets all polls going and the
    // awaits below only gather them in source order. The wait is therefore about that of the
    // slowest source, not the sum.
    for (const auto& source : sources) polls.push_back(fetchWithin(source, limit));
    QList<QList<AppNotification>> results;
    bool partial = false;
    for (qsizetype n = 0; n < sources.size(); ++n) {
        std::optional<QList<AppNotification>> fresh = co_await std::move(polls[size_t(n)]);
        if (fresh) {
            results.append(std::move(*fresh));
            continue;
        }
        partial = true;
        QList<AppNotification> kept;
        // Filtering by kind puts back only what the failed source is responsible for; the other
        // kinds come from their own sources' results.
        const QList<AppNotificationKind> kinds = sources[n]->kinds();
        if (previous)
            for (const AppNotification& notification : previous->notifications)
                if (kinds.contains(notification.kind)) kept.append(notification);
        results.append(std::move(kept));
    }
    NotificationsCenterState state;
    state.notifications = newestNotifications(results, NotificationsCenterController::maxNotifications);
    state.refreshedAt = QDateTime::currentDateTime();
    state.partial = partial;
    co_return state;
}

}  // namespace

// The ticker and window watcher are made from polling_, which works because polling_ is declared
// before them in the class.
NotificationsCenterController::NotificationsCenterController(NotificationsPolling polling)
    : polling_(std::move(polling)),
      ticker_(polling_.makeTicker()),
      window_(polling_.makeWindowActivity()),
      life_(std::make_shared<Life>()) {}

NotificationsCenterController::~NotificationsCenterController() {
    // Cleared first, so a collection still waiting returns without using the destroyed members.
    life_->alive = false;
    stopPolling();
}

NotificationsCenterController::State NotificationsCenterController::build() {
    stopPolling();
    // A collection begun under build 3 finds 4 here when it resumes and drops its result, so one
    // user's notifications can't land in another's state.
    ++life_->build;
    busy_ = false;
    sources_.clear();
    // With no user id, markRead() and markAllRead() return early, so no mark is written under the
    // previous user's key.
    userId_.reset();
    companyId_.reset();
    // This is the one provider watched, so a profile change triggers the rebuild; the others are
    // only read.
    const AsyncValue<std::optional<UserProfile>>& profile = ref().watch(userProfileProvider);
    if (profile.isLoading()) return State::loading();
    if (profile.hasError()) return State::error(profile.error());
    if (!profile.value()) return State::data({});
    const UserProfile& user = *profile.value();
    userId_ = user.id;
    companyId_ = user.companyId;
    sources_ = ref().read(notificationSourcesProvider)->forRole(user.role, user.companyId, user.id);
    if (sources_.isEmpty()) return State::data({});
    const NotificationReadState readState = ref().read(notificationReadStoreProvider)->load(user.id, user.companyId);
    // The collection may finish before build() returns. publish() then hands its state to
    // duringBuild_ instead of calling setState().
    return duringBuild_.run(State::loading(), [&] { launch(collectFirst(readState), "Collecting notifications"); });
}

QCoro::Task<void> NotificationsCenterController::collectFirst(NotificationReadState readState) {
    const std::shared_ptr<Life> life = life_;
    const quint64 build = life->build;
    // The sources are passed by value, so a rebuild that clears sources_ doesn't disturb a
    // collection under way.
    auto collecting = collectNotifications(sources_, std::nullopt, polling_.sourceLimit);
    NotificationsCenterState collected = co_await std::move(collecting);
    if (!life->alive || life->build != build) co_return;
    collected.readState = std::move(readState);
    publish(State::data(std::move(collected)));
    // Reached only after the first result is published, so no tick competes with the first
    // collection.
    startPolling();
}

QCoro::Task<void> NotificationsCenterController::refresh() {
    if (busy_ || sources_.isEmpty()) co_return;
    const std::shared_ptr<Life> life = life_;
    const quint64 build = life->build;
    busy_ = true;
    // Runs on every way out, also by exception. The build check matters because build() has
    // already reset busy_, and a newer refresh may have set it again.
    const auto done = qScopeGuard([life, build, this] {
        if (life->alive && life->build == build) busy_ = false;
    });
    // The list to fall back on is taken before waiting; without a value an empty one stands in,
    // and a failed source then contributes nothing.
    std::optional<NotificationsCenterState> previous = currentValue();
    if (!previous) previous.emplace();
    auto collecting = collectNotifications(sources_, std::move(previous), polling_.sourceLimit);
    NotificationsCenterState collected = co_await std::move(collecting);
    if (!life->alive || life->build != build) co_return;
    // The read state of this moment, so a mark made while the sources ran stays.
    const std::optional<NotificationsCenterState> now = currentValue();
    collected.readState = now ? now->readState : NotificationReadState{};
    publish(State::data(std::move(collected)));
}

void NotificationsCenterController::markRead(const AppNotification& notification) {
    const std::optional<NotificationsCenterState> current = currentValue();
    // An already read notification causes neither a store write nor a new state.
    if (!userId_ || !current || current->isRead(notification)) return;
    const NotificationReadState next =
        ref().read(notificationReadStoreProvider)->markRead(*userId_, companyId_, notification.id);
    publish(State::data(current->copyWith(next)));
}

void NotificationsCenterController::markAllRead() {
    const std::optional<NotificationsCenterState> current = currentValue();
    if (!userId_ || !current || current->notifications.isEmpty()) return;
    // The bound is the newest listed time, not the clock: with items of 09:30 and 10:00 it is
    // 10:00, so one of 10:05 that isn't listed yet isn't covered. The loop doesn't rely on the
    // list's order.
    QDateTime latest = current->notifications.first().time;
    for (const AppNotification& notification : current->notifications) latest = std::max(latest, notification.time);
    const NotificationReadState next = ref().read(notificationReadStoreProvider)->markAllRead(*userId_, companyId_, latest);
    publish(State::data(current->copyWith(next)));
}

bool NotificationsCenterController::isPolling() const { return ticker_->isActive(); }

void NotificationsCenterController::startPolling() {
    ticker_->start(polling_.period, [this] { refreshInBackground(); });
    // One watch is enough, as its callback starts and stops the ticker itself.
    if (window_->isWatching()) return;
    window_->watch([this](bool shown) {
        if (!shown) {
            ticker_->stop();
            return;
        }
        // The list may be stale after a pause, so it is refreshed without waiting for a tick. A
        // ticker still running is left alone, which keeps its rhythm.
        refreshInBackground();
        if (!ticker_->isActive()) ticker_->start(polling_.period, [this] { refreshInBackground(); });
    });
}

void NotificationsCenterController::stopPolling() {
    ticker_->stop();
    window_->stopWatching();
}

void NotificationsCenterController::refreshInBackground() { launch(refresh(), "Refreshing notifications"); }

void NotificationsCenterController::publish(State next) {
    if (!duringBuild_.keep(next)) setState(std::move(next));
}

std::optional<NotificationsCenterState> NotificationsCenterController::currentValue() const {
    // While build() runs, the newest state is the pending one; state() doesn't have it yet.
    const State& current = duringBuild_.running() ? duringBuild_.pending() : state();
    if (!current.hasValue()) return std::nullopt;
    return current.value();
}

}  // namespace tarvo
