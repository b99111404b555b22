/*
 * Loads the courier's active shipments through their provider and checks when the answer comes
 * from the backend and when from the copy on the device. A successful load overwrites the
 * signed-in user's copy; a load that fails for want of a connection falls back to that copy if it
 * was saved today, and otherwise throws. A second provider tells from when a shown copy dates and
 * is empty after a backend answer. The fake route, the preference store and the test's clock
 * together decide which path a load takes.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/refresh_counters.h"
#include "core/services/preference_store.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/services/courier_active_cache.h"
#include "features/shipment/presentation/providers/courier_active_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment/shipment_ids.h"
#include "framework/state/provider_container.h"
#include "support/wait_until.h"

#include <QtCore/QTemporaryDir>

using namespace tarvo;

namespace {

using namespace std::chrono_literals;

// Wraps the rows in "data", the form in which the backend sends a list, and gives them a status
// that belongs to the active ones.
QByteArray shipmentsAnswer(std::initializer_list<const char*> ids) {
    Json rows = Json::array();
    for (const char* id : ids) rows.push_back(shipmentRow(QString::fromLatin1(id), R"({"status":"out_for_delivery"})"));
    return QByteArray::fromStdString(Json{{"data", rows}}.dump());
}

// The active list over the fake backend, with a device copy of its own at a clock the test sets.
class CourierActiveShipmentsTest : public ShipmentBackendTest {
protected:
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s), 0ms};
    QDateTime now{QDate(2026, 3, 2), QTime(9, 0)};
    // Replies are used up in the order they are added, and the last one goes on answering, so a
    // single dropped reply serves several failing loads.
    FakeRoute& shipments = backend.on("GET", u"/api/v1/shipments"_s);
    std::unique_ptr<ProviderContainer> container_;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // The container gets a cache over this test's store and clock. The lambda reads the clock
        // field at each call, so the override need not be renewed when the time changes.
        auto cache = std::make_shared<const CourierActiveCache>(store, [this] { return now; });
        container_ = std::make_unique<ProviderContainer>(
            std::vector<ProviderOverride>{courierActiveCacheProvider.overrideWithValue(cache)});
    }
    void TearDown() override {
        // The container goes first, while the backend and session its providers work with are
        // still set up.
        container_.reset();
        ShipmentBackendTest::TearDown();
    }

    // The list as the next load gives it.
    QList<Shipment> load() {
        // Without this the read could hand back the list already held, and no request would go
        // out.
        container_->invalidate(courierActiveShipmentsProvider);
        return waitForTask(container_->read(courierActiveShipmentsProvider.future()));
    }
    // Empty when the list on show came from the backend, otherwise the time at which the copy was
    // saved.
    std::optional<QDateTime> servedFrom() { return container_->read(courierActiveServedFromProvider); }
    // A copy this device saved for the user at that time.
    void savedCopy(const QString& userId, const QDateTime& at, std::initializer_list<const char*> ids) {
        QList<Shipment> rows;
        for (const char* id : ids) rows << Shipment::fromJson(shipmentRow(QString::fromLatin1(id)));
        // Written past the cache's own save, which would stamp the copy with the test's current
        // time instead of the wanted one.
        store.setString(CourierActiveCache::keyFor(userId), CourierActiveCache::encode(rows, at));
    }
    void signInAs(const QString& id) {
        // The session must hold the new user before the event goes out, since the event makes the
        // providers look at it. The wait then ensures that the change has arrived before the test
        // goes on.
        BackendSession::instance().seed(id, id + u"@x.io"_s, std::nullopt);
        LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
        ASSERT_TRUE(waitUntil([&] { return container_->read(currentUserIdProvider) == id; }));
    }
};

}  // namespace

TEST_F(CourierActiveShipmentsTest, ReadsTheFirst200ActiveShipmentsNewestFirstAndKeepsTheirCopy) {
    shipments.reply(200, shipmentsAnswer({"s2", "s1"}));
    EXPECT_EQ(shipmentIds(load()), (QStringList{u"s2"_s, u"s1"_s}));
    ASSERT_EQ(backend.requests().size(), 1);
    // The brackets of the indexed statuses are percent-encoded: %5B0%5D stands for [0]. The whole
    // text is compared, so the order of the parameters counts too.
    EXPECT_EQ(backend.requests()[0].rawQueryString,
              "statuses%5B0%5D=out_for_delivery&statuses%5B1%5D=not_received_from_courier"
              "&statuses%5B2%5D=rescheduled&row_state=active&sort=created_at&dir=desc&per_page=200&page=1");
    EXPECT_FALSE(servedFrom());
    // A separate cache over the same store shows that the copy was really stored and not just held
    // by the provider.
    const CourierActiveCache cache(store, [this] { return now; });
    EXPECT_EQ(shipmentIds(waitForTask(cache.load(u"u1"_s))->rows), (QStringList{u"s2"_s, u"s1"_s}));
}

TEST_F(CourierActiveShipmentsTest, WithoutANetworkTodaysCopyStandsInUntilTheBackendAnswersAgain) {
    const QDateTime morning(QDate(2026, 3, 2), QTime(7, 30));
    savedCopy(u"u1"_s, morning, {"s1", "s3"});
    // Qt sends a request again once when its connection closes before any answer.
    shipments.reply(FakeReply::dropped()).reply(FakeReply::dropped()).reply(200, shipmentsAnswer({"s9"}));
    // This one load uses up both dropped replies, the first try and its repeat, which leaves the
    // 200 for the next load.
    EXPECT_EQ(shipmentIds(load()), (QStringList{u"s1"_s, u"s3"_s}));
    // The time is that of the copy, 7:30, and not the 9:00 of the clock.
    EXPECT_EQ(servedFrom(), morning);

    EXPECT_EQ(shipmentIds(load()), QStringList{u"s9"_s});
    EXPECT_FALSE(servedFrom()) << "the backend answered";
    const CourierActiveCache cache(store, [this] { return now; });
    EXPECT_EQ(shipmentIds(waitForTask(cache.load(u"u1"_s))->rows), QStringList{u"s9"_s}) << "the copy was overwritten";
}

TEST_F(CourierActiveShipmentsTest, WithoutACopyOfTodayAFailedLoadShowsItsError) {
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"a first load without any copy", [] {}},
        {"a copy saved yesterday at 23:50", [this] { savedCopy(u"u1"_s, QDateTime(QDate(2026, 3, 1), QTime(23, 50)), {"s1"}); }},
        {"only another courier's copy", [this] { savedCopy(u"u2"_s, now, {"s1"}); }},
        {"a copy that does not read", [this] { store.setString(CourierActiveCache::keyFor(u"u1"_s), u"{"_s); }},
    };
    // Added once for the whole loop: as the last reply it also answers the repeats and the later
    // cases.
    shipments.reply(FakeReply::dropped());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left under this user's key, so that each case starts without
        // a copy of their own.
        store.remove(CourierActiveCache::keyFor(u"u1"_s));
        c.before();
        EXPECT_THROW(load(), BackendApiException);
        EXPECT_FALSE(servedFrom());
    }
    shipments.reply(500, R"({"message":"down"})");
    EXPECT_THROW(load(), BackendApiException) << "a server error is no reason to hide the list's error either";
}

TEST_F(CourierActiveShipmentsTest, WithoutASignedInUserNoCopyIsReadOrWritten) {
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    // The sign-out reaches the provider with a delay; loading earlier could still run as u1.
    ASSERT_TRUE(waitUntil([&] { return !container_->read(currentUserIdProvider); }));
    shipments.reply(200, shipmentsAnswer({"s1"})).reply(FakeReply::dropped());
    EXPECT_EQ(shipmentIds(load()), QStringList{u"s1"_s});
    // The prefix has no user id in it, so a copy under any user's key would show up here.
    EXPECT_TRUE(store.keysWithPrefix(u"tarvo.courier.active_cache"_s).isEmpty());
    // A copy under the key of an empty id must not be taken for that of a missing user, even
    // though it is from today.
    savedCopy(QString(), now, {"s1"});
    EXPECT_THROW(load(), BackendApiException);
}

TEST_F(CourierActiveShipmentsTest, EachCourierOfOneDeviceGetsTheirOwnCopyAndAFreshStart) {
    savedCopy(u"u1"_s, QDateTime(QDate(2026, 3, 2), QTime(8, 0)), {"s1"});
    savedCopy(u"u2"_s, QDateTime(QDate(2026, 3, 2), QTime(8, 30)), {"s2"});
    shipments.reply(FakeReply::dropped());
    EXPECT_EQ(shipmentIds(load()), QStringList{u"s1"_s});
    ASSERT_TRUE(servedFrom());

    signInAs(u"u2"_s);
    // Nothing has been loaded since the sign-in, so it is the change of user itself that clears
    // the time.
    EXPECT_FALSE(servedFrom()) << "the banner of the last courier goes";
    // Read without invalidating first, unlike load(): the list must have noticed the new user by
    // itself.
    EXPECT_EQ(shipmentIds(waitForTask(container_->read(courierActiveShipmentsProvider.future()))), QStringList{u"s2"_s})
        << "a new user reads afresh";
    EXPECT_EQ(servedFrom(), QDateTime(QDate(2026, 3, 2), QTime(8, 30)));
}

TEST_F(CourierActiveShipmentsTest, TodaysCounterReadsTheListAgain) {
    shipments.reply(200, shipmentsAnswer({"s1"}));
    // The subscription is held to the end of the test, so the list has a watcher when the counter
    // goes up.
    const ProviderSubscription watching = container_->watch(courierActiveShipmentsProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return container_->read(courierActiveShipmentsProvider).hasValue(); }));
    container_->read(todayRefreshProvider.notifier()).bump();
    ASSERT_TRUE(waitUntil([&] {
        // Both conditions are needed: the second request is already recorded while its answer is
        // still on the way.
        return backend.requests().size() == 2 && !container_->read(courierActiveShipmentsProvider).isLoading();
    }));
}

TEST_F(CourierActiveShipmentsTest, AnAnswerOfAThousandRowsToThePageOf200KeepsItsFirst200) {
    Json rows = Json::array();
    for (int n = 0; n < 1000; ++n) rows.push_back(shipmentRow(u"s%1"_s.arg(n), R"({"status":"out_for_delivery"})"));
    // The answer ignores the requested page size and holds s0 to s999. The list has to cut it to
    // s0 to s199 itself, and do so before the copy is saved.
    shipments.reply(200, QByteArray::fromStdString(Json{{"data", rows}, {"meta", {{"total", 1000}}}}.dump()));
    QStringList first200;
    for (int n = 0; n < 200; ++n) first200 << u"s%1"_s.arg(n);

    EXPECT_EQ(shipmentIds(load()), first200);
    const CourierActiveCache cache(store, [this] { return now; });
    EXPECT_EQ(shipmentIds(waitForTask(cache.load(u"u1"_s))->rows), first200) << "the device copy holds the page";
}
