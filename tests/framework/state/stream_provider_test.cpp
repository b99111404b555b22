/*
 * Feeds StreamProvider from a hand-made tick source, a Qt signal and a builder that throws, and
 * reads the resulting AsyncValue from a container. The builders reach their sources through
 * namespace-level variables, so a source must be in place before the first read or watch runs its
 * builder. Events travel from source to sink to container, and the callback given to ref.onDispose
 * cuts the subscription.
 */
#include "framework/state/stream_provider.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QObject>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

using namespace tarvo;

namespace {
// A callback-based source: subscribe returns an id to unsubscribe with.
struct TickSource {
    std::map<int, std::function<void(int)>> listeners;
    int nextId = 0;

    int subscribe(std::function<void(int)> listener) {
        listeners.emplace(nextId, std::move(listener));
        return nextId++;
    }
    void send(int tick) {
        // The loop runs over a copy, so a listener that subscribes or unsubscribes during a tick
        // cannot invalidate the iterators. One erased midway still gets the current tick.
        const auto current = listeners;
        for (const auto& [id, listener] : current) listener(tick);
    }
} ticks;

std::vector<StreamSink<int>> sinks;
const StreamProvider<int> tickProvider([](Ref& ref, StreamSink<int> sink) {
    // One sink is added per build, which lets a test count the builds and push through a sink
    // whose build has been replaced.
    sinks.push_back(sink);
    const int id = ticks.subscribe([sink](int tick) {
        if (tick < 0) {
            sink.addError(std::make_exception_ptr(std::runtime_error("tick lost")));
        } else {
            sink.add(tick);
        }
    });
    ref.onDispose([id] { ticks.listeners.erase(id); });
});

class TitleSource : public QObject {
    Q_OBJECT
public:
    // QObject::receivers is protected, so the count has to be taken from inside a subclass.
    int connections() const { return receivers(SIGNAL(titleChanged(QString))); }
signals:
    void titleChanged(const QString& title);
};
TitleSource* titles = nullptr;

const StreamProvider<QString> titleProvider([](Ref& ref, StreamSink<QString> sink) {
    // The lambda has no context object, so the connection lasts until it is disconnected or the
    // source is destroyed.
    const auto connection =
        QObject::connect(titles, &TitleSource::titleChanged, [sink](const QString& t) { sink.add(t); });
    ref.onDispose([connection] { QObject::disconnect(connection); });
});

const StreamProvider<int> brokenProvider([](Ref&, StreamSink<int>) { throw std::runtime_error("no source"); });

class StreamState : public ::testing::Test {
protected:
    void SetUp() override {
        // Replacing the whole struct drops old listeners and restarts the ids at 0.
        ticks = {};
        sinks.clear();
    }
    void TearDown() override { sinks.clear(); }
};
}  // namespace

TEST_F(StreamState, ShowsTheLatestEventAndNotifiesOnlyOnNewOnes) {
    ProviderContainer container;
    std::vector<AsyncValue<int>> seen;
    auto subscription = container.watch(tickProvider, [&](const AsyncValue<int>& v) { seen.push_back(v); });
    ticks.send(1);
    ticks.send(1);
    ticks.send(2);
    // Loading is reported before any tick, and the second 1 equals the value already held, so it
    // adds no entry.
    EXPECT_EQ(seen, (std::vector{AsyncValue<int>::loading(), AsyncValue<int>::data(1), AsyncValue<int>::data(2)}));
}

TEST_F(StreamState, AnErrorEventKeepsTheLastValueAndTheNextEventClearsIt) {
    ProviderContainer container;
    EXPECT_TRUE(container.read(tickProvider).isLoading());
    ticks.send(4);
    ticks.send(-1);
    const auto& failed = container.read(tickProvider);
    EXPECT_TRUE(failed.hasError());
    EXPECT_EQ(failed.errorMessage(), "tick lost");
    EXPECT_EQ(failed.value(), 4);
    ticks.send(5);
    EXPECT_EQ(container.read(tickProvider), AsyncValue<int>::data(5));
}

TEST_F(StreamState, ARebuildEndsTheOldSubscriptionAndItsSinkFallsSilent) {
    ProviderContainer container;
    // Nothing listens before the first read, so this 0 is lost and the state is still loading.
    ticks.send(0);
    EXPECT_TRUE(container.read(tickProvider).isLoading());
    ticks.send(3);
    container.invalidate(tickProvider);
    // This read runs the builder again: the old listener is erased and a new one added, hence one
    // listener but two sinks, with 3 still shown meanwhile.
    EXPECT_TRUE(container.read(tickProvider).isRefreshing());
    EXPECT_EQ(ticks.listeners.size(), 1u);
    ASSERT_EQ(sinks.size(), 2u);
    sinks[0].add(99);  // the first build's sink
    EXPECT_EQ(container.read(tickProvider).value(), 3);
    sinks[1].add(6);
    EXPECT_EQ(container.read(tickProvider), AsyncValue<int>::data(6));
}

TEST_F(StreamState, FollowsAQtSignalUntilTheContainerEnds) {
    TitleSource source;
    titles = &source;
    {
        // The inner scope ends the container while the source is alive, so the drop from 1
        // connection to 0 comes from disposal.
        ProviderContainer container;
        EXPECT_TRUE(container.read(titleProvider).isLoading());
        emit source.titleChanged("مرحبا");
        EXPECT_EQ(container.read(titleProvider), AsyncValue<QString>::data("مرحبا"));
        EXPECT_EQ(source.connections(), 1);
    }
    EXPECT_EQ(source.connections(), 0);
    emit source.titleChanged("gone");  // nothing left to reach
    titles = nullptr;
}

TEST_F(StreamState, ASourceThatCannotStartIsAnError) {
    ProviderContainer container;
    const auto& state = container.read(brokenProvider);
    EXPECT_TRUE(state.hasError());
    EXPECT_EQ(state.errorMessage(), "no source");
}

#include "stream_provider_test.moc"
