/*
 * Runs the offline action queue against a real preference store in a temporary directory, with a
 * clock the tests set. An action goes in as JSON through cacheAction, is normalised and stored as
 * an entry of its own, and comes back through getPendingActions, which also writes back entries it
 * had to repair or move from the older list. The signed-in user is process-wide state that decides
 * which actions a queue sees, so a test picks the user before it makes the queue. Other tests hold
 * the store's write lock to see how a queue fails or waits.
 */
#include "core/services/offline_service.h"

#include "core/network/laravel/backend_session.h"
#include "core/services/preference_store.h"
#include "core/services/preference_write_error.h"
#include "core/utils/type_error.h"
#include "framework/async/wait_for_task.h"
#include "support/json_assertions.h"
#include "support/offline_queue_entries.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUuid>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Has to match the reason the service puts on an unreadable entry character for character.
const QString corruptedReason = u"مش قادرين نقرا العملية المحفوظة. خلي الدعم يراجعها قبل ما تمسحها."_s;

// Text that is no UUID parses to the null UUID, whose version is not Random, so it gives false as
// well.
bool isUuid(const QString& text) {
    return QUuid::fromString(text).version() == QUuid::Random;
}

// A queue on a store of its own with a fixed clock; the owner is whoever is signed in when a queue is made.
class OfflineQueueTest : public ::testing::Test {
protected:
    // The session is a singleton that outlives a test, so a user left signed in would become the
    // owner in the next one.
    void SetUp() override { BackendSession::instance().clear(); }
    void TearDown() override { BackendSession::instance().clear(); }

    // Changes the signed-in user for the whole process, but a queue made earlier keeps its own
    // owner: a queue made for u1 still acts for u1 after queueOf(std::nullopt) has signed everyone
    // out.
    OfflineService queueOf(const std::optional<QString>& user) {
        if (user) BackendSession::instance().seed(*user, std::nullopt, std::nullopt);
        else BackendSession::instance().clear();
        // The clock reads the fixture's field at each call, so moving now also moves the time for
        // queues already made. The queue refers to the fixture and its store and must not outlive
        // them.
        return OfflineService(store, [this] { return now; });
    }

    // Looks at the store directly, because reading through a queue can itself rewrite entries and
    // hide what was there before.
    QStringList stored() const { return offlineQueueTexts(store); }
    void clearQueue() { ASSERT_TRUE(clearOfflineQueue(store)); }
    // Stores the queue as older versions did, one text list under the key, in place of the queue.
    void storeEntries(const QStringList& entries) {
        clearQueue();
        ASSERT_TRUE(store.setStringList(u"pending_actions"_s, entries));
    }
    Json storedJson(int index) const { return jsonOf(stored().at(index).toUtf8()); }

    // Returns once the action is stored; a failure inside the task comes out here as its
    // exception.
    QString enqueue(const OfflineService& queue, const char* json) { return waitForTask(queue.cacheAction(Json::parse(json))); }
    QList<PendingOfflineAction> pending(const OfflineService& queue) { return waitForTask(queue.getPendingActions()); }
    static QStringList idsOf(const QList<PendingOfflineAction>& actions) {
        QStringList ids;
        for (const auto& action : actions) ids.append(action.id);
        return ids;
    }

    // Declared before the store, which takes its path from it; destruction runs in reverse, so the
    // store goes before its directory is removed.
    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    // The milliseconds are not zero, so a stored time that lost them would show.
    QDateTime now{QDate(2026, 3, 4), QTime(5, 6, 7, 890)};
};

}  // namespace

TEST_F(OfflineQueueTest, AnEmptyQueueReadsEmptyAndWritesNothing) {
    for (const auto& user : {std::optional<QString>(), std::optional<QString>(u"u1"_s)}) {
        const auto queue = queueOf(user);
        EXPECT_TRUE(pending(queue).isEmpty());
        EXPECT_EQ(waitForTask(queue.getPendingActionCount()), 0);
        EXPECT_EQ(waitForTask(queue.getUnscopedActionCount()), 0);
    }
    // Neither the older list nor any entry may appear merely because the queue was read.
    EXPECT_FALSE(store.contains(u"pending_actions"_s));
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(OfflineQueueTest, CacheActionStoresTheFieldsInTheirFixedOrder) {
    struct Case {
        const char* name;
        std::optional<QString> owner;
        const char* map;
        const char* stored;
    };
    // The rows show how loose input is settled: the count "3" becomes 3, 2.9 becomes 2 and true
    // becomes 0, the type 7 becomes "7", and the time "yesterday" gives way to the clock. A blank
    // error or an unreadable last attempt is left out. The signed-in user replaces the map's
    // owner; with nobody signed in the map's owner is kept as text, 42 as "42", unless it is
    // blank.
    const Case cases[] = {
        {"every field, the owner wins over the map's",
         u"u1"_s,
         R"({"lastError":"  boom  ","attemptCount":"3","type":"update_status","id":"  a1 ","ownerUserId":"other",
             "payload":{"shipmentId":"s1","status":"delivered","note":null},"timestamp":"2025-01-02T03:04:05.5",
             "lastAttemptAt":"2025-01-02T04:00:00"})",
         R"({"id":"a1","type":"update_status","payload":{"shipmentId":"s1","status":"delivered","note":null},
             "timestamp":"2025-01-02T03:04:05.500","ownerUserId":"u1","attemptCount":3,
             "lastAttemptAt":"2025-01-02T04:00:00.000","lastError":"boom"})"},
        {"unparsable times and counts fall back",
         u"u1"_s,
         R"({"id":"a2","timestamp":"yesterday","attemptCount":true,"lastAttemptAt":"later","lastError":"   "})",
         R"({"id":"a2","type":"unknown","payload":{},"timestamp":"2026-03-04T05:06:07.890","ownerUserId":"u1",
             "attemptCount":0})"},
        {"a real attempt count is truncated, a null payload is empty",
         std::nullopt,
         R"({"id":"a3","type":7,"payload":null,"attemptCount":2.9,"ownerUserId":42})",
         R"({"id":"a3","type":"7","payload":{},"timestamp":"2026-03-04T05:06:07.890","ownerUserId":"42",
             "attemptCount":2})"},
        {"without an owner anywhere the key is left out",
         std::nullopt,
         R"({"id":"a4","type":"update_status","ownerUserId":"  "})",
         R"({"id":"a4","type":"update_status","payload":{},"timestamp":"2026-03-04T05:06:07.890","attemptCount":0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearQueue();
        const auto queue = queueOf(c.owner);
        // The caller gets the id as stored, not as passed in: "  a1 " comes back as "a1".
        EXPECT_EQ(enqueue(queue, c.map), QString::fromStdString(Json::parse(c.stored)["id"].get<std::string>()));
        ASSERT_EQ(stored().size(), 1);
        EXPECT_THAT(stored().front().toUtf8(), JsonIs(c.stored));
    }
}

TEST_F(OfflineQueueTest, CacheActionGivesABlankOrMissingIdANewUuidAndAppendsInCallOrder) {
    const auto queue = queueOf(u"u1"_s);
    // Started together: the second must not overwrite the list the first is writing.
    auto first = queue.cacheAction(Json::parse(R"({"type":"update_status"})"));
    // A blank id counts as missing, so this action gets a UUID just like the first.
    auto second = queue.cacheAction(Json::parse(R"({"id":"  ","type":"record_courier_delivery"})"));
    const QString firstId = waitForTask(std::move(first));
    const QString secondId = waitForTask(std::move(second));
    EXPECT_TRUE(isUuid(firstId)) << firstId.toStdString();
    EXPECT_TRUE(isUuid(secondId)) << secondId.toStdString();
    EXPECT_NE(firstId, secondId);
    const auto actions = pending(queue);
    EXPECT_EQ(idsOf(actions), (QStringList{firstId, secondId}));
}

TEST_F(OfflineQueueTest, AFieldOfTheWrongKindFailsTheCallAndStoresNothing) {
    const auto queue = queueOf(u"u1"_s);
    enqueue(queue, R"({"id":"kept","type":"update_status"})");
    // One good entry is queued first, so the comparison also shows that a refused call leaves
    // existing entries alone.
    const QStringList before = stored();
    // These kinds are refused rather than converted: an id of 5 throws, while a type of 7 in the
    // test above is turned into text.
    for (const char* map : {R"({"id":5})", R"({"payload":[1]})", R"({"payload":"x"})", R"({"lastError":3})"}) {
        SCOPED_TRACE(map);
        EXPECT_THROW(waitForTask(queue.cacheAction(Json::parse(map))), TypeError);
        EXPECT_EQ(stored(), before);
    }
}

TEST_F(OfflineQueueTest, AWriteThatCannotReachTheStoreFailsAndLeavesTheQueue) {
    // With no time to wait, a write fails at once when it meets a held lock, which keeps the test
    // quick.
    PreferenceStore impatient(store.filePath(), 0ms);
    const OfflineService queue(impatient, [this] { return now; });
    waitForTask(queue.cacheAction(Json::parse(R"({"id":"kept"})")));
    {
        // The lock lives only in this block, so it is free again before the queue is read below.
        PreferenceWriteLock otherInstanceWriting(store.filePath());
        ASSERT_TRUE(otherInstanceWriting.isHeld());
        EXPECT_THROW(waitForTask(queue.cacheAction(Json::parse(R"({"id":"lost"})"))), PreferenceWriteError);
        EXPECT_THROW(waitForTask(queue.removeActionById(u"kept"_s)), PreferenceWriteError);
    }
    // Both failures leave their mark here: "lost" was not added and "kept" was not removed.
    EXPECT_EQ(idsOf(pending(queue)), QStringList{u"kept"_s});
}

TEST_F(OfflineQueueTest, AnUnreadableEntryBecomesACorruptedActionThatKeepsItsText) {
    const QString good = uR"({"id":"g","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","ownerUserId":"u1","attemptCount":0})"_s;
    // Broken JSON is only one way to be unreadable. Valid JSON also counts when it is not an
    // object or when a field has the wrong kind, such as a numeric idempotency key. The last entry
    // nests arrays 100,000 deep and has to end as a corrupted action like the others, not bring
    // the process down.
    const QByteArray unreadable[] = {
        "not json",
        "[1,2]",
        R"({"id":"x","payload":"text"})",
        R"({"id":7,"type":"update_status"})",
        R"({"id":"x","lastError":404})",
        R"({"id":"x","type":"record_courier_delivery","payload":{"idempotencyKey":12}})",
        R"({"id":"x","type":"update_status","payload":{"note":)" + QByteArray(100'000, '[') +
            QByteArray(100'000, ']') + "}}",
    };
    for (const QByteArray& bad : unreadable) {
        SCOPED_TRACE(bad.left(80).toStdString());
        storeEntries({good, QString::fromUtf8(bad)});
        // Read with nobody signed in, because the corrupted action has no owner and would be
        // hidden from a user.
        const auto actions = pending(queueOf(std::nullopt));
        ASSERT_EQ(actions.size(), 2);
        EXPECT_EQ(actions[0].id, u"g"_s);
        const PendingOfflineAction& corrupted = actions[1];
        EXPECT_TRUE(isUuid(corrupted.id));
        EXPECT_EQ(corrupted.type, u"corrupted"_s);
        // The original text is kept whole, so nothing of the unreadable entry is lost when it is
        // rewritten.
        EXPECT_EQ(corrupted.payload, (Json{{"raw", bad.toStdString()}}));
        EXPECT_EQ(corrupted.timestamp, now);
        EXPECT_EQ(corrupted.ownerUserId, std::nullopt);
        EXPECT_EQ(corrupted.attemptCount, 0);
        EXPECT_EQ(corrupted.lastError, corruptedReason);

        // Written back once, then an ordinary action: the next read changes nothing.
        const QStringList rewritten = stored();
        // Writing it back fixes the new id. Otherwise each read would make another UUID, and an id
        // taken from one read could not be used to remove the action later.
        EXPECT_THAT(rewritten[1].toUtf8(), JsonIs(corrupted.toJson().dump()));
        EXPECT_EQ(pending(queueOf(std::nullopt)), actions);
        EXPECT_EQ(stored(), rewritten);

        // Hidden from a signed-in user, who sees it counted as belonging to no account.
        const auto own = queueOf(u"u1"_s);
        EXPECT_EQ(idsOf(pending(own)), QStringList{u"g"_s});
        EXPECT_EQ(waitForTask(own.getUnscopedActionCount()), 1);
    }
}

TEST_F(OfflineQueueTest, ADeliveryRecordWithoutAKeyGetsOneOnceAndKeepsIt) {
    // A missing, a null and an empty key are treated alike.
    for (const char* payload : {R"({"shipmentId":"s1"})", R"({"shipmentId":"s1","idempotencyKey":null})",
                                R"({"shipmentId":"s1","idempotencyKey":""})"}) {
        SCOPED_TRACE(payload);
        storeEntries({uR"({"id":"d","type":"record_courier_delivery","payload":%1,"timestamp":"2026-01-01T00:00:00.000","attemptCount":0})"_s
                          .arg(QString::fromUtf8(payload))});
        const auto firstRead = pending(queueOf(std::nullopt));
        ASSERT_EQ(firstRead.size(), 1);
        const QString key = QString::fromStdString(firstRead[0].payload.value("idempotencyKey", std::string()));
        EXPECT_TRUE(isUuid(key)) << key.toStdString();
        // The key is saved by the read that made it. A key made anew on each read would make a
        // repeated delivery look like a different one.
        EXPECT_EQ(storedJson(0)["payload"]["idempotencyKey"], key.toStdString());
        for (int read = 0; read < 2; ++read)
            EXPECT_EQ(pending(queueOf(std::nullopt))[0].payload["idempotencyKey"], key.toStdString());
    }
}

TEST_F(OfflineQueueTest, AnEntryOfTheOlderFormatIsReadAndRewrittenWithItsKeys) {
    // The first entry lacks an id and an attempt count and has spaces around its owner; the second
    // lacks a payload and has a time that cannot be parsed. Such gaps are filled in and do not
    // make an entry corrupted.
    storeEntries({uR"({"type":"update_status","payload":{"shipmentId":" s1 "},"timestamp":"2026-01-01T00:00:00","ownerUserId":" u1 "})"_s,
                  uR"({"id":"old","type":"update_status","timestamp":"someday"})"_s});
    const auto actions = pending(queueOf(std::nullopt));
    ASSERT_EQ(actions.size(), 2);
    EXPECT_TRUE(isUuid(actions[0].id));
    EXPECT_EQ(actions[0].attemptCount, 0);
    EXPECT_EQ(actions[0].ownerUserId, u"u1"_s);
    EXPECT_EQ(actions[0].timestamp, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_EQ(actions[0].shipmentId(), u"s1"_s);
    EXPECT_EQ(actions[1].timestamp, now);
    // What was filled in is also what was stored, so the next read has nothing left to repair.
    EXPECT_THAT(storedJson(0), JsonIs(actions[0].toJson().dump()));
    EXPECT_THAT(storedJson(1), JsonIs(R"({"id":"old","type":"update_status","payload":{},
                                          "timestamp":"2026-03-04T05:06:07.890","attemptCount":0})"));
    EXPECT_EQ(pending(queueOf(std::nullopt)), actions);  // the ids given stay
}

TEST_F(OfflineQueueTest, EachUserSeesAndChangesOnlyTheirOwnActions) {
    // The id "shared-id" belongs to both u1 and u2, so a change that looked at the id alone would
    // reach the wrong action. "legacy" has no owner.
    storeEntries({uR"({"id":"mine","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","ownerUserId":"u1","attemptCount":0})"_s,
                  uR"({"id":"shared-id","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","ownerUserId":"u2","attemptCount":0})"_s,
                  uR"({"id":"legacy","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","attemptCount":0})"_s,
                  uR"({"id":"shared-id","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","ownerUserId":"u1","attemptCount":0})"_s});
    // Kept before the first read, which moves the list into entries; the untouched actions must
    // still have exactly this text afterwards.
    const QStringList original = store.getStringList(u"pending_actions"_s).value();
    const auto u1 = queueOf(u"u1"_s);
    EXPECT_EQ(idsOf(pending(u1)), (QStringList{u"mine"_s, u"shared-id"_s}));
    // u1 counts "mine" and its own "shared-id", with "legacy" reported apart as unscoped.
    EXPECT_EQ(waitForTask(u1.getPendingActionCount()), 2);
    EXPECT_EQ(waitForTask(u1.getUnscopedActionCount()), 1);

    const auto nobody = queueOf(std::nullopt);
    // With nobody signed in the whole queue is visible, so the four are counted as pending and
    // none is set apart as unscoped.
    EXPECT_EQ(waitForTask(nobody.getPendingActionCount()), 4);
    EXPECT_EQ(waitForTask(nobody.getUnscopedActionCount()), 0);

    waitForTask(u1.markActionFailed(u"shared-id"_s, u"boom"_s));
    // u1 does not own "legacy", so this removes nothing and does not fail.
    waitForTask(u1.removeActionById(u"legacy"_s));
    const auto all = pending(nobody);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[1].attemptCount, 0);  // u2's action of the same id is untouched
    EXPECT_EQ(all[3].attemptCount, 1);
    EXPECT_EQ(stored()[1], original[1]);
    EXPECT_EQ(stored()[2], original[2]);

    waitForTask(u1.removeActionById(u"shared-id"_s));
    // The "shared-id" that remains is u2's; only u1's was removed.
    EXPECT_EQ(idsOf(pending(nobody)), (QStringList{u"mine"_s, u"shared-id"_s, u"legacy"_s}));
    // The queue without a user may remove actions of any owner.
    for (const char* id : {"mine", "shared-id", "legacy"}) waitForTask(nobody.removeActionById(QString::fromLatin1(id)));
    EXPECT_TRUE(stored().isEmpty());  // an empty queue leaves no entry
    EXPECT_FALSE(store.contains(u"pending_actions"_s));
}

TEST_F(OfflineQueueTest, AFailedAttemptIsCountedWithItsTimeAndASafeReason) {
    const QString fallback = u"العملية ما اتبعتتش. جرب تاني."_s;
    struct Case {
        QString error;
        QString stored;
    };
    // Only the first "Exception: " is cut out, wherever it stands, and the rest is trimmed; if
    // nothing remains the fallback is stored. Up to 240 characters are kept as they are, and a
    // text of 300 becomes its first 240 and an ellipsis, 241 in all.
    const Case cases[] = {
        {u"Exception: "_s, fallback},
        {u"   "_s, fallback},
        {u" Exception: socket closed "_s, u"socket closed"_s},
        {u"a Exception: b Exception: c"_s, u"a b Exception: c"_s},
        {QString(240, u'x'), QString(240, u'x')},
        {QString(300, u'ن'), QString(240, u'ن') + QChar(0x2026)},
    };
    const auto queue = queueOf(u"u1"_s);
    enqueue(queue, R"({"id":"a","type":"update_status","attemptCount":4})");
    // Counting goes on from the stored 4, so the six cases end at 10.
    int attempts = 4;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.left(20).toStdString());
        // A minute passes before each attempt, so a time left over from the previous one would not
        // match.
        now = now.addSecs(60);
        waitForTask(queue.markActionFailed(u"a"_s, c.error));
        const auto action = pending(queue).front();
        EXPECT_EQ(action.attemptCount, ++attempts);
        EXPECT_EQ(action.lastAttemptAt, now);
        EXPECT_EQ(action.lastError, c.stored);
    }
}

TEST_F(OfflineQueueTest, TheListQueueOfAnOlderVersionBecomesEntriesOnceInItsOrder) {
    const QString first = uR"({"id":"1","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","attemptCount":0})"_s;
    const QString second = uR"({"id":"2","type":"update_status","payload":{},"timestamp":"2026-01-01T00:00:00.000","attemptCount":0})"_s;
    storeEntries({first, second});
    const auto queue = queueOf(std::nullopt);
    EXPECT_EQ(waitForTask(queue.getPendingActionCount()), 2);
    // The key no longer holds the list although two entries are stored, so contains answers for
    // the plain value and not for entries.
    EXPECT_FALSE(store.contains(u"pending_actions"_s));
    EXPECT_EQ(stored(), (QStringList{first, second}));

    // Queueing after the move must not bring the old list in a second time; that would leave five
    // entries instead of three.
    const QString added = enqueue(queue, R"({"id":"3"})");
    EXPECT_EQ(idsOf(pending(queue)), (QStringList{u"1"_s, u"2"_s, added}));
    EXPECT_EQ(stored().size(), 3) << "moved once, never twice";
}

TEST_F(OfflineQueueTest, QueueingWritesItsOwnEntryAndLeavesEveryOtherAsItWas) {
    const auto queue = queueOf(u"u1"_s);
    for (int i = 0; i < 5; ++i) enqueue(queue, R"({"type":"update_status"})");
    // Whole entries are compared, not only their texts, so the check covers whatever else the
    // store reports about a row.
    const QList<PreferenceStore::Entry> before = store.entries(u"pending_actions"_s);
    enqueue(queue, R"({"type":"record_courier_delivery"})");
    const QList<PreferenceStore::Entry> after = store.entries(u"pending_actions"_s);
    ASSERT_EQ(after.size(), before.size() + 1);
    EXPECT_EQ(after.mid(0, before.size()), before) << "the same rows, untouched";
}

TEST_F(OfflineQueueTest, QueueingWaitsForTheDiskOffTheWindowsThread) {
    // The five seconds of patience outlast the at most two seconds spent on the timer check below,
    // so the write is still waiting when the lock is released.
    PreferenceStore patient(store.filePath(), 5s);
    const OfflineService queue(patient, [this] { return now; });
    // Held in an optional so that the lock can be released in the middle of the test.
    std::optional<PreferenceWriteLock> otherInstanceWriting(std::in_place, store.filePath());
    ASSERT_TRUE(otherInstanceWriting->isHeld());
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    // The timer fires only while this thread's event loop runs. Ten ticks take about 100 ms, and a
    // write that blocked the thread would hold them up.
    ticking.start(10);
    QCoro::Task<QString> queueing = queue.cacheAction(Json::parse(R"({"id":"late"})"));
    // The write waits for the lock while the window's timers go on.
    EXPECT_TRUE(waitUntil([&] { return ticks >= 10; }, 2s));
    // Shows that the ticks came during the wait and not after a write that had already finished.
    EXPECT_FALSE(queueing.isReady());
    // The lock has to go before the task is awaited, or the write would run out of patience and
    // fail.
    otherInstanceWriting.reset();
    EXPECT_EQ(waitForTask(std::move(queueing)), u"late"_s);
    EXPECT_EQ(idsOf(pending(queue)), QStringList{u"late"_s});
}

TEST(PendingOfflineAction, ShipmentAndTrackingNumbersAreTrimmedTextOrNothing) {
    struct Case {
        const char* payload;
        std::optional<QString> shipmentId;
        std::optional<QString> trackingNumber;
    };
    // trackingNumber comes first, and tracking_number is used when the former is absent, null or
    // blank: "T1" wins over "T2", but null lets " T2 " through as "T2". Text that is blank after
    // trimming counts as nothing, and the number 17 reads as "17".
    const Case cases[] = {
        {R"({})", std::nullopt, std::nullopt},
        {R"({"shipmentId":"  s1 ","trackingNumber":" T1 ","tracking_number":"T2"})", u"s1"_s, u"T1"_s},
        {R"({"shipmentId":"   ","trackingNumber":null,"tracking_number":" T2 "})", std::nullopt, u"T2"_s},
        {R"({"shipmentId":17,"trackingNumber":"  ","tracking_number":""})", u"17"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        PendingOfflineAction action;
        // Set directly, without a queue, so the trimming seen here is done by the accessors
        // themselves.
        action.payload = Json::parse(c.payload);
        EXPECT_EQ(action.shipmentId(), c.shipmentId);
        EXPECT_EQ(action.trackingNumber(), c.trackingNumber);
    }
}
