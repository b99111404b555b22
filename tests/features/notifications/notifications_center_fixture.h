/*
 * Builds the notifications center with its outside inputs replaced by fakes, so that a test
 * decides when time passes, when the window is hidden and what each source answers. The usual
 * order is to add and script sources, call signIn(), and then read the center, which builds the
 * provider scope on first use and the controller with it. The controller takes its ticker and
 * window from factories that also leave raw pointers in the fixture, through which the test drives
 * them. Gates hold polls open and are released when the test ends.
 */
#pragma once

#include "core/services/preference_store.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/notifications/data/sources/notification_sources_factory.h"
#include "features/notifications/data/stores/notification_read_store.h"
#include "features/notifications/presentation/providers/notifications_center_controller.h"
#include "features/notifications/presentation/providers/notifications_providers.h"
#include "framework/state/root_container.h"
#include "support/gate.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <list>
#include <map>
#include <memory>

namespace tarvo {

// A ticker the test ticks.
class FakeTicker : public NotificationsTicker {
public:
    void start(std::chrono::milliseconds period, std::function<void()> onTick) override {
        // Counts restarts, so a test can tell a ticker that was started again from one that kept
        // running.
        ++starts;
        this->period = period;
        tick_ = std::move(onTick);
    }
    // Dropping the callback is what makes the ticker inactive: isActive() looks at it, and tick()
    // then does nothing.
    void stop() override { tick_ = nullptr; }
    bool isActive() const override { return tick_ != nullptr; }
    void tick() const {
        if (tick_) tick_();
    }

    int starts = 0;
    std::chrono::milliseconds period{0};

private:
    std::function<void()> tick_;
};

// A window the test shows and hides.
class FakeWindowActivity : public WindowActivity {
public:
    // The callback is kept but not called with a first value, so the controller hears nothing
    // until the test calls set().
    void watch(std::function<void(bool)> onChange) override { onChange_ = std::move(onChange); }
    void stopWatching() override { onChange_ = nullptr; }
    bool isWatching() const override { return onChange_ != nullptr; }
    void set(bool shown) const {
        if (onChange_) onChange_(shown);
    }

private:
    std::function<void(bool)> onChange_;
};

// A source that answers what the test scripts: its notifications, a failure, or nothing until the gate
// opens. It counts its polls.
class FakeNotificationSource : public NotificationSource {
public:
    // Shared between the source, the test and running polls, so the test can change the answer
    // between polls, or while one is held, without making a new source.
    struct Script {
        QList<AppNotification> answer;
        bool fails = false;
        // Not owned. The gate must live until the held poll has resumed, which heldGate() takes
        // care of.
        test::Gate* hold = nullptr;
        int polls = 0;
    };

    explicit FakeNotificationSource(AppNotificationKind kind) : kind_(kind) {}

    QList<AppNotificationKind> kinds() const override { return {kind_}; }
    QCoro::Task<QList<AppNotification>> fetch() const override { return run(script); }

    std::shared_ptr<Script> script = std::make_shared<Script>();

private:
    // Static, with the script taken by value: the coroutine frame then owns a reference to the
    // script and does not depend on the source object while it is suspended.
    static QCoro::Task<QList<AppNotification>> run(std::shared_ptr<Script> script) {
        // Counted before the wait, so a held poll already shows up in polls. The failure flag and
        // the answer are read after the gate opens and may still change until then.
        ++script->polls;
        if (script->hold) co_await *script->hold;
        if (script->fails) throw std::runtime_error("source down");
        QList<AppNotification> answer = script->answer;  // a copy: the script answers every poll
        co_return answer;
    }

    AppNotificationKind kind_;
};

// The sources of each role, the same objects at every call.
class FakeSourcesFactory : public NotificationSourcesFactory {
public:
    NotificationSources forRole(UserRole role, const std::optional<QString>& companyId,
                                const QString&) const override {
        // A user without a company gets no sources, even when the role has some registered.
        if (!companyId) return {};
        const auto found = byRole.find(role);
        return found == byRole.end() ? NotificationSources{} : found->second;
    }
    std::map<UserRole, NotificationSources> byRole;
};

inline AppNotification notificationAt(const QString& id, AppNotificationKind kind, const QDateTime& time,
                                      const QString& route = {}) {
    return {.id = id, .kind = kind, .title = u"Title "_s + id, .body = u"Body"_s, .time = time, .route = route};
}

// The notifications center in a scope of its own (so views made meanwhile see it too): a profile the test
// sets, fake sources, a read store over a temporary preference store, and a ticker and window it drives.
class NotificationsCenterTest : public ::testing::Test {
protected:
    // The gates open first, so suspended polls can finish while the scope and controller still
    // exist. The scope then goes while the members its lambdas capture are still alive.
    void TearDown() override {
        for (test::Gate& gate : gates_) gate.open();
        scope_.reset();
    }

    std::shared_ptr<FakeNotificationSource> source(UserRole role, AppNotificationKind kind) {
        auto made = std::make_shared<FakeNotificationSource>(kind);
        // Sources keep the order in which they were added. The merge depends on it when two of
        // them report the same id, because the later one wins.
        factory->byRole[role].append(made);
        return made;
    }
    void signIn(UserRole role, std::optional<QString> companyId = u"c1"_s) {
        UserProfile user;
        user.id = u"u1"_s;
        user.role = role;
        user.companyId = std::move(companyId);
        profile = user;
        // Before the scope exists there is nothing to invalidate, as the first read picks up the
        // profile. Afterwards the provider has to be told, or it would keep the previous user.
        if (scope_) container().invalidate(userProfileProvider);
    }

    ProviderContainer& container() {
        // Built on first use, so that a test can prepare its members beforehand. Later calls
        // return the same container.
        if (!scope_) {
            scope_ = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
                userProfileProvider.overrideWith([this](Ref&) -> QCoro::Task<std::optional<UserProfile>> {
                    // Read each time the provider runs, so a change to profileFails or profile
                    // takes effect after the next invalidation.
                    if (profileFails) throw std::runtime_error("profile down");
                    co_return profile;
                }),
                notificationSourcesProvider.overrideWithValue(factory),
                notificationReadStoreProvider.overrideWithValue(readStore),
                notificationsCenterProvider.overrideWith([this] {
                    NotificationsPolling polling;
                    polling.makeTicker = [this] {
                        auto made = std::make_unique<FakeTicker>();
                        // The controller owns the ticker and the fixture just watches it. The
                        // pointer is null until the controller asks for a ticker, and dangles once
                        // the controller is gone.
                        ticker = made.get();
                        return made;
                    };
                    polling.makeWindowActivity = [this] {
                        auto made = std::make_unique<FakeWindowActivity>();
                        window = made.get();
                        return made;
                    };
                    // Copied when the controller is made, so a test has to set sourceLimit before
                    // it first reads the center.
                    polling.sourceLimit = sourceLimit;
                    return std::make_unique<NotificationsCenterController>(std::move(polling));
                })});
        }
        return scope_->container();
    }
    const AsyncValue<NotificationsCenterState>& center() { return container().read(notificationsCenterProvider); }
    NotificationsCenterController& controller() { return container().read(notificationsCenterProvider.notifier()); }
    bool settled() {
        // Waits for loading to end, whether in a value or an error, so tests check hasValue() or
        // hasError() themselves.
        return waitUntil([&] { return !center().isLoading(); });
    }
    QStringList listed() {
        QStringList ids;
        if (center().hasValue())
            for (const AppNotification& n : center().value().notifications) ids.append(n.id);
        return ids;
    }

    std::optional<UserProfile> profile;
    bool profileFails = false;
    std::shared_ptr<FakeSourcesFactory> factory = std::make_shared<FakeSourcesFactory>();
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(u"prefs.sqlite"_s)};
    std::shared_ptr<NotificationReadStore> readStore = std::make_shared<NotificationReadStore>(prefs);
    std::chrono::milliseconds sourceLimit = std::chrono::seconds(10);
    FakeTicker* ticker = nullptr;
    FakeWindowActivity* window = nullptr;
    const QDateTime noon = QDateTime::fromString(u"2026-03-10T12:00:00Z"_s, Qt::ISODate).toLocalTime();

    // A gate that opens at the latest when the test ends, so nothing waits past it.
    test::Gate& heldGate() { return gates_.emplace_back(); }

private:
    // A list, because heldGate() hands out references that must stay valid when more gates are
    // added.
    std::list<test::Gate> gates_;
    std::unique_ptr<ProviderScope> scope_;
};

}  // namespace tarvo
