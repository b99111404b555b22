/*
 * Runs the Excel export from the bulk menu of the shipments screen and checks what the user is
 * told afterwards. A fake file dialog stands in for the real one: with no target set it acts as
 * cancelled, otherwise the export writes to the given path inside a temporary folder. Cancelling,
 * a saved file and a path that cannot be written are covered.
 */
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "features/shipment_management/presentation/list/shipment_management_fixture.h"
#include "support/fake_file_selection.h"
#include "support/scoped_fake_platform.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMenu>

using namespace tarvo;

namespace {

class ShipmentTableExportTest : public ShipmentManagementTest {
protected:
    ScopedFakePlatform platform;
    QTemporaryDir folder;

    // Presses "Export Excel" in the bulk bar's menu and waits until the export has ended.
    void exportSelection(ShipmentManagementScreen& screen) {
        auto* more = findByKey<AppActionCluster>(&screen, u"bulk-more"_s);
        const QList<QAction*> entries = more->overflowMenu()->actions();
        ASSERT_FALSE(entries.isEmpty());
        // Taken before the press, so that earlier exports in the same test do not satisfy the wait
        // below.
        const auto asked = platform.fileSelection().calls().size();
        entries.first()->trigger();
        // This sees the save dialog being asked for; the toast and the reload need waits of their
        // own in the tests.
        ASSERT_TRUE(waitUntil([&] { return platform.fileSelection().calls().size() == asked + 1; }));
    }
    // Searches the whole window, not just the screen, and gives null if no toast turns up in time,
    // so callers assert the result.
    SnackbarToast* toastOf(QWidget& screen) {
        SnackbarToast* toast = nullptr;
        waitUntil([&] { return (toast = screen.window()->findChild<SnackbarToast*>()) != nullptr; });
        return toast;
    }
};

}  // namespace

TEST_F(ShipmentTableExportTest, TheExportReportsItsOwnOutcome) {
    pages.reply(shipmentPageReply(u"p"_s, 3, 3));
    ShipmentManagementScreen& screen = open(UserRole::merchant);
    screen.toggleAllVisible();
    // Drops the second of three selected rows, which leaves the two that the message counts.
    screen.toggleShipmentSelection(screen.selectedShipments()[1]);

    exportSelection(screen);  // the save dialog is cancelled: nothing is said, nothing reloads
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.window()->findChild<SnackbarToast*>(), nullptr);
    // Read before the successful export, so the reload shows up as exactly one more request.
    const auto reads = pageRequests().size();

    const QString target = folder.filePath(u"shipments.xlsx"_s);
    platform.fileSelection().setSaveFile(target);
    exportSelection(screen);
    SnackbarToast* saved = toastOf(screen);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->kind(), AppFeedbackKind::success);
    EXPECT_EQ(saved->message(), u"Exported 2 shipments"_s);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(waitUntil([&] { return pageRequests().size() == reads + 1; }));  // the table reloads
}

TEST_F(ShipmentTableExportTest, AFileThatCannotBeWrittenShowsTheFailure) {
    pages.reply(shipmentPageReply(u"p"_s, 1, 1));
    ShipmentManagementScreen& screen = open(UserRole::admin);
    screen.toggleAllVisible();
    QFile blocker(folder.filePath(u"not-a-folder"_s));  // a file where the folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path runs through a regular file, so it cannot be opened for writing whatever rights the
    // user has.
    platform.fileSelection().setSaveFile(folder.filePath(u"not-a-folder/x.xlsx"_s));
    exportSelection(screen);
    SnackbarToast* failed = toastOf(screen);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->kind(), AppFeedbackKind::error);
}
