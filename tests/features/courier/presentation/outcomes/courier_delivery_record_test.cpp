/*
 * Checks how a delivery is recorded: at once through the fast sheet, and through the device's
 * offline queue when the backend cannot be reached. The offline test starts this same program
 * again as a child, which saves one delivery against a dead address and exits. The parent then
 * plays the restarted app: it reads the queue the child left, syncs twice and expects a single
 * request. Parent and child share nothing but the stored queue, so the parent must clear it before
 * starting the child.
 */
#include "core/models/pending_offline_action.h"
#include "core/services/offline_service.h"
#include "core/services/preference_store.h"
#include "core/services/sync_service.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "features/courier/presentation/outcomes/courier_fast_delivered_sheet.h"
#include "features/courier/presentation/outcomes/courier_proof_dialog.h"
#include "features/courier/presentation/providers/courier_outcome_recording.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/json_assertions.h"
#include "support/offline_queue_entries.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// Set for the child the offline test starts: it records one delivery and ends.
constexpr char childVariable[] = "TARVO_COURIER_OFFLINE_RECORDER";

// A shipment with 120 still to collect, which is the amount the fast sheet is expected to record.
Shipment parcel() {
    Json row = shipmentRow(u"s1"_s, R"({"status":"out_for_delivery","amount_to_collect":120})");
    return Shipment::fromJson(row);
}

// Gives the tests a fake platform, a provider scope with a one-second position limit, and a
// visible window for the dialogs to open over.
class CourierDeliveryRecordTest : public ShipmentBackendTest {
protected:
    ScopedFakePlatform platform;
    // Held by pointer so that it can be created after the base set-up and dropped before the base
    // tear-down.
    std::unique_ptr<ProviderScope> scope;
    QWidget window;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        scope = std::make_unique<ProviderScope>(
            std::vector<ProviderOverride>{courierRecordPositionLimitProvider.overrideWithValue(std::chrono::milliseconds(1s))});
        window.resize(900, 1400);
        window.show();
    }
    void TearDown() override {
        // Events already posted are handled while the scope and the backend still exist.
        QApplication::processEvents();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    QList<PendingOfflineAction> queued() const { return waitForTask(OfflineService().getPendingActions()); }
    QList<RecordedRequest> deliveries() const { return backend.requestsTo("POST", u"/api/v1/shipments/s1/delivery"_s); }
};

// An address where nothing listens: every request to it fails for want of a connection.
QUrl unreachableAddress() {
    // With no port given, the system picks a free one. Closing the server gives it up again, so
    // connections to it are refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // Must be read before close(), since a server that is not listening reports port 0.
    const quint16 port = server.serverPort();
    server.close();
    return QUrl(u"http://127.0.0.1:%1"_s.arg(port));
}

}  // namespace

TEST_F(CourierDeliveryRecordTest, TheFastSheetRecordsTheWholeAmountInCashOrHandsOverToTheProofDialog) {
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    // The task is kept rather than awaited here, because it finishes when the sheet is answered,
    // and the test has to click in between.
    auto task = showCourierFastDeliveredSheetOver(&window, parcel());
    AppDialog* sheet = waitForOpenDialog(window);
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->findChild<PaintedButton*>(u"courier-fast-confirm"_s), Qt::LeftButton);
    EXPECT_EQ(waitForTask(std::move(task)), CourierFastDeliveredResult::recorded);
    ASSERT_EQ(deliveries().size(), 1);
    // The whole amount due, 120, is sent as cash without the courier typing anything.
    EXPECT_THAT(deliveries().first().body,
                JsonIs(R"({"status":"delivered","collected_amount":120.0,"collection_method":"cash",
                           "notes":"Zazudiz full delivery recorded via courier app"})"));

    auto adjusting = showCourierFastDeliveredSheetOver(&window, parcel());
    sheet = waitForOpenDialog(window);
    ASSERT_NE(sheet, nullptr);
    QTest::mouseClick(sheet->findChild<PaintedButton*>(u"courier-fast-adjust"_s), Qt::LeftButton);
    EXPECT_EQ(waitForTask(std::move(adjusting)), CourierFastDeliveredResult::adjust);
    // Still one request: choosing to adjust closes the sheet without recording, and the caller is
    // left to open the proof dialog.
    EXPECT_EQ(deliveries().size(), 1);
}

TEST_F(CourierDeliveryRecordTest, ADeliveryRecordedWhileTheBackendIsUnreachableReachesItOnceAfterARestart) {
    // The queue outlives a program run, so an entry from an earlier one would spoil the count of 1
    // below.
    ASSERT_TRUE(clearOfflineQueue(preferences()));
    QProcess recorder;
    auto environment = QProcessEnvironment::systemEnvironment();
    // Without this variable the child skips its test and records nothing.
    environment.insert(QString::fromLatin1(childVariable), u"1"_s);
    // Lets the child show its windows without a display.
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    recorder.setProcessEnvironment(environment);
    recorder.setStandardOutputFile(QProcess::nullDevice());
    recorder.setStandardErrorFile(QProcess::nullDevice());
    // Runs this same executable, limited to the recording test.
    recorder.start(QCoreApplication::applicationFilePath(),
                   {u"--gtest_filter=CourierDeliveryRecordChild.RecordsADeliveryWithoutABackend"_s});
    ASSERT_TRUE(recorder.waitForStarted(30'000));
    ASSERT_TRUE(recorder.waitForFinished(240'000));
    ASSERT_EQ(recorder.exitStatus(), QProcess::NormalExit);
    // A failed check in the child gives a non-zero code, but a skipped test also ends with 0. The
    // queue size below is what proves that something was recorded.
    ASSERT_EQ(recorder.exitCode(), 0) << "the recording program failed";

    // This program is the restart: the record waits in the device's queue with its key.
    const QList<PendingOfflineAction> waiting = queued();
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting.first().type, u"record_courier_delivery"_s);
    // The key was stored together with the action in the child, before any request got through.
    const QString key = waiting.first().payload["idempotencyKey"].get<QString>();
    ASSERT_FALSE(key.isEmpty());

    backend.on("POST", "/api/v1/storage/courier_signatures/upload").reply(200, R"({"data":{"path":"sig/s.png"}})");
    backend.on("POST", "/api/v1/shipments/s1/delivery").reply(200, "{}");
    // The first pass sends the action and takes it off the queue, so the second finds nothing to
    // send. If the entry stayed behind, the delivery would be posted twice.
    const SyncResult first = waitForTask(SyncService().syncPendingActions());
    const SyncResult second = waitForTask(SyncService().syncPendingActions());
    EXPECT_EQ(first.synced, 1);
    EXPECT_EQ(second.synced, 0);
    ASSERT_EQ(deliveries().size(), 1);
    // The request carries the stored key, not a fresh one, so a repeated send could be recognised
    // as the same delivery.
    EXPECT_EQ(deliveries().first().headers.value("Idempotency-Key"), key.toLatin1());
    EXPECT_TRUE(queued().isEmpty());
}

// The recording side of the offline test: the courier fills the proof dialog and saves while nothing
// answers at the backend's address. Does nothing in a normal run.
class CourierDeliveryRecordChild : public CourierDeliveryRecordTest {};

// Swaps the client for one at a dead address, fills in and confirms the proof dialog, and leaves
// the resulting action in the queue for the parent.
TEST_F(CourierDeliveryRecordChild, RecordsADeliveryWithoutABackend) {
    if (qEnvironmentVariable(childVariable).isEmpty()) GTEST_SKIP() << "runs only as the recorder of the offline test";
    std::shared_ptr<LaravelTarvoBackend> dead;
    dead = std::make_shared<LaravelTarvoBackend>(unreachableAddress().toString(), store, std::chrono::seconds(10));
    LaravelScope::overrideForTests(dead, store);
    auto task = showCourierProofDialogOver(&window, parcel(), ShipmentStatus::delivered, u"Proof of Delivery"_s,
                                           std::nullopt, {});
    AppDialog* proof = waitForOpenDialog(window);
    ASSERT_NE(proof, nullptr);
    QTest::keyClicks(proof->findChild<QLineEdit*>(u"courier-proof-recipient"_s), u"Mona"_s);
    QTest::mouseClick(proof->findChild<AppButton*>(u"courier-proof-save"_s), Qt::LeftButton);
    // The confirmation is a second dialog under the same window while the first one is still
    // there, so the search takes a visible dialog other than the proof.
    AppDialog* confirm = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (AppDialog* open : window.findChildren<AppDialog*>())
            if (open != proof && open->isVisible()) confirm = open;
        return confirm != nullptr;
    }));
    QTest::mouseClick(confirm->findChild<AppButton*>(u"app_confirm_accept"_s), Qt::LeftButton);
    // The dialog reports success although no request got through, because a queued delivery counts
    // as recorded.
    ASSERT_TRUE(waitForTask(std::move(task)));
    // The entry must stay in the queue at the end, as the parent reads it after this process has
    // exited.
    ASSERT_EQ(queued().size(), 1);
    // Puts the fixture's own client back before the tear-down runs.
    LaravelScope::overrideForTests(client, store);
}
