/*
 * Drives the deleted-shipments archive screen over a fake HTTP backend and checks both what it
 * shows and which requests it sends. A test queues page replies first and then calls open(), which
 * builds a provider scope, creates the screen inside it and waits for the first page. From there
 * it finds widgets by key, types or clicks, and compares the widgets with the recorded requests.
 * Screen and scope are replaced on each open(), while the backend and its counts last for the
 * whole test. The range-line test alone needs no screen.
 */
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/premium_data_table.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/providers/deleted_archive_controller.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_management/presentation/archive/archive_filters_panel.h"
#include "features/shipment_management/presentation/archive/deleted_archive_table_model.h"
#include "features/shipment_management/presentation/archive/deleted_shipments_screen.h"
#include "framework/async/launch.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTableView>

using namespace tarvo;

namespace {

// A page of deleted shipments "d-<status>", one per status given.
FakeReply deletedPage(const QStringList& statuses, int total = -1, bool hasMore = false) {
    // An explicit array keeps "data" as [] when no status is given; a default Json would be
    // written as null.
    Json data = Json::array();
    for (const QString& status : statuses)
        data.push_back(shipmentRow(u"d-"_s + status, R"({"delete_reason":"dup","deleted_by_name":"Sara",
                                                        "deleted_at":"2024-05-02T09:30:00Z"})"));
    // The literal above is the same for each row, so the status is written in afterwards by
    // position: data[i] belongs to statuses[i].
    for (qsizetype i = 0; i < statuses.size(); ++i) data[i]["status"] = statuses[i];
    // A negative total, the default, stands for the number of rows: two statuses give total 2 with
    // has_more false, a whole archive on one page.
    const Json answer{{"data", data},
                      {"meta", {{"total", total < 0 ? statuses.size() : total}, {"has_more", hasMore}}}};
    return FakeReply(200, QByteArray::fromStdString(answer.dump()));
}

// The archive of a signed-in user of one role over the fake backend, with a short search delay.
class DeletedShipmentsTest : public ShipmentBackendTest {
protected:
    // Registered once per test, so hits() adds up the reads of all open() calls made in it.
    FakeRoute& pages = backend.on("GET", "/api/v1/shipments");
    // Declared before screen_, so that plain member destruction, which runs in reverse order,
    // would also end the screen before its scope.
    std::unique_ptr<ProviderScope> scope_;
    std::unique_ptr<DeletedShipmentsScreen> screen_;

    void TearDown() override {
        screen_.reset();
        scope_.reset();
        ShipmentBackendTest::TearDown();
    }

    // Replaces the current screen by one for the given role and returns after the first load. A
    // failed load is reported with EXPECT_TRUE, because ASSERT's bare return does not compile in a
    // function that returns a reference.
    DeletedShipmentsScreen& open(UserRole role) {
        screen_.reset();
        scope_.reset();  // scopes end innermost first
        // The profile fixes the role under test. The controller comes from a factory, so each
        // scope makes its own, with a 20 ms delay that still gathers quick keystrokes into one
        // search.
        scope_ = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(
                std::optional<UserProfile>(UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt})),
            deletedArchiveProvider.overrideWith(
                [] { return std::make_unique<DeletedArchiveController>(std::chrono::milliseconds(20)); })});
        screen_ = std::make_unique<DeletedShipmentsScreen>();
        screen_->resize(1300, 900);
        screen_->show();
        EXPECT_TRUE(settled());
        return *screen_;
    }
    // Both halves are needed: a page alone may be the old one while a reload runs, and an idle
    // state alone may have no page yet. The pending events then run, so that tests see updated
    // widgets and not only updated state.
    bool settled() {
        const bool loaded = waitUntil([&] { return !archive().isLoading && archive().page; });
        QCoreApplication::processEvents();
        return loaded;
    }
    // Read anew on each call, so the conditions given to waitUntil see the state as it changes.
    const DeletedArchiveState& archive() { return scope_->container().read(deletedArchiveProvider); }
    // deletedPage() names its rows d-<status>, so the status is enough to find a button: created
    // gives archive-restore-d-created.
    AppIconButton* restoreButton(const QString& status) {
        return findByKey<AppIconButton>(screen_.get(), u"archive-restore-d-"_s + status);
    }
    // Waits for a toast anywhere below the screen's window. If none comes in time the result is
    // null, so callers assert before reading it.
    SnackbarToast* toast() {
        SnackbarToast* shown = nullptr;
        waitUntil([&] { return (shown = screen_->window()->findChild<SnackbarToast*>()) != nullptr; });
        return shown;
    }
};

// Crosses six roles with five statuses. The button exists in all thirty cases; role and status
// together decide whether it is enabled, while the tooltip follows the status alone. A hub manager
// therefore sees "Restore Shipment" on a disabled button for a created shipment.
TEST_F(DeletedShipmentsTest, OnlyRestoringRolesRestoreAndNeverAFinanciallyClosedShipment) {
    const QStringList statuses{u"created"_s, u"in_warehouse"_s, u"delivered"_s, u"partial_delivered"_s,
                               u"returned_to_merchant"_s};
    pages.reply(deletedPage(statuses));
    const struct {
        UserRole role;
        bool restores;
    } cases[] = {{UserRole::platformOwner, true},    {UserRole::admin, true},
                 {UserRole::operation, true},        {UserRole::hubManager, false},
                 {UserRole::customerService, false}, {UserRole::finance, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(userRoleText(c.role).toStdString());
        open(c.role);
        for (const QString& status : statuses) {
            SCOPED_TRACE(status.toStdString());
            AppIconButton* restore = restoreButton(status);
            ASSERT_NE(restore, nullptr);
            // Closed is everything but the two named statuses, so a status added to the list above
            // counts as closed unless it is named here as well.
            const bool closed = status != u"created" && status != u"in_warehouse";
            EXPECT_EQ(restore->isEnabled(), c.restores && !closed);
            EXPECT_EQ(restore->toolTip(),
                      closed ? u"Financially closed. Review accounting before restoring."_s : u"Restore Shipment"_s);
        }
    }
}

// Calls rangeText() on hand-made states. The first row is index × 50 + 1 and the last adds the
// rows present: index 2 with 20 rows gives 101–120. An empty page reads 0–0, not 1–0.
TEST_F(DeletedShipmentsTest, TheRangeLineCountsThePageOfFifty) {
    const struct {
        int pageIndex;
        int rows;
        int total;
        const char* line;
    } cases[] = {
        {0, 0, 0, "Showing 0–0 of 0 deleted shipments"},
        {1, 50, 120, "Showing 51–100 of 120 deleted shipments"},
        {2, 20, 120, "Showing 101–120 of 120 deleted shipments"},
    };
    for (const auto& c : cases) {
        DeletedArchiveState state;
        state.paging.currentPageIndex = c.pageIndex;
        state.page = ShipmentPage{QList<Shipment>(c.rows), c.total, false, std::nullopt};
        // The expected lines hold an en dash, which Latin-1 does not have, so they are decoded as
        // UTF-8.
        EXPECT_EQ(DeletedShipmentsScreen::rangeText(state), QString::fromUtf8(c.line));
    }
}

TEST_F(DeletedShipmentsTest, WaybillNumbersAreNeverCutWhileTheTableHasRoom) {
    pages.reply(deletedPage({u"created"_s, u"delivered"_s}));
    pages.reply(deletedPage({u"created"_s, u"delivered"_s}));
    DeletedShipmentsScreen& screen = open(UserRole::admin);
    QTableView* view = screen.table()->tableView();
    ASSERT_TRUE(waitUntil([&] { return view->model()->rowCount() == 2; }));
    QCoreApplication::processEvents();
    const int waybill = int(DeletedArchiveColumn::waybill);
    // Makes sure the enum value really points at the waybill column; otherwise the width check
    // below would measure some other text.
    ASSERT_TRUE(view->model()->data(view->model()->index(0, waybill)).toString().startsWith(u"AWB-d-"_s));
    // QTableView makes sizeHintForColumn protected while its base class has it public, so the call
    // goes through the base type and still reaches the table's own version.
    EXPECT_GE(view->columnWidth(waybill), static_cast<QAbstractItemView*>(view)->sizeHintForColumn(waybill));
}

TEST_F(DeletedShipmentsTest, AnEmptyArchiveShowsTheEmptyTableWithoutPaging) {
    pages.reply(deletedPage({}));
    DeletedShipmentsScreen& screen = open(UserRole::admin);
    EXPECT_EQ(findByKey<ThemedText>(&screen, u"archive-range"_s)->text(), u"Showing 0–0 of 0 deleted shipments"_s);
    EXPECT_TRUE(screen.table()->isShowingEmpty());
    // The footer is hidden, not absent, so it is found by key first. isVisibleTo() asks about the
    // footer within the screen, whether or not the window itself is on display.
    EXPECT_FALSE(findByKey<QWidget>(&screen, u"archive-footer"_s)->isVisibleTo(&screen));
}

// The read count carries this test: open() makes read 1, the search 2, the status choice 3 and
// clearing 4. Each step waits for its read before the next one starts.
TEST_F(DeletedShipmentsTest, FiltersReloadTheFirstPageAndClearingAlsoEmptiesTheSearch) {
    pages.reply(deletedPage({u"created"_s}));
    DeletedShipmentsScreen& screen = open(UserRole::admin);
    auto* search = findByKey<QLineEdit>(&screen, u"archive-search"_s);
    auto* status = findByKey<QComboBox>(&screen, u"archive-status"_s);
    ASSERT_TRUE(search && status);

    QTest::keyClicks(search, u"AWB"_s);
    // Accepts more than two reads, so that one read per keystroke fails in the exact check below
    // instead of as a wait that ran out.
    ASSERT_TRUE(waitUntil([&] { return pages.hits() >= 2 && !archive().isLoading; }));
    EXPECT_EQ(pages.hits(), 2);  // typing is waited for: one read for the whole text
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).last().queryValue(u"q"_s), u"AWB"_s);

    status->setCurrentIndex(status->findData(int(ShipmentStatus::delivered)));
    ASSERT_TRUE(waitUntil([&] { return pages.hits() == 3 && !archive().isLoading; }));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).last().queryValue(u"statuses[0]"_s), u"delivered"_s);

    click(&screen, u"archive-clear-filters"_s);
    ASSERT_TRUE(waitUntil([&] { return pages.hits() == 4 && !archive().isLoading; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(search->text().isEmpty());
    // Entry 0 is the choice without a status, which is why the last request carries no
    // statuses[0].
    EXPECT_EQ(status->currentIndex(), 0);
    const RecordedRequest cleared = backend.requestsTo("GET", u"/api/v1/shipments"_s).last();
    EXPECT_TRUE(cleared.queryValue(u"q"_s).isEmpty());
    // isNull() is stricter than the isEmpty() above: an empty status value in the request would
    // not pass.
    EXPECT_TRUE(cleared.queryValue(u"statuses[0]"_s).isNull());
    EXPECT_TRUE(archive().search.isEmpty());
}

TEST_F(DeletedShipmentsTest, ARestoreSendsOnceReloadsAndReportsItsOwnOutcome) {
    const struct {
        int status;
        AppFeedbackKind kind;
        const char* message;
    } cases[] = {
        {200, AppFeedbackKind::success, "Shipment restored successfully"},
        {422, AppFeedbackKind::error, "Already active"},
    };
    pages.reply(deletedPage({u"created"_s}));
    FakeRoute& restoreRoute = backend.on("POST", u"/api/v1/shipments/d-created/restore"_s);
    // Both replies carry the same message, so the success case also shows that the screen uses its
    // own text there and the server's text only for the error.
    for (const auto& c : cases) restoreRoute.reply(c.status, R"({"message":"Already active"})");  // in turn
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        DeletedShipmentsScreen& screen = open(UserRole::admin);
        // The backend outlives open(), so the second case starts with one restore already
        // recorded. Both counts are taken after open(), or its own page read would pass for the
        // reload.
        const int restores = int(backend.requestsTo("POST", u"/api/v1/shipments/d-created/restore"_s).size());
        const int reads = pages.hits();
        QTest::mouseClick(restoreButton(u"created"_s), Qt::LeftButton);
        AppDialog* dialog = waitForOpenDialog(screen);
        ASSERT_NE(dialog, nullptr);
        auto* note = dialog->findChild<QPlainTextEdit*>(u"restore-note"_s);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->toPlainText(), u"Administrative restore from deleted archive"_s);
        // Nothing is typed: the prefilled note is enough for the dialog to accept the press.
        QTest::mouseClick(dialog->findChild<QWidget*>(u"restore-confirm"_s), Qt::LeftButton);
        SnackbarToast* shown = toast();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->kind(), c.kind);
        EXPECT_EQ(shown->message(), QString::fromUtf8(c.message));
        EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/shipments/d-created/restore"_s).size(), restores + 1);
        EXPECT_TRUE(waitUntil([&] { return pages.hits() == reads + 1; }));  // the archive reloads either way
    }
}

TEST_F(DeletedShipmentsTest, CancellingTheRestoreSendsNothing) {
    pages.reply(deletedPage({u"created"_s}));
    DeletedShipmentsScreen& screen = open(UserRole::operation);
    QTest::mouseClick(restoreButton(u"created"_s), Qt::LeftButton);
    AppDialog* dialog = waitForOpenDialog(screen);
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QWidget*>(u"restore-cancel"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    // A request could still be waiting in the event queue when the dialog closes, so the queue
    // runs before the list is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipments/d-created/restore"_s).isEmpty());
}

TEST_F(DeletedShipmentsTest, GalleryInArabicAndEnglish) {
    pages.reply(deletedPage({u"created"_s, u"delivered"_s, u"out_for_delivery"_s}, 3));
    for (const char* language : {"ar", "en"}) {
        // Comes before open(), so that the new screen is built under this language.
        ScopedLanguage scoped(QString::fromLatin1(language));
        DeletedShipmentsScreen& screen = open(UserRole::admin);
        EXPECT_TRUE(unnamedControls(&screen).isEmpty()) << unnamedControls(&screen).join(u", "_s).toStdString();
        const QString path = galleryImagePath(u"deleted_shipments_"_s + QString::fromLatin1(language));
        // Checks only that the PNG was written; the picture is not compared with anything.
        EXPECT_TRUE(grabToPng(&screen, path)) << path.toStdString();
    }
}

}  // namespace
