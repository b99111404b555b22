/*
 * Drives the shipment controller against a fake backend and fake connectivity and checks which
 * changes are sent, which are queued for later and what they refresh. A status change or delivery
 * record that finds no connection goes into the offline queue and counts as a success, while a
 * refusal by the server is an error and is not queued. Besides the returned outcome, the tests
 * watch the controller's one shared state, the counter behind today's figures and how often a
 * timeline is fetched. The last test joins the queue with online work and checks that changes to
 * one shipment keep their order.
 */
#include "core/network/laravel/laravel_auth_events.h"
#include "core/providers/refresh_counters.h"
#include "core/services/offline_service.h"
#include "core/services/preference_store.h"
#include "core/services/sync_service.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/shipment/data/models/bulk_status_summary.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/intake/shipment_create_form.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/provider_container.h"
#include "support/fake_connectivity.h"
#include "support/json_assertions.h"
#include "support/offline_queue_entries.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <QtCore/QUuid>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

const QByteArray changed = R"({"data":{"changed":true}})";

Shipment shipment(const QString& id) { return Shipment::fromJson(shipmentRow(id, R"({"status":"processing"})")); }

// The controller over a fake backend and fake plug-ins, an empty offline queue and user "u1" signed in.
class ShipmentControllerTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>();

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // The queue is kept in the preferences, so entries left there would count in the next
        // test; it is emptied before and after each one.
        clearOfflineQueue(preferences());
        // Timeline reads are answered with an empty list for any shipment. They are recorded as
        // requests as well, so tests that count all requests do not read timelines.
        backend.onPattern("GET", u"/api/v1/shipments/[^/]+/timeline"_s).reply(200, R"({"data":[]})");
    }
    void TearDown() override {
        // The container goes before the queue is emptied, so none of its providers is left to work
        // with the queue.
        container_.reset();
        clearOfflineQueue(preferences());
        ShipmentBackendTest::TearDown();
    }

    ProviderContainer& container() { return *container_; }
    ShipmentController& controller() { return container().read(shipmentControllerProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return container().read(shipmentControllerProvider); }
    // Goes up by one for a change that touches today's figures and stays put for one that is only
    // queued, so tests compare it with an exact number.
    int today() { return container().read(todayRefreshProvider); }
    void offline() { platform.connectivity().setKinds({ConnectionKind::none}); }

    // Asks a new service object, so the result is what was stored and not what the controller
    // remembers.
    QList<PendingOfflineAction> queued() { return waitForTask(OfflineService().getPendingActions()); }
    int pendingCount() { return waitForTask(container().read(pendingCourierActionsProvider.future())); }

    // Reads the shipment's timeline once, so that a later read shows whether it was invalidated.
    int timelineReads(const QString& id) {
        // A timeline already held is returned without a request, so the count tells whether it was
        // invalidated: 1 and then 1 again means it was kept, 1 and then 2 that it was fetched
        // anew.
        waitForTask(container().read(shipmentTimelineProvider(id).future()));
        return backend.requestsTo("GET", u"/api/v1/shipments/%1/timeline"_s.arg(id)).size();
    }
};

// The values are chosen to show what the queue does with them: notes with spaces at both ends, a
// photo of four bytes, and a call time two hours ahead of UTC.
CourierDeliveryRecord delivered(double amount) {
    CourierDeliveryRecord record;
    record.status = S::delivered;
    record.collectedAmount = amount;
    record.notes = u" at the door "_s;
    record.photoBytes = QByteArray("jpeg");
    record.callLoggedAt = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200);
    return record;
}

}  // namespace

TEST_F(ShipmentControllerTest, AStatusChangeWithoutConnectionIsQueuedUnsent) {
    offline();
    // Reading the count before the change makes the provider hold 0, so the 1 at the end proves
    // that queueing refreshed it.
    ASSERT_EQ(pendingCount(), 0);
    const ActionOutcome<> outcome = waitForTask(controller().updateStatus(
        u"s1"_s, S::rescheduled, u" call first"_s, QDateTime(QDate(2024, 6, 2), QTime(8, 30), Qt::UTC)));

    // Queued counts as done for the caller: the outcome is a success and the state has no error.
    EXPECT_TRUE(outcome);
    EXPECT_TRUE(state().hasValue());
    EXPECT_FALSE(state().hasError());
    EXPECT_TRUE(backend.requests().isEmpty());
    // Nothing has changed on the backend yet, so today's figures have no reason to be read again.
    EXPECT_EQ(today(), 0);
    const QList<PendingOfflineAction> actions = queued();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().type, u"update_status"_s);
    // The leading space of the note is kept, and the date is written in UTC with milliseconds.
    EXPECT_THAT(actions.first().payload, JsonIs(R"({"shipmentId":"s1","status":"rescheduled","note":" call first",
                                                   "rescheduledDate":"2024-06-02T08:30:00.000Z"})"));
    EXPECT_EQ(pendingCount(), 1);
}

TEST_F(ShipmentControllerTest, AStatusChangeThatLosesItsConnectionIsQueuedAndOtherFailuresAreNot) {
    // Only the lost connection is worth another try later. A 422 and a 500 are answers from the
    // server, so the failure goes back to the caller.
    const struct {
        const char* name;
        FakeReply reply;
        bool queued;
    } cases[] = {
        {"connection dropped", FakeReply::dropped(), true},
        {"refused by the server", FakeReply(422, R"({"message":"illegal transition"})"), false},
        {"server error", FakeReply(500, "{}"), false},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearOfflineQueue(preferences());
        // A new id for each case gives it a route of its own, without replies from the case
        // before.
        const QString id = u"s%1"_s.arg(++index);
        backend.on("POST", u"/api/v1/shipments/%1/status"_s.arg(id)).reply(c.reply);
        const ActionOutcome<> outcome = waitForTask(controller().updateStatus(id, S::lost));
        EXPECT_EQ(static_cast<bool>(outcome), c.queued);
        EXPECT_EQ(state().hasError(), !c.queued);
        EXPECT_EQ(queued().size(), c.queued ? 1 : 0);
    }
    // None of the three cases changed anything on the backend, not even the queued one.
    EXPECT_EQ(today(), 0);

    backend.on("POST", "/api/v1/shipments/ok/status").reply(200, changed);
    EXPECT_TRUE(waitForTask(controller().updateStatus(u"ok"_s, S::lost)));
    // The last case of the loop left an error in the state; the next success clears it.
    EXPECT_FALSE(state().hasError());
    EXPECT_EQ(today(), 1);
}

TEST_F(ShipmentControllerTest, ADeliveryRecordThatTimesOutIsQueuedUnderTheKeyItWasSentWith) {
    const int timelineBefore = timelineReads(u"s1"_s);
    // A client that gives up soon on an answer that never comes, with room for the photo's upload, which is
    // answered, on a loaded machine under the sanitizers.
    auto impatient = std::make_shared<LaravelTarvoBackend>(backend.baseUrl(), store, std::chrono::milliseconds(1000));
    // Put in place only after the timeline was read, so the short time limit applies to the
    // recording alone.
    LaravelScope::overrideForTests(impatient, store);
    ReplyGate never;
    backend.on("POST", "/api/v1/storage/shipment_images/upload").reply(200, R"({"data":{"path":"img/p.jpg"}})");
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(FakeReply(200, "{}").heldBy(never));

    const ActionOutcome<> outcome = waitForTask(controller().recordCourierDelivery(shipment(u"s1"_s), delivered(0)));
    // Let go only once the outcome is known; an earlier release would let the answer arrive and
    // the record would not time out.
    never.release();

    EXPECT_TRUE(outcome);
    EXPECT_FALSE(state().hasError());
    const QList<RecordedRequest> sent = backend.requestsTo("POST", u"/api/v1/shipments/s1/delivery"_s);
    // The number of attempts is left open; the key is taken from the first.
    ASSERT_FALSE(sent.isEmpty());
    const QString key = QString::fromLatin1(sent.first().headers.value("Idempotency-Key"));
    // The key is a random UUID, so it does not depend on the contents of the record.
    EXPECT_EQ(QUuid::fromString(key).version(), QUuid::Random);
    const QList<RecordedRequest> uploads = backend.requestsTo("POST", u"/api/v1/storage/shipment_images/upload"_s);
    ASSERT_EQ(uploads.size(), 1);
    // The photo's file name carries the same key, which ties the upload to its delivery record.
    EXPECT_EQ(uploads.first().part(u"file"_s)->fileName, key + u"-photo.jpg"_s);

    const QList<PendingOfflineAction> actions = queued();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first().type, u"record_courier_delivery"_s);
    // The queued payload keeps the key already sent, so a repeat can be recognised as the same
    // record. It holds the photo itself, the bytes "jpeg" as base64, and not the path the upload
    // returned. The call time 12:00 at 7200 seconds ahead becomes 10:00 UTC, an amount of 0 stays
    // a number, and fields without a value are written as null rather than left out.
    const Json expected{{"shipmentId", "s1"},        {"trackingNumber", "AWB-s1"},  {"idempotencyKey", key},
                        {"status", "delivered"},     {"collectedAmount", 0.0},      {"collectionMethod", "cash"},
                        {"transferReference", nullptr}, {"recipientName", nullptr}, {"failureReason", nullptr},
                        {"notes", " at the door "},  {"photoBase64", "anBlZw=="},   {"signatureBase64", nullptr},
                        {"deliveredItemCount", nullptr}, {"deliveryLat", nullptr},  {"deliveryLng", nullptr},
                        {"deliveryAccuracyM", nullptr}, {"callLoggedAt", "2024-05-01T10:00:00.000Z"},
                        {"callChannel", nullptr}};
    EXPECT_THAT(actions.first().payload, JsonIs(expected.dump()));
    EXPECT_EQ(today(), 0);
    // The usual client returns before the timeline is read, so that the short time limit cannot
    // disturb this check.
    LaravelScope::overrideForTests(client, store);
    // The same count as before: a record that was only queued leaves the timeline as it is.
    EXPECT_EQ(timelineReads(u"s1"_s), timelineBefore);
}

TEST_F(ShipmentControllerTest, ADeliveryRecordWithoutConnectionSendsNothingAndARecordedOneRefreshes) {
    offline();
    EXPECT_TRUE(waitForTask(controller().recordCourierDelivery(shipment(u"s1"_s), delivered(50))));
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipments/s1/delivery"_s).isEmpty());
    // This entry stays in the queue for the rest of the test and supplies the key compared at the
    // end.
    ASSERT_EQ(queued().size(), 1);

    platform.connectivity().setKinds({ConnectionKind::wifi});
    backend.on("POST", "/api/v1/storage/shipment_images/upload").reply(200, R"({"data":{"path":"img/p.jpg"}})");
    backend.on("POST", "/api/v1/shipments/s2/delivery").reply(200, "{}");
    const int timelineBefore = timelineReads(u"s2"_s);
    EXPECT_TRUE(waitForTask(controller().recordCourierDelivery(shipment(u"s2"_s), delivered(50))));
    // Still the one entry of s1: the record for s2 was sent directly, and recording it did not
    // send or drop the other shipment's entry.
    EXPECT_EQ(queued().size(), 1);
    EXPECT_EQ(today(), 1);
    EXPECT_EQ(timelineReads(u"s2"_s), timelineBefore + 1);
    // Each record has a key of its own.
    const QString first = queued().first().payload["idempotencyKey"].get<QString>();
    EXPECT_NE(backend.requestsTo("POST", u"/api/v1/shipments/s2/delivery"_s).first().headers.value("Idempotency-Key"),
              first.toLatin1());
}

TEST_F(ShipmentControllerTest, AnAdministrativeEditChangesTheStatusAfterwardsOnlyWhenItDiffers) {
    // One prefix answers both the edit and the status request, so the tests below tell them apart
    // by their paths.
    backend.onPrefix("POST", "/api/v1/shipments/s1/").reply(200, changed);
    ShipmentAdminEdit edit;
    edit.adminNote = u"fixed address"_s;
    // The edit names the courier the shipment already has, so it brings no change of courier into
    // the request counts.
    edit.courierId = u"c1"_s;
    const Shipment current = [] {
        Shipment s = shipment(u"s1"_s);
        s.courierId = u"c1"_s;
        return s;
    }();

    // The shipment is already "processing", so asking for that status sends the edit alone.
    EXPECT_TRUE(waitForTask(controller().updateShipmentAdmin(edit, current, S::processing)));
    EXPECT_EQ(backend.requests().size(), 1);
    // No status is given here, which again means a single request: two in all.
    EXPECT_TRUE(waitForTask(controller().updateShipmentAdmin(edit, current)));
    EXPECT_EQ(backend.requests().size(), 2);

    // A different status costs a second request, from two to four. The edit must come first, at
    // index 2, and the status after it, at index 3.
    EXPECT_TRUE(waitForTask(controller().updateShipmentAdmin(edit, current, S::inWarehouse)));
    ASSERT_EQ(backend.requests().size(), 4);
    EXPECT_EQ(backend.requests()[2].path, u"/api/v1/shipments/s1/admin-update"_s);
    EXPECT_EQ(backend.requests()[3].path, u"/api/v1/shipments/s1/status"_s);
    // The status change takes over the note of the edit.
    EXPECT_THAT(backend.requests()[3].body, JsonIs(R"({"status":"in_warehouse","note":"fixed address"})"));
    // Three calls and four requests give three steps of the counter: an edit with a status change
    // counts once.
    EXPECT_EQ(today(), 3);
}

TEST_F(ShipmentControllerTest, WritesRefreshWhatTheyChange) {
    backend.on("POST", "/api/v1/shipments/bulk-delete").reply(200, R"({"data":{"changed":3}})");
    backend.on("POST", "/api/v1/shipments").reply(200, QByteArray::fromStdString(Json{{"data", shipmentRow(u"new"_s)}}.dump()));
    backend.onPrefix("POST", "/api/v1/shipments/s1/").reply(200, "{}");
    const QStringList ids{u"s1"_s, u"s2"_s, u"s3"_s};
    QList<int> before;
    // Fetches the three timelines first, because only one that is already held can show that it
    // was invalidated.
    for (const QString& id : ids) before << timelineReads(id);

    const ActionOutcome<qint64> deleted =
        waitForTask(controller().softDeleteShipments({shipment(u"s1"_s), shipment(u"s2"_s), shipment(u"s3"_s)}, u""_s));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted.value(), 3);
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/shipments/bulk-delete"_s).size(), 1);
    // One request deleted all three, but each shipment's timeline has to be invalidated
    // separately.
    for (qsizetype index = 0; index < ids.size(); ++index) EXPECT_EQ(timelineReads(ids[index]), before[index] + 1);
    // Deleting refreshes timelines but leaves today's counter alone.
    EXPECT_EQ(today(), 0);

    EXPECT_TRUE(waitForTask(controller().updateShippingCost(u"s1"_s, S::processing, std::nullopt, 40)));
    // Still the count from after the deletion: a new shipping cost does not make the timeline be
    // fetched again.
    EXPECT_EQ(timelineReads(u"s1"_s), before[0] + 1);
    EXPECT_EQ(today(), 0);

    EXPECT_TRUE(waitForTask(controller().reopenShipmentWithFinancialReversal(u"s1"_s, std::nullopt, u"r"_s, S::inWarehouse)));
    // Reopening touches both: the timeline is fetched once more and the counter takes its first
    // step.
    EXPECT_EQ(timelineReads(u"s1"_s), before[0] + 2);
    EXPECT_EQ(today(), 1);

    EXPECT_TRUE(waitForTask(controller().createShipment({})));
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/shipments"_s).size(), 1);
    // Creating a shipment leaves the counter at the 1 from the reopening.
    EXPECT_EQ(today(), 1);
}

TEST_F(ShipmentControllerTest, ABulkChangeSucceedsWithItsSummaryWhenSomeShipmentsFail) {
    backend.on("POST", "/api/v1/shipments/a/status").reply(200, changed);
    backend.on("POST", "/api/v1/shipments/b/status").reply(422, R"({"message":"illegal transition"})");
    // Each shipment has its own status request, so one can fail alone. The failure is told in the
    // summary and makes neither the outcome nor the state an error.
    const ActionOutcome<BulkStatusSummary> outcome =
        waitForTask(controller().updateStatusBulk({u"a"_s, u"b"_s}, S::lost));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome.value().changed, 1);
    EXPECT_EQ(outcome.value().failedCount(), 1);
    EXPECT_FALSE(state().hasError());
    // One step for the whole bulk change, made although one of its shipments failed.
    EXPECT_EQ(today(), 1);
}

TEST_F(ShipmentControllerTest, EachThrowingOperationReportsItsOwnOutcomeWhateverTheOthersDo) {
    // The gates hold back the answers until the test lets them go, which fixes the order in which
    // overlapping operations end.
    ReplyGate slowDelete;
    ReplyGate slowReopen;
    // The count stands at the top level here, not inside "data" as in the answer of the other
    // deletion test, and is read all the same.
    backend.on("POST", "/api/v1/shipments/bulk-delete").reply(FakeReply(200, R"({"changed":2})").heldBy(slowDelete));
    backend.on("POST", "/api/v1/shipments/s1/override").reply(FakeReply(500, "{}").heldBy(slowReopen));
    backend.on("POST", "/api/v1/shipments/s2/override").reply(403, R"({"message":"no"})");
    backend.on("POST", "/api/v1/shipments/a/assign-courier").reply(200, "{}");

    // A deletion that succeeds while a reopening fails before it ends.
    auto deletion = controller().softDeleteShipments({shipment(u"s1"_s), shipment(u"s2"_s)}, u"dup"_s);
    const ActionOutcome<> quickFailure =
        waitForTask(controller().reopenShipmentWithFinancialReversal(u"s2"_s, std::nullopt, u"r"_s, S::inWarehouse));
    EXPECT_FALSE(quickFailure);
    // The state is shared by all operations and shows the failure now, although the deletion is
    // still open.
    EXPECT_TRUE(state().hasError());
    slowDelete.release();
    // The deletion's own outcome is a success with its count of 2, untouched by the error the
    // reopening put into the state.
    const ActionOutcome<qint64> deleted = waitForTask(std::move(deletion));
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted.value(), 2);

    // A reopening that fails while an assignment succeeds after it started.
    auto reopening = controller().reopenShipmentWithFinancialReversal(u"s1"_s, std::nullopt, u"r"_s, S::inWarehouse);
    const ActionOutcome<CourierBulkOutcome> assigned = waitForTask(controller().assignCourierBulk({u"a"_s}, u"c1"_s));
    ASSERT_TRUE(assigned);
    EXPECT_EQ(assigned.value().succeeded().size(), 1);
    // The assignment has ended and the reopening has not, so the state shows no error for the
    // moment.
    EXPECT_FALSE(state().hasError());
    slowReopen.release();
    // The late failure still reaches its own caller and puts the error back into the state, after
    // the assignment's success had been reported.
    EXPECT_FALSE(waitForTask(std::move(reopening)));
    EXPECT_TRUE(state().hasError());
}

TEST_F(ShipmentControllerTest, CreatingWithoutASignedInUserFailsWithoutARequest) {
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
    // The provider learns of the sign-out with a delay; creating earlier could still find the
    // user.
    ASSERT_TRUE(waitUntil([&] { return !container().read(currentUserProvider).has_value(); }));
    const ActionOutcome<> outcome = waitForTask(controller().createShipment({}));
    ASSERT_FALSE(outcome);
    try {
        // The outcome holds the failure as an exception pointer, so it has to be thrown again to
        // read its message.
        std::rethrow_exception(outcome.error());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "User not logged in");
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(ShipmentControllerTest, AChangeMadeOnlineNeverOvertakesTheShipmentsQueuedOne) {
    // A rescheduling queued offline has met a 503 on its first pass; the courier then records the
    // delivery online. Whatever the backend does next, the rescheduling never reaches it after the delivery.
    struct Case {
        const char* name;
        FakeReply reschedulingAnswer;  // while the delivery is being recorded
        // True when the rescheduling goes through during the recording, so that the delivery can
        // follow at once. Otherwise the delivery has to wait in the queue behind it.
        bool deliveredAtOnce;
    };
    const Case cases[] = {
        {"the backend takes the rescheduling now", FakeReply(200, changed), true},
        {"still busy", FakeReply(503, R"({"message":"busy"})"), false},
        {"the connection is lost", FakeReply::dropped(), false},
    };
    backend.on("POST", "/api/v1/storage/shipment_images/upload").reply(200, R"({"data":{"path":"img/p.jpg"}})");
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearOfflineQueue(preferences());
        const QString id = u"r%1"_s.arg(++index);
        const QString status = u"/api/v1/shipments/%1/status"_s.arg(id), delivery = u"/api/v1/shipments/%1/delivery"_s.arg(id);
        // The replies follow the steps below: the first sync pass meets the 503, the recording
        // meets the answer of the case, and the 200 is there for what is still to be sent
        // afterwards.
        backend.on("POST", status).reply(503, R"({"message":"busy"})").reply(c.reschedulingAnswer).reply(200, changed);
        backend.on("POST", delivery).reply(200, "{}");

        offline();
        ASSERT_TRUE(waitForTask(controller().updateStatus(id, S::rescheduled, std::nullopt,
                                                          QDateTime(QDate(2024, 6, 2), QTime(8, 30), Qt::UTC))));
        platform.connectivity().setKinds({ConnectionKind::wifi});
        // The rescheduling has failed but stays in the queue, so the delivery below finds an older
        // change of the same shipment waiting.
        EXPECT_EQ(waitForTask(SyncService().syncPendingActions()).failed, 1);

        // A success in all three cases, since a delivery that is put in the queue counts as done
        // for the courier too.
        EXPECT_TRUE(waitForTask(controller().recordCourierDelivery(shipment(id), delivered(20))));
        EXPECT_FALSE(state().hasError());
        EXPECT_EQ(backend.requestsTo("POST", delivery).size(), c.deliveredAtOnce ? 1 : 0);
        // Either both changes have gone out and the queue is empty, or both are waiting in it: the
        // rescheduling and the delivery behind it.
        EXPECT_EQ(queued().size(), c.deliveredAtOnce ? 0 : 2);
        EXPECT_EQ(pendingCount(), queued().size());

        // The backend now takes the status change, so one pass is enough to send both entries; in
        // the first case nothing is left to send.
        waitForTask(SyncService().syncPendingActions());
        EXPECT_TRUE(queued().isEmpty());
        QStringList order;
        // Keeps only this shipment's two routes in the order in which the backend saw them; photo
        // uploads and the other cases' requests are left out.
        for (const RecordedRequest& sent : backend.requests())
            if (sent.path == status || sent.path == delivery) order << sent.path;
        EXPECT_EQ(order.count(delivery), 1);
        // A rescheduling sent after the delivery would stand last here. Together with the count of
        // one above, this shows that the delivery went out once and after every try of the
        // rescheduling.
        EXPECT_EQ(order.last(), delivery) << order.join(u", "_s).toStdString();
    }
}
