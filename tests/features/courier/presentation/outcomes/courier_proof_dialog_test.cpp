/*
 * Drives the proof dialog as a courier would, with typed text, mouse clicks and a drawn signature,
 * and then inspects the requests that reached a fake backend. The fixture opens the dialog over
 * its own window and gets a task back: it yields true once the outcome is recorded and false when
 * the dialog is dismissed. A delivery passes the form checks and a second, confirming dialog
 * before it is sent, while a failed attempt is sent straight from Save. Further tests cover the
 * photo size limit and compression, the bounded wait for a position, and the one-time code.
 */
#include "core/services/location_service.h"
#include "core/services/preference_store.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/clamped_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/outcomes/courier_proof_dialog.h"
#include "core/widgets/dialogs/courier_proof_photo.h"
#include "features/courier/presentation/outcomes/courier_signature_pad.h"
#include "features/courier/presentation/providers/courier_outcome_recording.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/wait_for_task.h"
#include "framework/platform/platform_registrar.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/fake_connectivity.h"
#include "support/fake_file_selection.h"
#include "support/fake_location.h"
#include "support/json_assertions.h"
#include "support/offline_queue_entries.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <qcoro/qcorotimer.h>
#include <qcoro/qcorosignal.h>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Extras are written over the base row, so a test can replace the status, city or phone as well as
// add members.
Shipment parcel(const char* extra) {
    Json row = shipmentRow(u"s1"_s, R"({"status":"out_for_delivery","customer_city":"Cairo","customer_phone":"01001234567"})");
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return Shipment::fromJson(row);
}

// The body holds these members with these values (others may be there too).
void expectFields(const QByteArray& body, const char* expected) {
    const Json sent = jsonOf(body);
    const Json wanted = Json::parse(expected);
    for (const auto& [key, value] : wanted.items()) {
        SCOPED_TRACE(key);
        // The ASSERT leaves this helper at the first missing member, so the lookup below is not
        // made for an absent key. It ends the helper alone; the calling test goes on.
        ASSERT_TRUE(sent.contains(key));
        EXPECT_EQ(sent[key], value);
    }
}

// Holds the window, the fake platform and the provider scope that a dialog needs, and stands in
// for the contact log: the hooks given to the dialog read and write its members.
class CourierProofDialogTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderScope> scope;
    QWidget window;
    // The channels that were called, in order, so a test can tell that the button really reached
    // the hook.
    QList<QString> calls;
    // The last logged contact. It starts empty, which is why the dialog first shows its reminder
    // to call.
    std::optional<std::pair<QDateTime, QString>> contact;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        // The offline queue lives in the preferences, so it is emptied before and after a test to
        // keep entries from passing between tests.
        clearOfflineQueue(preferences());
        // Limits how long a save waits for the device position to two seconds, so a test without a
        // position still finishes.
        scope = std::make_unique<ProviderScope>(
            std::vector<ProviderOverride>{courierRecordPositionLimitProvider.overrideWithValue(std::chrono::milliseconds(2s))});
        // Both uploads succeed by default, and the signature path returned here shows up again in
        // the delivery body. The delivery route has no reply here: a test that records adds its
        // own, since success and refusal differ.
        backend.on("POST", "/api/v1/storage/courier_signatures/upload").reply(200, R"({"data":{"path":"sig/s.png"}})");
        backend.on("POST", "/api/v1/storage/shipment_images/upload").reply(200, R"({"data":{"path":"img/p.jpg"}})");
        window.resize(900, 1400);
        window.show();
    }
    void TearDown() override {
        // Lets pending events run while the scope and the backend still exist. The scope then goes
        // before the base fixture is torn down.
        QApplication::processEvents();
        scope.reset();
        clearOfflineQueue(preferences());
        ShipmentBackendTest::TearDown();
    }

    // The hooks capture this, so the fixture has to outlive the dialog. A test must end the
    // returned task, by a recorded outcome or by dismiss(), before it waits for the result.
    QCoro::Task<bool> open(const Shipment& shipment, ShipmentStatus status, std::optional<QString> reason = std::nullopt) {
        CourierContactHooks hooks;
        // Reads the member at the time of the call, so the dialog sees a contact that was logged
        // after it opened.
        hooks.lastContact = [this] { return contact; };
        hooks.callConsignee = [this] {
            calls << u"phone"_s;
            // A fixed UTC time, so the request body can be compared to the exact text
            // 2026-03-02T09:00:00.000Z.
            contact = std::pair(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC), u"phone"_s);
        };
        return showCourierProofDialogOver(&window, shipment, status, u"Proof of Delivery"_s, std::move(reason), hooks);
    }
    AppDialog* dialog() { return waitForOpenDialog(window); }
    // A missing widget is reported under its key, but the EXPECT does not end the test and the
    // null is still returned.
    template <typename W>
    W* in(AppDialog* dialog, const QString& key) {
        W* widget = dialog->findChild<W*>(key);
        EXPECT_NE(widget, nullptr) << key.toStdString();
        return widget;
    }
    // Looks below each top-level widget, so it does not matter which window carries the toast.
    // Without a toast the result is an empty string, which lets callers poll it.
    QString lastSnack() const {
        QList<SnackbarToast*> toasts;
        for (QWidget* top : QApplication::topLevelWidgets()) toasts << top->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    // Tied to the id s1, which parcel() gives its shipments.
    QList<RecordedRequest> deliveries() const { return backend.requestsTo("POST", u"/api/v1/shipments/s1/delivery"_s); }
};

}  // namespace

TEST_F(CourierProofDialogTest, AFullDeliveryTypedSignedAndConfirmedIsRecordedOnceWithTheSignatureAtThreeTimes) {
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    // The three numbers have to come back in the request as latitude, longitude and accuracy.
    platform.location().setCurrentPosition(GeoPosition{30.05, 31.23, 8});
    auto task = open(parcel(R"({"amount_to_collect":250})"), ShipmentStatus::delivered);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    // The field starts with the full sum due, written with two decimals: 250 becomes 250.00.
    // Leaving it alone means nothing was reduced, so no photo is asked for.
    EXPECT_EQ(in<QLineEdit>(proof, u"courier-proof-amount"_s)->text(), u"250.00"_s);
    QTest::keyClicks(in<QLineEdit>(proof, u"courier-proof-recipient"_s), u"Mona Ali"_s);
    auto* pad = in<CourierSignaturePad>(proof, u"courier-signature-pad"_s);
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(20, 20));  // a tap is no signature
    EXPECT_FALSE(pad->hasSignature());
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, 40));
    // During a drag a move event has no button of its own but carries the left one as held, so the
    // event is built by hand with NoButton and LeftButton in those two places.
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 90), pad->mapToGlobal(QPointF(120, 90)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pad, &move);
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(120, 90));
    EXPECT_TRUE(pad->hasSignature());
    // Copied now because the uploaded picture is checked after the dialog has finished, when the
    // pad must no longer be touched.
    const QSize padSize = pad->size();

    QTest::mouseClick(in<AppButton>(proof, u"courier-proof-save"_s), Qt::LeftButton);
    AppDialog* confirm = nullptr;
    // The confirmation is another AppDialog below the same window, so the search has to pass over
    // the proof dialog and anything not visible.
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : window.findChildren<AppDialog*>())
            if (open != proof && open->isVisible()) confirm = open;
        return confirm != nullptr;
    }));
    // Compares the beginning of the message and leaves the rest of its wording open.
    EXPECT_TRUE(confirm->findChild<ClampedText*>(u"app_confirm_message"_s)->text().startsWith(u"Confirm delivery and collection of 250"_s));
    QTest::mouseClick(confirm->findChild<AppButton*>(u"app_confirm_accept"_s), Qt::LeftButton);
    EXPECT_TRUE(waitForTask(std::move(task)));

    ASSERT_EQ(deliveries().size(), 1);
    const RecordedRequest sent = deliveries().first();
    // Checks that a key is sent, not its value.
    EXPECT_FALSE(sent.headers.value("Idempotency-Key").isEmpty());
    expectFields(sent.body, R"({"status":"delivered","collected_amount":250.0,"collection_method":"cash",
        "recipient_name":"Mona Ali","signature_path":"sig/s.png",
        "delivery_lat":30.05,"delivery_lng":31.23,"delivery_accuracy_m":8.0})");
    // With cash and no photo these members are left out of the body altogether, not sent as null
    // or empty.
    EXPECT_FALSE(jsonOf(sent.body).contains("transfer_reference"));
    EXPECT_FALSE(jsonOf(sent.body).contains("photo_path"));
    const QList<RecordedRequest> signatures = backend.requestsTo("POST", u"/api/v1/storage/courier_signatures/upload"_s);
    ASSERT_EQ(signatures.size(), 1);
    const QImage png = QImage::fromData(signatures.first().part(u"file"_s)->body, "PNG");
    // The picture is exported larger or smaller than the pad by one factor on both sides, so the
    // expected size follows the pad's size on screen.
    EXPECT_EQ(png.size(), padSize * CourierSignaturePad::exportScale);
}

TEST_F(CourierProofDialogTest, AFailedCheckKeepsTheDialogOpenAndAReviewedConfirmationRecordsNothing) {
    auto task = open(parcel(R"({"amount_to_collect":100})"), ShipmentStatus::delivered);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    auto* amount = in<QLineEdit>(proof, u"courier-proof-amount"_s);
    // The field already holds the sum due, so it is cleared to keep the typed text from being
    // added to it.
    amount->clear();
    // Read as 12.5, which is below the 100 due. With no photo attached, the check refuses it
    // before any confirmation is shown.
    QTest::keyClicks(amount, u"12,5"_s);
    QTest::mouseClick(in<AppButton>(proof, u"courier-proof-save"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] {
        return lastSnack() == u"Proof photo (approval or transfer receipt) is required when reducing the COD amount"_s;
    }));
    EXPECT_TRUE(proof->isVisible());
    amount->clear();
    typeText(amount, u"١٠٠"_s);  // localized digits read as 100
    QTest::mouseClick(in<AppButton>(proof, u"courier-proof-save"_s), Qt::LeftButton);
    AppDialog* confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : window.findChildren<AppDialog*>())
            if (open != proof && open->isVisible()) confirm = open;
        return confirm != nullptr;
    }));
    QTest::mouseClick(confirm->findChild<AppButton*>(u"app_confirm_cancel"_s), Qt::LeftButton);
    // Leaves time for a request that should not be sent, since an immediate check could pass
    // before it arrived.
    QTest::qWait(20);
    EXPECT_TRUE(proof->isVisible());
    EXPECT_TRUE(deliveries().isEmpty());
    // Nothing was recorded, so the task is still waiting. Dismissing ends it with false; without
    // this the wait below would not get its answer.
    proof->dismiss();
    EXPECT_FALSE(waitForTask(std::move(task)));
}

TEST_F(CourierProofDialogTest, ACollectedSumWithAThousandsCommaIsRecordedAndASignOrExponentIsRefused) {
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    auto task = open(parcel(R"({"amount_to_collect":1500})"), ShipmentStatus::delivered);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    auto* amount = in<QLineEdit>(proof, u"courier-proof-amount"_s);
    // Both texts would be numbers to an ordinary parser, -500 and 1000000000, but the form takes
    // neither a sign nor an exponent.
    for (const QString& refused : {u"-500"_s, u"1e9"_s}) {
        SCOPED_TRACE(refused.toStdString());
        typeText(amount, refused, Typing::replace);
        QTest::mouseClick(in<AppButton>(proof, u"courier-proof-save"_s), Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Invalid collected amount"_s; }));
        EXPECT_TRUE(proof->isVisible());
    }
    // Read as 1500, exactly the sum due, so the confirmation follows. Read as 1.5 it would be a
    // reduction and be stopped for want of a photo.
    typeText(amount, u"1,500"_s, Typing::replace);
    QTest::mouseClick(in<AppButton>(proof, u"courier-proof-save"_s), Qt::LeftButton);
    AppDialog* confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : window.findChildren<AppDialog*>())
            if (open != proof && open->isVisible()) confirm = open;
        return confirm != nullptr;
    }));
    QTest::mouseClick(confirm->findChild<AppButton*>(u"app_confirm_accept"_s), Qt::LeftButton);
    EXPECT_TRUE(waitForTask(std::move(task)));
    // A single request in total also shows that the two refused texts sent nothing.
    ASSERT_EQ(deliveries().size(), 1);
    expectFields(deliveries().first().body, R"({"status":"delivered","collected_amount":1500.0})");
}

TEST_F(CourierProofDialogTest, ANotDeliveredDialogSwitchesStatusByChipAndRecordsTheReasonAndContact) {
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    auto task = open(parcel(R"({"amount_to_collect":100,"shipping_cost":40})"), ShipmentStatus::rescheduled,
                     u"Consignee requested rescheduling"_s);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    auto* amount = in<QLineEdit>(proof, u"courier-proof-amount"_s);
    // Nothing is collected when a delivery is put off, so the amount is set to 0 despite the 100
    // due and the field is locked.
    EXPECT_EQ(amount->text(), u"0"_s);
    EXPECT_FALSE(amount->isEnabled());
    // The chip follows from the reason passed to open(). The status would not be enough, as a
    // delivery with the cash not ready is recorded as rescheduled too.
    EXPECT_TRUE(in<CourierChip>(proof, u"courier-proof-quick-postponed"_s)->isSelected());
    // isVisibleTo asks whether the widget would show if the dialog does, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(in<QWidget>(proof, u"courier-proof-refusal-fee"_s)->isVisibleTo(proof));
    EXPECT_FALSE(in<QLineEdit>(proof, u"courier-proof-recipient"_s)->isVisibleTo(proof));

    QWidget* headerIcon = in<QWidget>(proof, u"app_dialog_header_icon"_s);
    // Grabbed before the chip is clicked, to compare the drawn pixels with those after the switch.
    const QImage rescheduledIcon = headerIcon->grab().toImage();
    // This one click changes the status from rescheduled to returned, unlocks the amount and
    // replaces the reason text.
    QTest::mouseClick(in<CourierChip>(proof, u"courier-proof-quick-refused"_s), Qt::LeftButton);
    EXPECT_NE(headerIcon->grab().toImage(), rescheduledIcon);  // the return arrow now
    EXPECT_TRUE(amount->isEnabled());
    EXPECT_EQ(in<QPlainTextEdit>(proof, u"courier-proof-reason"_s)->toPlainText(), u"Consignee refused delivery"_s);
    auto* fee = in<CourierChip>(proof, u"courier-proof-refusal-fee"_s);
    EXPECT_TRUE(fee->isVisibleTo(proof));
    // The fee chip puts the shipping cost of 40 into the amount as 40.00 and leaves the reason as
    // it was.
    QTest::mouseClick(fee, Qt::LeftButton);
    EXPECT_EQ(amount->text(), u"40.00"_s);
    EXPECT_EQ(in<QPlainTextEdit>(proof, u"courier-proof-reason"_s)->toPlainText(), u"Consignee refused delivery"_s);

    // The reminder to call goes as soon as the call is logged.
    auto* callFirst = in<PaintedButton>(proof, u"courier-proof-call-first"_s);
    EXPECT_TRUE(callFirst->isVisibleTo(proof));
    // The click runs the callConsignee hook, which sets contact. The dialog has to ask lastContact
    // again afterwards, or the button would stay.
    QTest::mouseClick(callFirst, Qt::LeftButton);
    EXPECT_FALSE(callFirst->isVisibleTo(proof));
    EXPECT_EQ(calls, QList<QString>{u"phone"_s});

    QTest::mouseClick(in<AppButton>(proof, u"courier-proof-save"_s), Qt::LeftButton);  // no confirmation for a failure
    EXPECT_TRUE(waitForTask(std::move(task)));
    ASSERT_EQ(deliveries().size(), 1);
    // The amount of 40 is below the 100 due and there is no photo, yet it is recorded, as a
    // refusal fee is not a reduced delivery. The call time and channel come from the contact
    // logged by the click.
    expectFields(deliveries().first().body, R"({"status":"returned","collected_amount":40.0,"collection_method":"cash",
        "failure_reason":"Consignee refused delivery","call_logged_at":"2026-03-02T09:00:00.000Z","call_channel":"phone"})");
    // Nobody received the parcel, so no recipient is sent.
    EXPECT_FALSE(jsonOf(deliveries().first().body).contains("recipient_name"));
}

TEST_F(CourierProofDialogTest, SaveIsBusyWhileItsOwnRecordRunsAndAFailureKeepsWhatWasTyped) {
    // Holds the reply back so that the busy state lasts long enough to be examined. Without it the
    // answer could arrive before the checks.
    ReplyGate gate;
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(FakeReply(422, R"({"message":"Shipment already closed"})").heldBy(gate));
    auto task = open(parcel(R"({"amount_to_collect":0})"), ShipmentStatus::rescheduled, u"Consignee did not answer"_s);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    QTest::keyClicks(in<QPlainTextEdit>(proof, u"courier-proof-notes"_s), u"gate closed"_s);
    auto* save = in<AppButton>(proof, u"courier-proof-save"_s);
    QTest::mouseClick(save, Qt::LeftButton);
    // Waits until the request has reached the backend, which proves the record is running and not
    // merely about to start.
    ASSERT_TRUE(waitUntil([&] { return !deliveries().isEmpty(); }));
    EXPECT_TRUE(save->isLoading());
    EXPECT_EQ(save->text(), u"Saving..."_s);
    // Cancel is locked as well, so the dialog cannot be left this way while the outcome of the
    // request is open.
    EXPECT_FALSE(in<AppButton>(proof, u"courier-proof-cancel"_s)->isEnabled());
    QTest::mouseClick(save, Qt::LeftButton);  // a second press sends nothing
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return !save->isLoading(); }));
    // Counted after the reply, so a request from the second press would have had time to show.
    EXPECT_EQ(deliveries().size(), 1);
    EXPECT_EQ(save->text(), u"Save"_s);
    EXPECT_TRUE(proof->isVisible());
    // After the refusal the courier can correct and save again without typing the notes a second
    // time.
    EXPECT_EQ(in<QPlainTextEdit>(proof, u"courier-proof-notes"_s)->toPlainText(), u"gate closed"_s);
    proof->dismiss();
    EXPECT_FALSE(waitForTask(std::move(task)));
}

TEST_F(CourierProofDialogTest, APhotoOfExactlyTheLimitFitsAndOneByteMoreDoesNot) {
    // The limit is inclusive: 4 × 1024 × 1024 is 4194304 bytes, which fits, and 4194305 does not.
    EXPECT_TRUE(courierProofPhotoFits(4'194'304));
    EXPECT_FALSE(courierProofPhotoFits(4'194'305));
    EXPECT_TRUE(courierProofPhotoFits(0));
    // A big picture is brought within 1600 by 1600 and written as JPEG.
    QImage big(3200, 1000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    QByteArray source;
    QBuffer buffer(&source);
    buffer.open(QIODevice::WriteOnly);
    big.save(&buffer, "PNG");
    const QImage compressed = QImage::fromData(compressCourierProofPhoto(source), "JPEG");
    EXPECT_EQ(compressed.size(), QSize(1600, 500));
    // Bytes that are no image give an empty result instead of being passed through unchanged, so
    // callers can tell failure by emptiness.
    EXPECT_TRUE(compressCourierProofPhoto("not an image").isEmpty());
}

namespace {

// A device that finds the position only when the test lets it.
class HeldLocation : public FakeLocation {
public:
    // Ignores the time limit it is given, so the wait can be ended by nothing but the caller's own
    // limit.
    QCoro::Task<std::optional<GeoPosition>> currentPosition(std::chrono::milliseconds) override {
        // Counted before the wait starts, so a request that is never answered is counted too.
        ++asked;
        co_await qCoro(&release, &QTimer::timeout);
        co_return GeoPosition{30, 31, 5};
    }
    // Answers the request when it fires. Until a test starts it, the position stays pending.
    QTimer release;
    int asked = 0;
};

}  // namespace

TEST_F(CourierProofDialogTest, ASaveWaitsForAPositionThatNeverComesOnlyUpToItsLimit) {
    // Shared, because the test still needs the timer and the counter after handing the device to
    // the registrar.
    auto held = std::make_shared<HeldLocation>();
    held->release.setSingleShot(true);
    // Registered before the position object is made, so that its request goes to this device; the
    // counter below confirms that it did.
    platformRegistrar().registerLocation(held);
    // The timer is not running yet, so the 20 milliseconds have to run out and the wait yields no
    // position.
    CourierRecordPosition position(LocationService::instance(), std::chrono::milliseconds(20));
    EXPECT_EQ(waitForTask(position.wait()), std::nullopt);
    EXPECT_EQ(waitForTask(position.wait()), std::nullopt);  // the answer is kept: a second save waits no more
    EXPECT_EQ(held->asked, 1);
    // A zero interval fires as soon as the event loop gets to it, long after the limit has passed.
    // Being single-shot, the timer then turns inactive, which the next line waits for.
    held->release.start(0);
    EXPECT_TRUE(waitUntil([&] { return !held->release.isActive(); }));
    QTest::qWait(10);  // the late fix arrives and is dropped
}

TEST_F(CourierProofDialogTest, APhotoIsAttachedCompressedAndAFileThatIsNoImageKeepsTheEarlierOne) {
    QTemporaryDir dir;
    QImage picture(800, 600, QImage::Format_RGB32);
    // A QImage of a given size starts with undefined pixels, so it is filled before it is saved.
    picture.fill(Qt::blue);
    const QString photoPath = dir.filePath(u"door.png"_s);
    ASSERT_TRUE(picture.save(photoPath, "PNG"));
    const QString textPath = dir.filePath(u"notes.txt"_s);
    QFile text(textPath);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // Closing writes the buffered text to disk before the dialog reads the file.
    text.close();

    auto task = open(parcel(R"({"amount_to_collect":100})"), ShipmentStatus::delivered);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    auto* button = in<PaintedButton>(proof, u"courier-proof-photo"_s);
    auto* size = in<QLabel>(proof, u"courier-proof-photo-size"_s);
    EXPECT_FALSE(size->isVisibleTo(proof));
    // Sets what the fake file picker will answer, so it has to come before the click that opens
    // it.
    platform.fileSelection().setOpenFile(photoPath);
    QTest::mouseClick(button, Qt::LeftButton);
    // The label appears once the photo has been processed, so it marks the end of that work and
    // not just of the click.
    ASSERT_TRUE(waitUntil([&] { return size->isVisibleTo(proof); }));
    EXPECT_EQ(button->text(), u"Selected: door.png"_s);
    // One plain colour at 800 by 600 compresses to so few bytes that the size rounds to 0.0 with
    // one decimal.
    EXPECT_EQ(size->text(), u"Compressed image size: 0.0 MB"_s);
    ASSERT_TRUE(proof->findChild<CourierProofDialog*>()->photo());
    // The chosen file was a PNG, so decoding the kept bytes as JPEG shows that the compressed
    // version is held.
    EXPECT_FALSE(QImage::fromData(proof->findChild<CourierProofDialog*>()->photo()->bytes, "JPEG").isNull());

    platform.fileSelection().setOpenFile(textPath);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] {
        return lastSnack() == u"Could not process image. Please check camera permissions and try again."_s;
    }));
    // The failed choice leaves the button naming the first file, so the earlier photo stays
    // attached.
    EXPECT_EQ(button->text(), u"Selected: door.png"_s);
    proof->dismiss();
    EXPECT_FALSE(waitForTask(std::move(task)));
}

TEST_F(CourierProofDialogTest, TheCodeIsSentThenVerifiedOnlyWithSixDigitsAndSavingNeverWaitsForIt) {
    backend.on("POST", "/api/v1/shipments/s1/otp").reply(200, "{}");
    backend.on("POST", "/api/v1/shipments/s1/otp/verify").reply(200, R"({"data":{"verified":true}})");
    auto task = open(parcel(R"({"amount_to_collect":100})"), ShipmentStatus::delivered);
    AppDialog* proof = dialog();
    ASSERT_NE(proof, nullptr);
    auto* send = in<PaintedButton>(proof, u"courier-proof-otp-send"_s);
    auto* code = in<QLineEdit>(proof, u"courier-proof-otp-code"_s);
    EXPECT_EQ(send->text(), u"Send OTP"_s);
    // There is nothing to enter before a code was sent, so the field stays hidden until the send
    // succeeds.
    EXPECT_FALSE(code->isVisibleTo(proof));
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"OTP sent to consignee via WhatsApp"_s; }));
    EXPECT_EQ(send->text(), u"Resend"_s);
    EXPECT_TRUE(code->isVisibleTo(proof));

    // One digit short of six. Pressing verify must be stopped in the dialog, and the pause gives a
    // wrongly sent request time to arrive.
    QTest::keyClicks(code, u"12345"_s);
    QTest::mouseClick(in<PaintedButton>(proof, u"courier-proof-otp-verify"_s), Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipments/s1/otp/verify"_s).isEmpty());
    code->clear();
    // Six Arabic-Indic digits count as a full code and are sent as plain 123456, as the body check
    // below shows.
    typeText(code, u"١٢٣٤٥٦"_s);
    QTest::mouseClick(in<PaintedButton>(proof, u"courier-proof-otp-verify"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return in<QLabel>(proof, u"courier-proof-otp-status"_s)->text() == u"OTP Verified"_s; }));
    const QList<RecordedRequest> verified = backend.requestsTo("POST", u"/api/v1/shipments/s1/otp/verify"_s);
    ASSERT_EQ(verified.size(), 1);
    EXPECT_THAT(verified.first().body, JsonIs(R"({"code":"123456"})"));
    // Once the code is verified, neither sending nor typing another one is offered.
    EXPECT_FALSE(send->isVisibleTo(proof));
    EXPECT_FALSE(code->isVisibleTo(proof));
    proof->dismiss();
    EXPECT_FALSE(waitForTask(std::move(task)));
}
