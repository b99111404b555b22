/*
 * Runs the ShipmentRepository operations that page through results, loop over ids or depend on an
 * earlier answer, and checks the exact requests they send. A test scripts replies per route on a
 * fake backend, runs the coroutine to its end with waitForTask, then compares the recorded paths,
 * queries, headers and bodies with the returned value. Replies on one route are used up in order,
 * and the last one is given again when requests outnumber them. Table-driven tests set up a new
 * backend for each case, so request counts start from zero.
 */
#include "core/utils/state_error.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/shipment/data/models/bulk_status_summary.h"
#include "features/shipment/data/models/courier_delivery_record.h"
#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/shipment_admin_edit.h"
#include "features/shipment/data/models/shipment_page.h"
#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment/shipment_ids.h"
#include "support/json_assertions.h"

#include <QtCore/QUuid>

using namespace tarvo;

namespace {

using S = ShipmentStatus;

// A page of `count` rows named from `first` on, each with the given extra keys.
QByteArray pageOf(int first, int count, const char* extra, bool hasMore) {
    Json rows = Json::array();
    for (int row = first; row < first + count; ++row) rows.push_back(shipmentRow(u"s%1"_s.arg(row), extra));
    Json answer{{"data", rows}};
    // The flag is written only when true. A page built with false has no meta at all, so the tests
    // also show that a missing has_more ends the reading.
    if (hasMore) answer["meta"] = {{"has_more", true}};
    return QByteArray::fromStdString(answer.dump());
}

// Keeps the order of arrival, which lets a single comparison check both which calls were made and
// their sequence.
QStringList pathsOf(const QList<RecordedRequest>& requests) {
    QStringList paths;
    for (const RecordedRequest& request : requests) paths << request.path;
    return paths;
}

// The courier is set after parsing, so nullopt stands for a shipment that has no courier whatever
// the shared row contains.
Shipment shipmentWithCourier(const std::optional<QString>& courierId) {
    Shipment shipment = Shipment::fromJson(shipmentRow(u"s1"_s));
    shipment.courierId = courierId;
    return shipment;
}

// The id is stored exactly as given, blanks included, so any trimming seen in a test was done by
// the repository.
ShipmentAdminEdit editWithCourier(const QString& courierId) {
    ShipmentAdminEdit edit;
    edit.courierId = courierId;
    edit.customerName = u"Mona"_s;
    edit.merchantId = u"m1"_s;
    return edit;
}

using ShipmentRepositorySequences = ShipmentBackendTest;

}  // namespace

TEST_F(ShipmentRepositorySequences, AwaitingIntakeReadsOnPastRowsItDropsUntilTheLastPage) {
    // Page 1 holds 100 rows that sit in hub 3, and all of them are dropped. Page 2 gives s100 to
    // s103, whose explicit null runsheet counts as none, and page 3 gives two more, so 4 + 2 = 6
    // are kept. The fourth reply is there to be left unread: asking for it would raise both the
    // row count and the request count.
    backend.on("GET", "/api/v1/shipments")
        .reply(200, pageOf(0, 100, R"({"current_hub_id":3})", true))
        .reply(200, pageOf(100, 4, R"({"runsheet_id":null})", true))
        .reply(200, pageOf(200, 2, "{}", false))
        .reply(200, pageOf(300, 2, "{}", false));
    const QList<Shipment> kept = waitForTask(ShipmentRepository().fetchAwaitingIntake());
    EXPECT_EQ(kept.size(), 6);
    EXPECT_EQ(kept.first().id, u"s100"_s);
    // A fatal check, because the indexing below needs all three requests to exist.
    ASSERT_EQ(backend.requests().size(), 3);
    // The raw string is compared, so parameter order and the percent-encoded brackets of
    // statuses[0] to statuses[5] are part of what is fixed here.
    EXPECT_EQ(backend.requests()[0].rawQueryString,
              "no_hub=1&no_runsheet=1&statuses%5B0%5D=created&statuses%5B1%5D=pending_pickup&statuses%5B2%5D=in_warehouse"
              "&statuses%5B3%5D=line_in_warehouse&statuses%5B4%5D=rescheduled&statuses%5B5%5D=processing"
              "&sort=created_at&dir=desc&per_page=100&page=1");
    EXPECT_EQ(backend.requests()[2].queryValue(u"page"_s), u"3"_s);
}

TEST_F(ShipmentRepositorySequences, BoundedCollectionsStopAtFiveHundredTenPagesOrAnEmptyPage) {
    // Each row reaches a different stop condition. With 100 rows kept per page, 500 is reached
    // after 5 requests. A 600-row page still yields only 100, otherwise the first request alone
    // would fill the limit. Rows on runsheet 5 are all dropped, so the total stays at 0 and the
    // ten-page limit ends the loop. An empty page ends it at once, even though has_more is true.
    const struct {
        const char* name;
        QList<QByteArray> pages;
        int requests;
        int kept;
    } cases[] = {
        {"five full pages", {pageOf(0, 100, "{}", true)}, 5, 500},
        {"pages longer than asked for give 100 each", {pageOf(0, 600, "{}", true)}, 5, 500},
        {"ten pages of rows it drops", {pageOf(0, 100, R"({"runsheet_id":5})", true)}, 10, 0},
        {"an empty page", {pageOf(0, 100, R"({"current_hub_id":1})", true), pageOf(0, 0, "{}", true)}, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        FakeRoute& route = caseBackend.on("GET", "/api/v1/shipments");
        // Most cases script fewer pages than they request. The single page of the first case
        // answers all five of its requests.
        for (const QByteArray& page : c.pages) route.reply(200, page);
        EXPECT_EQ(waitForTask(ShipmentRepository().fetchAwaitingIntake()).size(), c.kept);
        EXPECT_EQ(caseBackend.requests().size(), c.requests);
    }
}

TEST_F(ShipmentRepositorySequences, ReadyForRunsheetKeepsTheHubsShipmentsOnNoRunsheet) {
    // Only the first row passes both conditions. The second is in another hub, the third in none,
    // and the last is in hub 4 but already on runsheet 9. The query asks for the same hub and no
    // runsheet, yet the rows that come back are filtered again.
    Json rows = Json::array({shipmentRow(u"here"_s, R"({"current_hub_id":4})"),
                             shipmentRow(u"elsewhere"_s, R"({"current_hub_id":5})"),
                             shipmentRow(u"nowhere"_s), shipmentRow(u"planned"_s, R"({"current_hub_id":4,"runsheet_id":9})")});
    backend.on("GET", "/api/v1/shipments").reply(200, QByteArray::fromStdString(Json{{"data", rows}}.dump()));
    EXPECT_EQ(shipmentIds(waitForTask(ShipmentRepository().fetchReadyForRunsheet(4))), QStringList{u"here"_s});
    EXPECT_EQ(backend.requests().first().rawQueryString,
              "hub_id=4&no_runsheet=1&statuses%5B0%5D=in_warehouse&statuses%5B1%5D=line_in_warehouse"
              "&statuses%5B2%5D=rescheduled&statuses%5B3%5D=processing&sort=created_at&dir=desc&per_page=100&page=1");
}

TEST_F(ShipmentRepositorySequences, AnUnreadableRowFailsTheWholePage) {
    // One reply is used per pass of the loop: a row with nothing but an id, a total given as text,
    // and a has_more given as text. None of them may be turned into a partial or defaulted page.
    backend.on("GET", "/api/v1/shipments")
        .reply(200, R"({"data":[{"id":"s1"}]})")
        .reply(200, R"({"data":[],"meta":{"total":"5"}})")
        .reply(200, R"({"data":[],"meta":{"has_more":"yes"}})");
    for (int read = 0; read < 3; ++read) {
        SCOPED_TRACE(read);
        EXPECT_ANY_THROW(waitForTask(ShipmentRepository().fetchShipmentPage(ShipmentQuery())));
    }
}

TEST_F(ShipmentRepositorySequences, ABulkStatusChangeSendsEachDistinctIdInTurnAndReportsEachFailure) {
    // The three routes cover the three results of a status change: data.changed true counts as
    // changed, false as unchanged, and a refusal as a failure.
    backend.on("POST", "/api/v1/shipments/a/status").reply(200, R"({"data":{"changed":true}})");
    backend.on("POST", "/api/v1/shipments/b/status").reply(422, R"({"message":"illegal transition"})");
    backend.on("POST", "/api/v1/shipments/c/status").reply(200, R"({"data":{"changed":false}})");
    // Ids are trimmed before blanks and duplicates are removed, so six entries shrink to a, b and
    // c. The refusal of b does not keep c from being sent. The note is trimmed as well, from "
    // gone " to "gone".
    const BulkStatusSummary summary = waitForTask(ShipmentRepository().staffUpdateShipmentsStatusBulk(
        {u"a"_s, u" a "_s, u""_s, u"b"_s, u"  "_s, u"c"_s}, S::lost, u" gone "_s));
    EXPECT_EQ(pathsOf(backend.requests()),
              (QStringList{u"/api/v1/shipments/a/status"_s, u"/api/v1/shipments/b/status"_s,
                           u"/api/v1/shipments/c/status"_s}));
    EXPECT_THAT(backend.requests().first().body, JsonIs(R"({"status":"lost","note":"gone"})"));
    // The count is taken after the clean-up, so requested is 3 rather than 6, and it equals 1
    // changed + 1 unchanged + 1 failed.
    EXPECT_EQ(summary.requested, 3);
    EXPECT_EQ(summary.changed, 1);
    EXPECT_EQ(summary.unchanged, 1);
    ASSERT_EQ(summary.failedCount(), 1);
    EXPECT_EQ(summary.failures.first().shipmentId, u"b"_s);
    // The stored text is the exception's own description with its code and status. The backend's
    // message, "illegal transition", is not part of it.
    EXPECT_EQ(summary.failures.first().error, u"BackendApiException(http_422, status=422, requestId=null)"_s);

    // When nothing is left after trimming, the result is a default summary and no request goes
    // out, so the total stays at the 3 from the call above.
    EXPECT_EQ(waitForTask(ShipmentRepository().staffUpdateShipmentsStatusBulk({u" "_s}, S::lost)), BulkStatusSummary());
    EXPECT_EQ(backend.requests().size(), 3);
}

TEST_F(ShipmentRepositorySequences, ABulkAssignmentGoesOnPastAFailureAndKeepsTheBranchCodeOfEach) {
    // The failures are of two kinds. The lost connection on b carries no backend message and falls
    // back to the code unknown with a general text, while the message on c is recognised and
    // becomes override_reason_required. Outcomes keep the order of the given ids.
    backend.on("POST", "/api/v1/shipments/a/assign-courier").reply(200, "{}");
    backend.on("POST", "/api/v1/shipments/b/assign-courier").reply(FakeReply::dropped());
    backend.on("POST", "/api/v1/shipments/c/assign-courier")
        .reply(422, R"({"message":"HQ override requires a mandatory non-empty reason"})");
    backend.on("POST", "/api/v1/shipments/d/assign-courier").reply(200, "{}");
    const CourierBulkOutcome outcome = waitForTask(
        ShipmentRepository().assignCourierBulk({u"a"_s, u"b"_s, u"c"_s, u"d"_s}, u"k1"_s, u"late pickup"_s));
    EXPECT_EQ(outcome.outcomes,
              (QList<CourierGuardOutcome>{
                  {u"a"_s, true, {}, {}},
                  {u"b"_s, false, u"unknown"_s, u"Unable to complete branch operation. Please try again."_s},
                  {u"c"_s, false, u"override_reason_required"_s,
                   u"Assigning outside the home branch requires a documented override reason."_s},
                  {u"d"_s, true, {}, {}}}));
    // False for this mix, although c carries override_reason_required: one such outcome beside an
    // unknown failure and two successes is not enough.
    EXPECT_FALSE(outcome.needsOverrideReason());
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/shipments/d/assign-courier"_s).first().body,
                JsonIs(R"({"courier_id":"k1","reason":"late pickup"})"));
}

TEST_F(ShipmentRepositorySequences, AnAdministrativeEditChangesTheCourierFirstOnlyWhenItDiffers) {
    // The given id is trimmed and a blank one means no courier, then it is compared with the
    // current one. So " c1 " equals c1, and blanks equal nullopt; neither sends a courier request.
    // A blank over c1 unassigns, and a different id assigns. The admin-update follows in every
    // case.
    const struct {
        const char* name;
        std::optional<QString> current;
        QString given;
        QStringList paths;
    } cases[] = {
        {"kept", u"c1"_s, u" c1 "_s, {u"/api/v1/shipments/s1/admin-update"_s}},
        {"none kept", std::nullopt, u"  "_s, {u"/api/v1/shipments/s1/admin-update"_s}},
        {"blanked", u"c1"_s, u"   "_s,
         {u"/api/v1/shipments/s1/unassign-courier"_s, u"/api/v1/shipments/s1/admin-update"_s}},
        {"changed", u"c1"_s, u"c2"_s,
         {u"/api/v1/shipments/s1/assign-courier"_s, u"/api/v1/shipments/s1/admin-update"_s}},
        {"first given", std::nullopt, u"c2"_s,
         {u"/api/v1/shipments/s1/assign-courier"_s, u"/api/v1/shipments/s1/admin-update"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        // Any POST succeeds here, so the recorded paths depend only on what the repository chose
        // to send.
        caseBackend.onPrefix("POST", "/").reply(200, "{}");
        waitForTask(ShipmentRepository().updateShipmentAdmin(editWithCourier(c.given), shipmentWithCourier(c.current)));
        EXPECT_EQ(pathsOf(caseBackend.requests()), c.paths);
        // An assignment made through an edit sends the courier id alone, with no reason key.
        if (c.paths.size() == 2 && c.paths.first().endsWith(u"/assign-courier")) {
            EXPECT_THAT(caseBackend.requests().first().body, JsonIs(R"({"courier_id":"c2"})"));
        }
        if (c.paths.size() == 2 && c.paths.first().endsWith(u"/unassign-courier")) {
            EXPECT_THAT(caseBackend.requests().first().body, JsonIs("{}"));
        }
    }

    backend.on("POST", "/api/v1/shipments/s1/assign-courier").reply(422, R"({"message":"outside branch"})");
    EXPECT_ANY_THROW(
        waitForTask(ShipmentRepository().updateShipmentAdmin(editWithCourier(u"c2"_s), shipmentWithCourier(u"c1"_s))));
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipments/s1/admin-update"_s).isEmpty());
}

TEST_F(ShipmentRepositorySequences, ADeliveryRecordUploadsItsProofsUnderItsKeyAndSendsTheKeyAlong) {
    // Both uploads have to finish before the delivery is posted, because its body carries the
    // paths they return. The returned sig/k1.png differs from the uploaded name k1-signature.png,
    // which shows that the path comes from the answer and is not built locally.
    backend.on("POST", "/api/v1/storage/shipment_images/upload").reply(200, R"({"data":{"path":"img/k1-photo.jpg"}})");
    backend.on("POST", "/api/v1/storage/courier_signatures/upload").reply(200, R"({"data":{"path":"sig/k1.png"}})");
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    CourierDeliveryRecord record;
    record.idempotencyKey = u"k1"_s;
    record.status = S::partialDelivered;
    record.collectedAmount = 120.5;
    // A blank reference is left out of the body altogether, while the recipient and the call
    // channel are sent trimmed.
    record.transferReference = u"  "_s;
    record.recipientName = u" Mona "_s;
    record.notes = u"left with the doorman"_s;
    record.photoBytes = QByteArray("jpeg");
    record.signatureBytes = QByteArray("png");
    record.deliveredItemCount = 2;
    record.deliveryLat = 30.05;
    // The offset is 7200 seconds, so 12:00 local time is sent as 10:00 UTC with milliseconds and a
    // Z.
    record.callLoggedAt = QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::OffsetFromUTC, 7200);
    record.callChannel = u" whatsapp "_s;
    waitForTask(ShipmentRepository().recordCourierDelivery(shipmentWithCourier(std::nullopt), record));

    ASSERT_EQ(pathsOf(backend.requests()),
              (QStringList{u"/api/v1/storage/shipment_images/upload"_s, u"/api/v1/storage/courier_signatures/upload"_s,
                           u"/api/v1/shipments/s1/delivery"_s}));
    EXPECT_EQ(backend.requests()[0].part(u"file"_s)->fileName, u"k1-photo.jpg"_s);
    EXPECT_EQ(backend.requests()[1].part(u"file"_s)->fileName, u"k1-signature.png"_s);
    const RecordedRequest& delivery = backend.requests()[2];
    // The record's key names the upload files and is also sent as the header of the delivery
    // request.
    EXPECT_EQ(delivery.headers.value("Idempotency-Key"), "k1");
    EXPECT_THAT(delivery.body, JsonIs(R"({"status":"partial_delivered","collected_amount":120.5,
        "collection_method":"cash","recipient_name":"Mona","notes":"left with the doorman",
        "photo_path":"img/k1-photo.jpg","signature_path":"sig/k1.png","delivered_item_count":2,"delivery_lat":30.05,
        "call_logged_at":"2024-05-01T10:00:00.000Z","call_channel":"whatsapp"})"));
}

TEST_F(ShipmentRepositorySequences, ADeliveryRecordWithoutProofsUploadsNothing) {
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    // This variant takes the shipment id from the record itself. The amount and the method are not
    // set here but are still sent, as 0.0 and cash, whereas the proofs and other unset fields
    // leave no key behind.
    CourierDeliveryRecord record;
    record.shipmentId = u"s1"_s;
    record.idempotencyKey = u"k2"_s;
    record.status = S::returned;
    record.failureReason = u" refused "_s;
    waitForTask(ShipmentRepository().recordCourierDeliveryById(record));
    ASSERT_EQ(backend.requests().size(), 1);
    EXPECT_THAT(backend.requests().first().body,
                JsonIs(R"({"status":"returned","collected_amount":0.0,"collection_method":"cash","failure_reason":"refused"})"));
}

TEST_F(ShipmentRepositorySequences, ABulkCreationSendsRowByRowUnderOneKeyAndStopsAtAFailure) {
    backend.on("POST", "/api/v1/shipments").reply(200, "{}").reply(200, "{}").reply(422, R"({"message":"bad row"})");
    // The rows test how keys are mapped: city is sent as customer_city, and the unknown colour is
    // dropped. The tracking number is trimmed but the customer name is sent as it stands. The body
    // also gains a merchant_id and an empty items list that no row supplies.
    const QList<Json> rows{Json{{"customer_name", " Mona "}, {"city", "Giza"}, {"colour", "red"}},
                           Json{{"customer_name", "Hany"}, {"tracking_number", " AWB-7 "}},
                           Json{{"customer_name", "Sara"}}, Json{{"customer_name", "Never sent"}}};
    // The third row is refused, so the call throws and the fourth is never sent. The two rows
    // before it have already been posted by then.
    EXPECT_ANY_THROW(waitForTask(ShipmentRepository().createShipmentsBulk(rows, S::inWarehouse)));
    ASSERT_EQ(backend.requests().size(), 3);
    const QString first = QString::fromLatin1(backend.requests()[0].headers.value("Idempotency-Key"));
    ASSERT_TRUE(first.endsWith(u":0"));
    // Removing the two characters of ":0" leaves the batch id, which has to parse as a UUID. The
    // later rows reuse it with the suffixes :1 and :2, so each row has its own key within one
    // batch.
    const QString batch = first.chopped(2);
    EXPECT_FALSE(QUuid::fromString(batch).isNull());
    for (int row = 1; row < 3; ++row)
        EXPECT_EQ(backend.requests()[row].headers.value("Idempotency-Key"), (batch + u':' + QString::number(row)).toLatin1());
    EXPECT_THAT(backend.requests()[0].body,
                JsonIs(R"({"customer_name":" Mona ","merchant_id":"u1","items":[],"customer_city":"Giza"})"));
    EXPECT_THAT(backend.requests()[1].body,
                JsonIs(R"({"tracking_number":"AWB-7","customer_name":"Hany","merchant_id":"u1","items":[]})"));

    // Clearing the session has to come after the checks above, since creation needs a signed-in
    // user. Without one it throws before any request, which leaves the count at 3.
    BackendSession::instance().clear();
    try {
        waitForTask(ShipmentRepository().createShipmentsBulk(rows, S::created));
        // Reached only if the call does not throw. An exception other than StateError passes the
        // handler below and fails the test too.
        ADD_FAILURE() << "created without a signed-in user";
    } catch (const StateError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), u"Not authenticated"_s);
    }
    EXPECT_EQ(backend.requests().size(), 3);
}

TEST_F(ShipmentRepositorySequences, ExistingTrackingNumbersAreLookedUpTwoHundredDistinctNumbersAtATime) {
    // The answers are uneven on purpose: the number 7 is read as the text "7", and a plain string
    // in place of a list adds nothing, so N200 is missing from the result.
    backend.on("GET", "/api/v1/shipments/existing")
        .reply(200, R"({"data":{"existing":["N0",7]}})")
        .reply(200, R"({"data":{"existing":"N200"}})")
        .reply(200, R"({"data":{"existing":["N449"]}})");
    // One blank plus 450 numbers, each given plain and padded, makes 901 entries. Trimming and
    // removing duplicates leaves 450, sent as 200 + 200 + 50.
    QStringList numbers{u" "_s};
    for (int number = 0; number < 450; ++number) numbers << u"N%1"_s.arg(number) << u" N%1 "_s.arg(number);
    const QSet<QString> existing = waitForTask(ShipmentRepository().findExistingTrackingNumbers(numbers));
    EXPECT_EQ(existing, (QSet<QString>{u"N0"_s, u"7"_s, u"N449"_s}));
    ASSERT_EQ(backend.requests().size(), 3);
    // The query holds one parameter per number and nothing else, so its size is the batch size.
    EXPECT_EQ(backend.requests()[0].query.size(), 200);
    // The index starts again at 0 in each batch, and numbers keep their input order, so the second
    // batch opens with N200.
    EXPECT_EQ(backend.requests()[1].queryValue(u"tracking_numbers[0]"_s), u"N200"_s);
    EXPECT_EQ(backend.requests()[2].query.size(), 50);
}
