/*
 * Replays queued offline actions against a fake HTTP backend and compares three things: the
 * requests sent, the entries left in the queue and the counts the pass reports. Actions go in as
 * JSON through an OfflineService over a temporary store, replies are scripted by path, and
 * SyncService then runs over the same store. The session and the REST client are shared by the
 * whole process, so the fixture sets them before each test and clears them afterwards. A queue
 * belongs to the user signed in when it is created, so signIn has to come before queue().
 */
#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/laravel/tokens/in_memory_token_store.h"
#include "core/services/preference_store.h"
#include "core/services/preference_write_error.h"
#include "core/services/sync_service.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"
#include "support/fake_connectivity.h"
#include "support/json_assertions.h"
#include "support/offline_queue_entries.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <ostream>

using namespace tarvo;
using namespace std::chrono_literals;

namespace tarvo {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// SyncResult. Without it a failed comparison would not name the four fields.
static void PrintTo(const SyncResult& result, std::ostream* os) {
    *os << "{synced " << result.synced << ", failed " << result.failed << ", remaining " << result.remaining
        << ", offline " << result.offline << "}";
}
}  // namespace tarvo

namespace {

// These texts are compared word for word with the stored lastError, so a change of wording in the
// application has to be repeated here.
const QString rejected = u"السيستم رفض العملية. راجع بيانات الشحنة وجرب تاني."_s;
const QString unreachable = u"مش قادرين نوصل للسيستم. اتأكد من النت وجرب تاني."_s;
const QString unreadableStatus = u"حالة الشحنة في العملية المحفوظة ناقصة أو مش معروفة. محتاجة مراجعة من الدعم."_s;

const char okStatus[] = R"({"data":{"changed":true}})";

// The counts overlap: a failed action stays queued and is counted in remaining too. One sent and
// one failed out of two is result(1, 1, 1).
SyncResult result(int synced, int failed, int remaining, bool offline = false) {
    return SyncResult{synced, failed, remaining, offline};
}

// The null note stands for a change made without one; such a note is left out of the request body
// rather than sent as null.
Json statusChange(const QString& id, const QString& shipmentId, const char* status = "delivered") {
    return Json{{"id", id.toStdString()},
                {"type", "update_status"},
                {"payload", {{"shipmentId", shipmentId.toStdString()}, {"status", status}, {"note", nullptr}}}};
}

// Keeps the order of the recorded requests, so comparing the list checks the sequence as well as
// the set of calls.
QStringList pathsOf(const QList<RecordedRequest>& requests) {
    QStringList paths;
    for (const auto& request : requests) paths.append(request.path);
    return paths;
}

// Courier "courier-1" signed in, a queue on a store of its own with a fixed clock, the process's REST
// client against a fake backend, and fake plug-ins with a connection.
class SyncServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        signIn("courier-1");
        LaravelScope::overrideForTests(client, tokens);
    }
    // Both settings outlive the fixture. Without this a later test would find a signed-in courier
    // and a client for a backend that no longer exists.
    void TearDown() override {
        LaravelScope::overrideForTests(nullptr, nullptr);
        BackendSession::instance().clear();
    }

    static void signIn(const char* userId) {
        BackendSession::instance().seed(QString::fromLatin1(userId), std::nullopt, std::nullopt);
    }

    // Makes a new service on each call, so whatever is seen between two calls has gone through the
    // store. The clock reads the member now at the time of use.
    OfflineService queue() { return OfflineService(store, [this] { return now; }); }
    SyncResult syncAll() { return waitForTask(SyncService(queue()).syncPendingActions()); }
    // Gives back the id under which the action is queued, which is needed where the JSON itself
    // has none.
    QString enqueue(const Json& action) { return waitForTask(queue().cacheAction(action)); }
    QList<PendingOfflineAction> pending() { return waitForTask(queue().getPendingActions()); }
    void setConnection(QList<ConnectionKind> kinds) { platform.connectivity().setKinds(std::move(kinds)); }

    ScopedFakePlatform platform;
    FakeBackend backend;
    std::shared_ptr<InMemoryTokenStore> tokens = std::make_shared<InMemoryTokenStore>(u"tok"_s);
    // Built from the backend's address and the token store, so it has to be declared after both:
    // members are initialised in the order of declaration.
    std::shared_ptr<LaravelTarvoBackend> client = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), tokens, 30s);
    QTemporaryDir dir;
    // Its file lies in dir, which must therefore be declared first; in reverse order the store is
    // destroyed before the directory is removed.
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    // A fixed time with milliseconds, so lastAttemptAt can be compared exactly and a loss of
    // precision in the store would show.
    QDateTime now{QDate(2026, 3, 4), QTime(5, 6, 7, 890)};
};

}  // namespace

TEST_F(SyncServiceTest, AnEmptyQueueEndsAtOnceWithoutAskingForTheConnection) {
    setConnection({ConnectionKind::none});
    // There is no connection, yet offline is false in the result: the empty queue is noticed
    // before the connection matters.
    EXPECT_EQ(syncAll(), result(0, 0, 0));
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(SyncServiceTest, WithoutAConnectionNothingIsSentAndEveryActionCounts) {
    for (int i = 0; i < 3; ++i) enqueue(statusChange(u"a%1"_s.arg(i), u"s%1"_s.arg(i)));
    // One "none" in the list is enough to count as offline, even beside wifi.
    setConnection({ConnectionKind::wifi, ConnectionKind::none});
    EXPECT_EQ(syncAll(), result(0, 0, 3, true));
    // Asked for a single action, the result still counts all three as remaining, because it
    // describes the queue and not the request.
    EXPECT_EQ(waitForTask(SyncService(queue()).syncAction(u"a1"_s)), result(0, 0, 3, true));
    EXPECT_TRUE(backend.requests().isEmpty());
    // Being offline is not an attempt, so the counter stays at 0.
    for (const auto& action : pending()) EXPECT_EQ(action.attemptCount, 0);
}

TEST_F(SyncServiceTest, ActionsAreReplayedOldestFirstAndLeaveTheQueue) {
    Json first = statusChange(u"a"_s, u"ship-a"_s, "outForDelivery");
    // The blanks around the text are there to be trimmed: the request carries "left at the door".
    // The status is renamed too, from outForDelivery to out_for_delivery.
    first["payload"]["note"] = "  left at the door ";
    enqueue(first);
    // Filled so that one record covers several rules: " REF-9 " is trimmed, the blank
    // recipientName and the null failureReason are dropped, and the two base64 fields become
    // uploads of their own instead of parts of the body.
    enqueue(Json::parse(R"({"id":"b","type":"record_courier_delivery","payload":{
        "shipmentId":"ship-b","trackingNumber":"TRK-2","idempotencyKey":"key-b","status":"delivered",
        "collectedAmount":150,"collectionMethod":"transfer","transferReference":" REF-9 ","recipientName":"  ",
        "failureReason":null,"notes":"left with the guard","photoBase64":"cGhvdG8tYnl0ZXM=","signatureBase64":"c2ln",
        "deliveredItemCount":2,"deliveryLat":30.05,"deliveryLng":31.25,"deliveryAccuracyM":8.5,
        "callLoggedAt":"2026-03-04T05:06:07.890Z","callChannel":"whatsapp"}})"));
    Json third = statusChange(u"c"_s, u"ship-c"_s);
    // A note of blanks only is treated like none, so the third request holds just the status.
    third["payload"]["note"] = "   ";
    enqueue(third);

    backend.on("POST", "/api/v1/shipments/ship-a/status").reply(200, okStatus);
    // The path in each upload reply comes back in the delivery body as photo_path or
    // signature_path, so the uploads have to be finished before the delivery is sent.
    backend.on("POST", "/api/v1/storage/shipment_images/upload").reply(200, R"({"data":{"path":"shipment_images/p.jpg"}})");
    backend.on("POST", "/api/v1/storage/courier_signatures/upload").reply(200, R"({"data":{"path":"courier_signatures/s.png"}})");
    backend.on("POST", "/api/v1/shipments/ship-b/delivery").reply(200, R"({"data":{"id":"d1"}})");
    backend.on("POST", "/api/v1/shipments/ship-c/status").reply(200, okStatus);

    EXPECT_EQ(syncAll(), result(3, 0, 0));
    const auto& requests = backend.requests();
    // Three actions make five requests, because the delivery record needs two uploads first. The
    // order of the queue holds across them: ship-c waits until ship-b is completely done.
    ASSERT_EQ(pathsOf(requests),
              (QStringList{"/api/v1/shipments/ship-a/status", "/api/v1/storage/shipment_images/upload",
                           "/api/v1/storage/courier_signatures/upload", "/api/v1/shipments/ship-b/delivery",
                           "/api/v1/shipments/ship-c/status"}));
    EXPECT_THAT(requests[0].body, JsonIs(R"({"status":"out_for_delivery","note":"left at the door"})"));
    // Status changes travel without an idempotency key; only the delivery record has one.
    EXPECT_FALSE(requests[0].headers.contains("Idempotency-Key"));
    ASSERT_EQ(requests[1].parts.size(), 1);
    // The file name is built from the record's key, so an upload repeated for the same record uses
    // the same name.
    EXPECT_EQ(requests[1].parts[0].fileName, u"key-b-photo.jpg"_s);
    EXPECT_EQ(requests[1].parts[0].body, QByteArray("photo-bytes"));
    ASSERT_EQ(requests[2].parts.size(), 1);
    EXPECT_EQ(requests[2].parts[0].fileName, u"key-b-signature.png"_s);
    EXPECT_EQ(requests[2].parts[0].body, QByteArray("sig"));
    EXPECT_EQ(requests[3].headers.value("Idempotency-Key"), QByteArray("key-b"));
    EXPECT_THAT(requests[3].body, JsonIs(R"({"status":"delivered","collected_amount":150.0,
        "collection_method":"transfer","transfer_reference":"REF-9","notes":"left with the guard",
        "photo_path":"shipment_images/p.jpg","signature_path":"courier_signatures/s.png","delivered_item_count":2,
        "delivery_lat":30.05,"delivery_lng":31.25,"delivery_accuracy_m":8.5,
        "call_logged_at":"2026-03-04T05:06:07.890Z","call_channel":"whatsapp"})"));
    EXPECT_THAT(requests[4].body, JsonIs(R"({"status":"delivered"})"));
    EXPECT_FALSE(requests[4].headers.contains("Idempotency-Key"));
    // Reads the stored texts instead of asking a queue, which would show only the entries of its
    // own user.
    EXPECT_TRUE(offlineQueueTexts(store).isEmpty());
}

TEST_F(SyncServiceTest, AQueuedReschedulingIsReplayedWithItsDate) {
    Json rescheduled = statusChange(u"a"_s, u"ship-a"_s, "rescheduled");
    // The date keeps its +02:00 offset on the way out. This differs from callLoggedAt in a
    // delivery record, which is converted to UTC.
    rescheduled["payload"]["rescheduledDate"] = "2026-03-05T09:00:00.000+02:00";
    enqueue(rescheduled);
    backend.on("POST", "/api/v1/shipments/ship-a/status").reply(200, okStatus);
    EXPECT_EQ(syncAll(), result(1, 0, 0));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_THAT(backend.requests()[0].body,
                JsonIs(R"({"status":"rescheduled","rescheduled_date":"2026-03-05T09:00:00.000+02:00"})"));
}

TEST_F(SyncServiceTest, AFailedActionKeepsItsPlaceWithAReasonAndThePassGoesOn) {
    struct Case {
        const char* name;
        FakeReply reply;
        QString reason;
    };
    const Case cases[] = {
        {"rejected", FakeReply(422, R"({"message":"Illegal shipment status transition"})"), rejected},
        {"server error", FakeReply(500, R"({"message":"boom"})"), rejected},
        {"connection lost", FakeReply::dropped(), unreachable},
    };
    // The backend is shared by the cases and keeps its replies and requests, so the index gives
    // each case ids and paths of its own.
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString a = u"a%1"_s.arg(index), b = u"b%1"_s.arg(index),
                      c3 = u"c%1"_s.arg(index);
        ++index;
        // The id also serves as shipment id, so the three actions concern different shipments and
        // the failure of the middle one holds up neither of the others.
        for (const QString& id : {a, b, c3}) enqueue(statusChange(id, id));
        backend.on("POST", "/api/v1/shipments/" + a + "/status").reply(200, okStatus);
        backend.on("POST", "/api/v1/shipments/" + b + "/status").reply(c.reply);
        backend.on("POST", "/api/v1/shipments/" + c3 + "/status").reply(200, okStatus);

        // The first and third are sent and the second fails. It alone is left, so it is counted
        // once as failed and once as remaining.
        EXPECT_EQ(syncAll(), result(2, 1, 1));
        EXPECT_EQ(backend.requestsTo("POST", "/api/v1/shipments/" + c3 + "/status").size(), 1);
        const auto left = pending();
        ASSERT_EQ(left.size(), 1);
        EXPECT_EQ(left[0].id, b);
        EXPECT_EQ(left[0].attemptCount, 1);
        EXPECT_EQ(left[0].lastAttemptAt, now);
        EXPECT_EQ(left[0].lastError, c.reason);
        // The failed entry would be replayed in the next case and spoil its counts.
        waitForTask(queue().removeActionById(b));
    }
}

TEST_F(SyncServiceTest, EveryReplayOfADeliveryRecordSendsTheSameIdempotencyKey) {
    // Queued without a key, as older versions did: the key it is given on first read is kept.
    const QString id = enqueue(Json::parse(
        R"({"type":"record_courier_delivery","payload":{"shipmentId":"s1","status":"delivered","collectedAmount":"20"}})"));
    // Chained replies are used up in order: the first try gets the 503, the second the 200.
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(503, R"({"message":"busy"})").reply(200, R"({"data":{}})");

    EXPECT_EQ(syncAll(), result(0, 1, 1));
    // Taken from the queue after the failed pass, so it is the saved key and not one that existed
    // only while sending.
    const std::string key = pending().front().payload.value("idempotencyKey", std::string());
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(waitForTask(SyncService(queue()).syncAction(id)), result(1, 0, 0));

    const auto sent = backend.requestsTo("POST", "/api/v1/shipments/s1/delivery");
    ASSERT_EQ(sent.size(), 2);
    // Both requests must carry the stored key, which lets a server recognise the second as a
    // repeat of the first.
    for (const auto& request : sent) EXPECT_EQ(request.headers.value("Idempotency-Key").toStdString(), key);
}

TEST_F(SyncServiceTest, ADeliveryRecordIsReadTolerantlyFromItsPayload) {
    struct Case {
        const char* payload;
        const char* body;
    };
    // Numbers are read from text where possible: "12,5" and its form in Arabic digits both give
    // 12.5, and a count of 2.7 is cut to 2. An unreadable amount becomes 0.0, while other
    // unreadable fields are left out, as is a latitude given as text. A time of 05:06:07+02:00 is
    // sent as 03:06:07.000Z.
    const Case cases[] = {
        {R"({"collectedAmount":"12,5"})", R"({"status":"delivered","collected_amount":12.5,"collection_method":"cash"})"},
        {R"({"collectedAmount":"١٢,٥","collectionMethod":"card","status":"partial_delivered"})",
         R"({"status":"partial_delivered","collected_amount":12.5,"collection_method":"card"})"},
        {R"({"collectedAmount":"lots","deliveredItemCount":"3","deliveryLat":"30.1","collectionMethod":null})",
         R"({"status":"delivered","collected_amount":0.0,"collection_method":"cash","delivered_item_count":3})"},
        {R"({"collectedAmount":true,"deliveredItemCount":2.7,"callLoggedAt":"2026-03-04T05:06:07+02:00"})",
         R"({"status":"delivered","collected_amount":0.0,"collection_method":"cash","delivered_item_count":2,
             "call_logged_at":"2026-03-04T03:06:07.000Z"})"},
        {R"({"deliveredItemCount":"x","callLoggedAt":"soon","photoBase64":"","signatureBase64":7})",
         R"({"status":"delivered","collected_amount":0.0,"collection_method":"cash"})"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        const QString shipmentId = u"s%1"_s.arg(index++);
        Json payload = Json{{"shipmentId", shipmentId.toStdString()}, {"idempotencyKey", "k"}, {"status", "delivered"}};
        // Lays the case's fields over the defaults and replaces those of the same name. The second
        // case thereby turns "delivered" into "partial_delivered".
        payload.update(Json::parse(c.payload));
        enqueue(Json{{"type", "record_courier_delivery"}, {"payload", payload}});
        const QString path = "/api/v1/shipments/" + shipmentId + "/delivery";
        backend.on("POST", path).reply(200, R"({"data":{}})");

        EXPECT_EQ(syncAll(), result(1, 0, 0));
        const auto sent = backend.requestsTo("POST", path);
        ASSERT_EQ(sent.size(), 1);
        EXPECT_THAT(sent[0].body, JsonIs(c.body));
    }
}

TEST_F(SyncServiceTest, AnActionThatCannotBeSentFailsOnEveryPassAndStaysQueued) {
    struct Case {
        const char* action;
        QString reason;
    };
    // Each of these fails on the device, before a request is made. Status names are matched
    // exactly, so "Delivered" is as unknown as "shipped". An unknown type is named in its reason,
    // and a shipment id that is a number ends in the general rejection text.
    const Case cases[] = {
        {R"({"type":"partial_delivery","payload":{"shipmentId":"s"}})",
         u"عملية تسليم جزئي من نسخة قديمة من التطبيق. محتاجة مراجعة من الدعم."_s},
        {R"({"type":"corrupted","payload":{"raw":"{"}})", u"العملية المحفوظة بايظة. محتاجة مراجعة من الدعم."_s},
        {R"({"type":"mystery"})", u"نوع عملية مش معروف: mystery"_s},
        {R"({"type":"update_status","payload":{"shipmentId":"s","note":null}})", unreadableStatus},
        {R"({"type":"update_status","payload":{"shipmentId":"s","status":"shipped"}})", unreadableStatus},
        {R"({"type":"update_status","payload":{"shipmentId":"s","status":"Delivered"}})", unreadableStatus},
        {R"({"type":"record_courier_delivery","payload":{"shipmentId":"s","idempotencyKey":"k","status":null}})", unreadableStatus},
        {R"({"type":"update_status","payload":{"shipmentId":42,"status":"delivered"}})", rejected},
        {R"({"type":"update_status","payload":{"shipmentId":"s","status":"rescheduled","rescheduledDate":"soon"}})",
         u"ميعاد التأجيل في العملية المحفوظة بايظ. محتاجة مراجعة من الدعم."_s},
        {R"({"type":"record_courier_delivery","payload":{"shipmentId":"s","idempotencyKey":"k","status":"delivered","photoBase64":"%%%"}})",
         u"صورة الإثبات أو التوقيع في العملية المحفوظة بايظة. محتاجة مراجعة من الدعم."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const QString id = enqueue(Json::parse(c.action));
        // Two passes show that the entry is neither dropped nor set aside after a failure: the
        // attempt count goes to 1 and then to 2, with the same reason.
        for (int pass = 1; pass <= 2; ++pass) {
            EXPECT_EQ(syncAll(), result(0, 1, 1));
            const auto left = pending();
            ASSERT_EQ(left.size(), 1);
            EXPECT_EQ(left[0].attemptCount, pass);
            EXPECT_EQ(left[0].lastError, c.reason);
        }
        waitForTask(queue().removeActionById(id));
    }
    // Checked once after all cases. It also covers the broken photo, which must be found before
    // its upload begins.
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(SyncServiceTest, OnlyTheSignedInOwnersActionsAreSent) {
    // Entries get the user signed in at the time of queueing as their owner, so the session is
    // switched before each of the two calls.
    signIn("courier-2");
    enqueue(statusChange(u"theirs"_s, u"s2"_s));
    signIn("courier-1");
    enqueue(statusChange(u"mine"_s, u"s1"_s));
    // Answers any POST with success, so an action sent for the wrong user would show up as synced
    // in the counts.
    backend.onPrefix("POST", "/").reply(200, okStatus);

    // The queue of a session the user has since left sends nothing and marks nothing.
    const SyncService stale(queue());
    signIn("courier-2");
    // The service was made for courier-1 and still counts that courier's one action as remaining,
    // although courier-2 is now signed in.
    EXPECT_EQ(waitForTask(stale.syncPendingActions()), result(0, 0, 1));
    EXPECT_TRUE(backend.requests().isEmpty());

    // Nobody signed in: a queue without owner sends nothing, although it sees every action.
    BackendSession::instance().clear();
    EXPECT_EQ(waitForTask(queue().getPendingActionCount()), 2);
    // Remaining is 0 although the count just before was 2: without an owner the pass regards none
    // of the entries as its own.
    EXPECT_EQ(syncAll(), result(0, 0, 0));
    EXPECT_TRUE(backend.requests().isEmpty());

    signIn("courier-1");
    EXPECT_EQ(syncAll(), result(1, 0, 0));
    EXPECT_EQ(pathsOf(backend.requests()), QStringList{"/api/v1/shipments/s1/status"});
    // Signing out makes the queue show the entries of all owners. Under courier-1 the entry left
    // behind would not be listed.
    BackendSession::instance().clear();
    const auto left = pending();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].id, u"theirs"_s);
    EXPECT_EQ(left[0].attemptCount, 0);
}

TEST_F(SyncServiceTest, PassesRunOneAfterAnotherAndActionsQueuedMeanwhileWait) {
    enqueue(statusChange(u"a"_s, u"s1"_s));
    ReplyGate gate;
    // The reply is held until the gate opens, which keeps the first pass in the middle of its work
    // while the queue is changed.
    backend.on("POST", "/api/v1/shipments/s1/status").reply(FakeReply(200, okStatus).heldBy(gate));
    backend.on("POST", "/api/v1/shipments/s2/status").reply(200, okStatus);

    auto first = SyncService(queue()).syncPendingActions();
    // Started while the first pass is under way. It must wait for its turn, otherwise both would
    // send action "a".
    auto second = SyncService(queue()).syncPendingActions();
    ASSERT_TRUE(backend.waitForRequest(1));
    enqueue(statusChange(u"b"_s, u"s2"_s));  // the queue stays open during a pass
    EXPECT_FALSE(second.isReady());
    EXPECT_EQ(backend.requests().size(), 1);

    gate.release();
    // The remaining 1 is "b". It was queued after this pass had begun, so the pass counts it but
    // does not send it.
    EXPECT_EQ(waitForTask(std::move(first)), result(1, 0, 1));
    // Sends "b" and finds "a" gone, which shows that the second pass reads the queue only once the
    // first has ended.
    EXPECT_EQ(waitForTask(std::move(second)), result(1, 0, 0));
    EXPECT_EQ(pathsOf(backend.requests()), (QStringList{"/api/v1/shipments/s1/status", "/api/v1/shipments/s2/status"}));
}

TEST_F(SyncServiceTest, AQueueThatCannotBeSavedEndsThePassBeforeAnythingIsSent) {
    // The key a stored record is given on first read must be saved before it travels.
    ASSERT_TRUE(store.setStringList(u"pending_actions"_s,
                                    {uR"({"id":"d","type":"record_courier_delivery","payload":{"shipmentId":"s","status":"delivered"},"timestamp":"2026-01-01T00:00:00.000","ownerUserId":"courier-1","attemptCount":0})"_s}));
    // A second store on the same file with a waiting time of zero, so a locked file makes the
    // write fail at once instead of delaying the test.
    PreferenceStore impatient(store.filePath(), 0ms);
    PreferenceWriteLock otherInstanceWriting(store.filePath());
    ASSERT_TRUE(otherInstanceWriting.isHeld());
    const SyncService sync(OfflineService(impatient, [this] { return now; }));
    // The error leaves the pass as an exception and is not counted as a failed action. With an
    // unsaved key, a later replay could travel under a different one.
    EXPECT_THROW(waitForTask(sync.syncPendingActions()), PreferenceWriteError);
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(SyncServiceTest, AFailedProofUploadKeepsTheRecordQueuedAndUnsent) {
    enqueue(Json::parse(R"({"id":"d","type":"record_courier_delivery","payload":{"shipmentId":"s1",
        "idempotencyKey":"key-d","status":"delivered","photoBase64":"cGhvdG8="}})"));
    // The first upload fails and the second succeeds, so the record needs two passes.
    backend.on("POST", "/api/v1/storage/shipment_images/upload")
        .reply(500, R"({"message":"disk full"})")
        .reply(200, R"({"data":{"path":"shipment_images/d.jpg"}})");
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, R"({"data":{}})");

    EXPECT_EQ(syncAll(), result(0, 1, 1));
    // Without the photo's path the delivery would be recorded lacking its proof, so it must not be
    // sent after a failed upload.
    EXPECT_TRUE(backend.requestsTo("POST", "/api/v1/shipments/s1/delivery").isEmpty());
    EXPECT_EQ(pending().front().lastError, rejected);

    EXPECT_EQ(syncAll(), result(1, 0, 0));
    const auto uploads = backend.requestsTo("POST", "/api/v1/storage/shipment_images/upload");
    ASSERT_EQ(uploads.size(), 2);
    // Both tries use the same file name because it comes from the stored key and not from the
    // attempt.
    for (const auto& upload : uploads) EXPECT_EQ(upload.parts.value(0).fileName, u"key-d-photo.jpg"_s);
    const auto sent = backend.requestsTo("POST", "/api/v1/shipments/s1/delivery");
    ASSERT_EQ(sent.size(), 1);
    // The record has no amount and no method, so 0.0 and "cash" are filled in.
    EXPECT_THAT(sent[0].body, JsonIs(R"({"status":"delivered","collected_amount":0.0,"collection_method":"cash",
                                          "photo_path":"shipment_images/d.jpg"})"));
}

TEST_F(SyncServiceTest, AChangeOfUserDuringAReplayLeavesTheActionQueuedForItsOwner) {
    struct Case {
        const char* name;
        QString heldPath;
        const char* nextUser;  // null: signed out
    };
    const QString upload = u"/api/v1/storage/shipment_images/upload"_s;
    const QString delivery = u"/api/v1/shipments/s1/delivery"_s;
    const Case cases[] = {
        {"another courier signs in during the proof upload", upload, "courier-2"},
        {"the courier signs out during the proof upload", upload, nullptr},
        {"another courier signs in while the delivery is out", delivery, "courier-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(clearOfflineQueue(store));
        // A new server for each case starts with no recorded requests, so the checks below see
        // only what this case sent. The client has to be replaced as well, since the fixture's one
        // points to another address.
        FakeBackend server;
        LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(server.baseUrl(), tokens, 30s), tokens);
        signIn("courier-1");
        waitForTask(tokens->writeToken(u"token-1"_s));
        enqueue(Json::parse(R"({"id":"d","type":"record_courier_delivery","payload":{"shipmentId":"s1",
            "idempotencyKey":"key-d","status":"delivered","photoBase64":"cGhvdG8="}})"));
        // A second action behind the record. It shows whether the pass stops at the change of user
        // or goes on with the rest of the queue.
        enqueue(statusChange(u"later"_s, u"s2"_s));
        ReplyGate gate;
        // Scripts a success for the path and holds it at the gate only if it is the one this case
        // wants to interrupt.
        const auto answer = [&](const QString& path, const char* body) {
            FakeReply reply(200, body);
            if (path == c.heldPath) reply.heldBy(gate);
            server.on("POST", path).reply(reply);
        };
        answer(upload, R"({"data":{"path":"shipment_images/d.jpg"}})");
        answer(delivery, R"({"data":{}})");
        server.on("POST", "/api/v1/shipments/s2/status").reply(200, okStatus);

        auto pass = SyncService(queue()).syncPendingActions();
        // The upload is the first request and the delivery the second, so this returns when the
        // held request has arrived but has not been answered.
        ASSERT_TRUE(server.waitForRequest(c.heldPath == upload ? 1 : 2));
        if (c.nextUser) {
            // Token and session change together while the request is still open. If the pass read
            // the token again for its next request, it would send token-2.
            waitForTask(tokens->writeToken(u"token-2"_s));
            signIn(c.nextUser);
        } else {
            waitForTask(tokens->clearToken());
            BackendSession::instance().clear();
        }
        gate.release();
        // Neither synced nor failed: after the change of user the pass leaves both entries as they
        // were. This holds even when the delivery was already out and is then answered with
        // success.
        EXPECT_EQ(waitForTask(std::move(pass)), result(0, 0, 2));
        EXPECT_EQ(server.requestsTo("POST", delivery).size(), c.heldPath == delivery ? 1 : 0);
        EXPECT_TRUE(server.requestsTo("POST", u"/api/v1/shipments/s2/status"_s).isEmpty());
        for (const RecordedRequest& sent : server.requests())
            EXPECT_EQ(sent.headers.value("Authorization"), "Bearer token-1") << sent.path.toStdString();

        // Still the owner's, untouched, and sent with the owner's token and key once the owner is back.
        signIn("courier-1");
        waitForTask(tokens->writeToken(u"token-1"_s));
        const auto left = pending();
        ASSERT_EQ(left.size(), 2);
        for (const PendingOfflineAction& action : left) EXPECT_EQ(action.attemptCount, 0);
        // In the third case the delivery now goes out a second time. The same idempotency key on
        // both requests is what marks them as one record.
        EXPECT_EQ(syncAll(), result(2, 0, 0));
        for (const RecordedRequest& sent : server.requests())
            EXPECT_EQ(sent.headers.value("Authorization"), "Bearer token-1") << sent.path.toStdString();
        for (const RecordedRequest& sent : server.requestsTo("POST", delivery))
            EXPECT_EQ(sent.headers.value("Idempotency-Key"), "key-d");
        // The process-wide client must not keep pointing to the server of this case, which is
        // destroyed at the end of the loop body.
        LaravelScope::overrideForTests(client, tokens);
    }
}

TEST_F(SyncServiceTest, AShipmentsLaterActionsWaitBehindOneThatStaysQueued) {
    struct Case {
        const char* name;
        FakeReply firstAnswer;
    };
    const Case cases[] = {
        {"busy", FakeReply(503, R"({"message":"busy"})")},
        {"refused", FakeReply(422, R"({"message":"not now"})")},
        {"connection lost", FakeReply::dropped()},
    };
    const QString statusX = u"/api/v1/shipments/sx/status"_s, deliveryX = u"/api/v1/shipments/sx/delivery"_s,
                  statusY = u"/api/v1/shipments/sy/status"_s;
    // The first answer differs from case to case but the expected counts do not: for the order of
    // a shipment's actions it makes no difference why the earlier one stayed queued.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(clearOfflineQueue(store));
        FakeBackend server;
        LaravelScope::overrideForTests(std::make_shared<LaravelTarvoBackend>(server.baseUrl(), tokens, 30s), tokens);
        // An entry of an older version for the same shipment is never sent, so nothing waits behind it.
        enqueue(Json::parse(R"({"id":"old","type":"partial_delivery","payload":{"shipmentId":"sx"}})"));
        Json rescheduled = statusChange(u"x1"_s, u"sx"_s, "rescheduled");
        rescheduled["payload"]["rescheduledDate"] = "2026-03-05T09:00:00.000+02:00";
        enqueue(rescheduled);
        enqueue(statusChange(u"y"_s, u"sy"_s));
        // Belongs to the same shipment as x1 and comes after it, with the action of another
        // shipment in between.
        const QString x2 = enqueue(Json::parse(R"({"id":"x2","type":"record_courier_delivery","payload":{
            "shipmentId":"sx","idempotencyKey":"key-x2","status":"delivered"}})"));
        // Only the first status change of sx gets the failing answer. The replay of the same
        // action then succeeds.
        server.on("POST", statusX).reply(c.firstAnswer).reply(200, okStatus);
        server.on("POST", deliveryX).reply(200, R"({"data":{}})");
        server.on("POST", statusY).reply(200, okStatus);

        // Four actions are queued. "y" is sent, "old" and "x1" fail, and "x2" is held back without
        // being counted as failed. The three that are left are "old", "x1" and "x2".
        EXPECT_EQ(syncAll(), result(1, 2, 3));
        EXPECT_TRUE(server.requestsTo("POST", deliveryX).isEmpty())
            << "the delivery must not overtake the rescheduling";
        EXPECT_EQ(server.requestsTo("POST", statusY).size(), 1) << "another shipment does not wait";

        // Sending the delivery alone sends what must go before it first.
        EXPECT_EQ(waitForTask(SyncService(queue()).syncAction(x2)), result(2, 1, 1));
        const QStringList sent = pathsOf(server.requests());
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last(), deliveryX);
        // The rescheduling has to be the request directly before the delivery. The last index is
        // used because the path also occurs earlier, from the failed try.
        EXPECT_EQ(sent.lastIndexOf(statusX), sent.size() - 2);
        EXPECT_EQ(pending().value(0).id, u"old"_s);
        LaravelScope::overrideForTests(client, tokens);
    }
}
