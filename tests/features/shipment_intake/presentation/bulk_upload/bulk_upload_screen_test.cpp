/*
 * Drives the bulk upload screen as a user would: choose a workbook, see its rows checked and
 * priced, import them. The fixture replaces the backend, the file dialog and the signed-in user,
 * while the workbook is a real file that the screen reads itself. A read leads to price quotes, a
 * recorded batch and a preview; an import posts the rows one by one and then marks the batch as
 * uploaded. Work finishes through the event loop, so the tests wait for a state before they check
 * it. A screen must be destroyed before the provider scope it was opened in.
 */
#include "core/localization/app_currency_registry.h"
#include "core/localization/business_terms.h"
#include "core/spreadsheets/excel_export.h"
#include "core/spreadsheets/workbook.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/clamped_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_preview_table.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_report.h"
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_screen.h"
#include "framework/state/root_container.h"
#include "support/fake_file_selection.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <thread>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#include <QtCore/QScopeGuard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTableWidget>

using namespace tarvo;

namespace {

// Four rows of the generic layout; the third has a phone that fails its check.
QByteArray uploadWorkbook() {
    Workbook book;
    // A new workbook already has a sheet, which is filled here instead of adding a second one.
    Sheet& sheet = book.sheet(book.sheets().front().name());
    sheet.appendRow(
        {u"Customer Name"_s, u"Mobile"_s, u"Address"_s, u"City"_s, u"Area"_s, u"COD Amount"_s, u"Waybill"_s});
    sheet.appendRow({u"A"_s, u"01012345671"_s, u"1 Nile St"_s, u"Cairo"_s, u"Cairo"_s, u"100"_s, u"W-1"_s});
    sheet.appendRow({u"B"_s, u"01012345672"_s, u"2 Nile St"_s, u"Cairo"_s, u"Cairo"_s, u"200"_s, u"W-2"_s});
    sheet.appendRow({u"X"_s, u"12"_s, u"3 Nile St"_s, u"Cairo"_s, u"Cairo"_s, u"300"_s, u"W-3"_s});
    sheet.appendRow({u"C"_s, u"01012345674"_s, u"4 Nile St"_s, u"Cairo"_s, u"Cairo"_s, u"400"_s, u"W-4"_s});
    return encodeExcelExport(book);
}

// The screen of a signed-in user over the fake backend, a fake file dialog that picks a workbook and
// one zone, "Cairo"; the country in force is not Egypt, so only the sheet decides which regions exist.
class BulkUploadScreenTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    QTemporaryDir folder;
    // Declared before the screen, so that the screen goes first if both are still alive when the
    // fixture is destroyed.
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<BulkUploadScreen> screen;

    void SetUp() override {
        ShipmentBackendTest::SetUp();
        AppCurrencyRegistry::update({.countryCode = u"SA"_s, .currencyCode = u"SAR"_s});
        // Replies for a read and a finished import: no waybill exists yet, each quote is 40, and
        // the batch gets the id b9, which is the id in the path of the last reply.
        backend.on("GET", "/api/v1/shipments/existing").reply(200, R"({"data":{"existing":[]}})");
        backend.on("GET", "/api/v1/pricing/quote").reply(200, R"({"data":{"final_cost":40}})");
        backend.on("POST", "/api/v1/shipment-upload-batches").reply(201, R"({"data":{"id":"b9"}})");
        backend.on("POST", "/api/v1/shipment-upload-batches/b9/uploaded").reply(200, "{}");
    }
    void TearDown() override {
        // The screen goes before its scope, and both before the base fixture takes the backend
        // down.
        screen.reset();
        scope.reset();
        // The registry is shared by the whole process, so Egypt is put back for the tests that run
        // after this one.
        AppCurrencyRegistry::update({.countryCode = u"EG"_s, .currencyCode = u"EGP"_s});
        ShipmentBackendTest::TearDown();
    }

    // Writes the bytes to the same name on each call, so a later call replaces the earlier
    // workbook, and makes the file dialog return that path.
    QString pickedFile(const QByteArray& bytes) {
        const QString path = folder.filePath(u"orders.xlsx"_s);
        // The file closes when the function returns, so the bytes are written out before the
        // screen opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        platform.fileSelection().setOpenFile(path);
        return path;
    }

    // Staff are offered two merchants; a merchant none, as the directory gives.
    BulkUploadScreen& open(UserRole role, int width = 1200) {
        const QList<Json> merchants =
            role == UserRole::merchant
                ? QList<Json>()
                : QList<Json>{Json{{"id", "m1"}, {"store_name", "Shop"}}, Json{{"id", "m2"}, {"full_name", "Hany"}}};
        // Assigning a new scope destroys the old one at once. A test that opens the screen a
        // second time must therefore reset the old screen first.
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(
                std::optional<UserProfile>(UserProfile{u"u1"_s, u"N"_s, role, u"co1"_s, 0, std::nullopt})),
            bulkUploadMerchantsProvider.overrideWithValue(merchants),
            zonesProvider.overrideWithValue(QList<Zone>{{.id = 1, .name = u"Cairo"_s, .baseCost = 30}})});
        screen = std::make_unique<BulkUploadScreen>();
        screen->resize(width, 900);
        screen->show();
        // Lets the shown screen lay itself out and read its providers before the test touches a
        // control.
        QCoreApplication::processEvents();
        return *screen;
    }
    // Index 0 is m1, the first merchant in the list; there is no entry for "none" before it.
    void chooseMerchant(int index) {
        findByKey<QComboBox>(screen.get(), u"bulk-upload-merchant"_s)->setCurrentIndex(index);
    }
    AppButton* button(const QString& key) { return findByKey<AppButton>(screen.get(), key); }
    // Presses the button and waits until the screen is no longer busy.
    void press(const QString& key) {
        click(button(key));
        // The choose button shows loading while the screen works, so waiting on it serves for an
        // import as well as for a read.
        EXPECT_TRUE(waitUntil([&] { return !button(u"bulk-upload-choose"_s)->isLoading(); }));
        // Handles what the end of the work has posted, such as replaced widgets, before the test
        // looks at the screen.
        QCoreApplication::processEvents();
    }
    // Null while nothing is previewed, so tests also use it to ask whether a read has left rows.
    QTableWidget* preview() { return screen->findChild<QTableWidget*>(u"upload-preview-table"_s); }
    // The customer names of all shipments posted so far, in order and including refused ones. A
    // row sent twice appears twice.
    QStringList createdNames() const {
        QStringList names;
        for (const auto& request : backend.requestsTo("POST", u"/api/v1/shipments"_s))
            names << jsonOf(request.body)["customer_name"].get<QString>();
        return names;
    }
};

}  // namespace

TEST_F(BulkUploadScreenTest, AReadIsPricedRecordedAndPreviewedThenAnImportFailingPartWayNeverCreatesARowTwice) {
    // The replies are used in order. The first import spends 201 on A and 422 on B and stops
    // there; the second spends the last two on B and C.
    backend.on("POST", "/api/v1/shipments")
        .reply(201, R"({"data":{"id":"s1"}})")
        .reply(422, R"({"message":"bad phone"})")
        .reply(201, R"({"data":{"id":"s2"}})")
        .reply(201, R"({"data":{"id":"s3"}})");
    open(UserRole::admin);
    pickedFile(uploadWorkbook());
    chooseMerchant(0);
    press(u"bulk-upload-choose"_s);

    ASSERT_TRUE(preview()) << "the read's valid rows are previewed";
    // Four rows were read and the one with phone "12" failed its check, which leaves A, B and C.
    EXPECT_EQ(preview()->rowCount(), 3);
    EXPECT_EQ(findByKey<AppStatusChip>(screen.get(), u"upload-report-valid"_s)->label(), u"Valid Rows  3"_s);
    EXPECT_EQ(findByKey<AppStatusChip>(screen.get(), u"upload-report-errors"_s)->label(), u"Errors  1"_s);
    EXPECT_EQ(button(u"bulk-upload-import"_s)->text(), u"Import Valid Rows Only"_s);
    // 40 is the final cost of the quote; the zone's own base cost is 30, so the two cannot be
    // mixed up.
    EXPECT_EQ(preview()->item(0, 5)->text(), u"40"_s) << "each row priced by its zone's quote";
    const auto batches = backend.requestsTo("POST", u"/api/v1/shipment-upload-batches"_s);
    // The batch is recorded by the read itself, before any import, and names the merchant chosen
    // above.
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(jsonOf(batches[0].body)["merchant_id"], "m1");
    EXPECT_FALSE(findByKey<QComboBox>(screen.get(), u"bulk-upload-merchant"_s)->isEnabled())
        << "the merchant stays while rows are previewed";

    press(u"bulk-upload-import"_s);
    ASSERT_TRUE(preview());
    EXPECT_EQ(preview()->rowCount(), 2) << "the row created before the failure leaves the preview";
    EXPECT_EQ(preview()->item(0, 1)->text(), u"B"_s);
    // A batch is marked as uploaded only when its import has come to an end, so a failure part way
    // sends no mark.
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipment-upload-batches/b9/uploaded"_s).isEmpty());

    // Pressing import again resumes with the rows still previewed, B and then C.
    press(u"bulk-upload-import"_s);
    EXPECT_EQ(createdNames(), (QStringList{u"A"_s, u"B"_s, u"B"_s, u"C"_s})) << "A is never sent twice";
    EXPECT_FALSE(preview());
    EXPECT_TRUE(screen->findChild<AppEmptyView*>(u"bulk-upload-empty"_s));
    EXPECT_FALSE(screen->findChild<BulkUploadReport*>()) << "the report goes with the imported rows";
    const auto marks = backend.requestsTo("POST", u"/api/v1/shipment-upload-batches/b9/uploaded"_s);
    // One mark for the whole batch, although it took two imports to finish it.
    ASSERT_EQ(marks.size(), 1);
    EXPECT_EQ(jsonOf(marks[0].body)["partially_uploaded"], true) << "the read had an error row";
    EXPECT_FALSE(button(u"bulk-upload-import"_s)->isEnabled());
}

// The screen is put into a window of fixed size, because a tall report could otherwise push the
// window's minimum height up instead of scrolling.
TEST_F(BulkUploadScreenTest, AReadWorkbookScrollsWithThePageAndNeverGrowsTheWindow) {
    open(UserRole::merchant);
    // The page in a window on a small screen, as the program shows it.
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(screen.get());
    // Adding the screen to the layout makes the window its parent, and a parent deletes its
    // children, while the fixture's pointer owns the screen too. The guard is declared after the
    // window, so it runs first and takes the screen out before the window is destroyed, also when
    // an ASSERT leaves the test early.
    const auto giveBack = qScopeGuard([&] { screen->setParent(nullptr); });
    window.resize(1000, 600);
    window.show();
    pickedFile(uploadWorkbook());
    press(u"bulk-upload-choose"_s);
    ASSERT_TRUE(preview());
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(1000, 600));
    auto* body = findByKey<QScrollArea>(screen.get(), u"bulk-upload-body"_s);
    // Without a scroll range the last check would prove nothing, as the import button would be in
    // view from the start.
    ASSERT_GT(body->verticalScrollBar()->maximum(), 0) << "the report and the preview are taller than the room";
    AppButton* import = button(u"bulk-upload-import"_s);
    body->ensureWidgetVisible(import);
    QCoreApplication::processEvents();
    // The button's rectangle is mapped into the viewport and must lie inside it completely, so a
    // button cut off at the edge fails.
    EXPECT_TRUE(body->viewport()->rect().contains(
        QRect(import->mapTo(body->viewport(), QPoint(0, 0)), import->size())));
}

TEST_F(BulkUploadScreenTest, FailuresReadTheirOwnTextAndTheMerchantFieldFollowsSellerMode) {
    // Builds its own scope instead of calling open, because here both lists have to fail.
    scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
        userProfileProvider.overrideWithValue(
            std::optional<UserProfile>(UserProfile{u"u1"_s, u"N"_s, UserRole::admin, u"co1"_s, 0, std::nullopt})),
        bulkUploadMerchantsProvider.overrideWith([](Ref&) -> QCoro::Task<QList<Json>> {
            // The unreachable co_return below makes this lambda a coroutine. Without it the error
            // would be thrown while the task is being created and not when it is awaited.
            throw std::runtime_error("merchant list is down");
            co_return QList<Json>();
        }),
        zonesProvider.overrideWith([](Ref&) -> QCoro::Task<QList<Zone>> {
            throw std::runtime_error("zones are down");
            co_return QList<Zone>();
        })});
    screen = std::make_unique<BulkUploadScreen>();
    screen->resize(1200, 900);
    screen->show();
    QWidget* merchants = findByKey<QWidget>(screen.get(), u"bulk-upload-merchants"_s);
    // The error view appears only after the failed task has been delivered, so it is waited for.
    // The message must also be visible, not just present.
    ASSERT_TRUE(waitUntil([&] {
        auto* message = merchants->findChild<ClampedText*>(u"app_error_message"_s);
        return message && message->isVisible();
    }));
    EXPECT_EQ(merchants->findChild<ClampedText*>(u"app_error_message"_s)->text(),
              u"Failed to load merchants: merchant list is down"_s);
    // Toasts are children of the window, and the newest is the last child. Returns null while
    // there is none.
    const auto lastToast = [&] {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? nullptr : toasts.last();
    };
    click(button(u"bulk-upload-template"_s));
    ASSERT_TRUE(waitUntil([&] { return lastToast() != nullptr; }));
    EXPECT_EQ(lastToast()->message(), u"Unable to generate upload template: zones are down"_s);

    click(button(u"bulk-upload-choose"_s));
    // The toast about the template may still be the last one for a moment, so the wait is for the
    // new text and not for any toast.
    ASSERT_TRUE(waitUntil([&] { return lastToast()->message() == u"Choose the merchant first"_s; }));
    EXPECT_EQ(lastToast()->kind(), AppFeedbackKind::info);

    // Seller mode is a setting of the whole process that the open screen follows live. It is
    // turned off again below, which checks the way back and leaves the setting as other tests
    // expect it.
    BusinessTerms::setSeller(true);
    EXPECT_TRUE(waitUntil([&] { return !merchants->isVisible(); }));
    BusinessTerms::setSeller(false);
    EXPECT_TRUE(waitUntil([&] { return merchants->isVisible(); }));
}

TEST_F(BulkUploadScreenTest, WhoMustChooseAMerchantAndWhatACancelledOrFailedReadLeaves) {
    open(UserRole::operation);
    // A readable workbook is ready, so the missing merchant is the only thing that can keep the
    // dialog from opening.
    pickedFile(uploadWorkbook());
    click(button(u"bulk-upload-choose"_s));
    QCoreApplication::processEvents();
    EXPECT_TRUE(platform.fileSelection().calls().isEmpty()) << "staff choose the merchant before the dialog opens";

    // The second half runs as a merchant, which takes a new scope; the old screen has to go before
    // it.
    screen.reset();
    scope.reset();
    open(UserRole::merchant);
    EXPECT_FALSE(findByKey(screen.get(), u"bulk-upload-merchant"_s)->isVisible()) << "a merchant imports as itself";
    // No path stands for a dialog that the user closed without choosing.
    platform.fileSelection().setOpenFile(std::nullopt);
    press(u"bulk-upload-choose"_s);
    EXPECT_EQ(platform.fileSelection().calls().size(), 1);
    EXPECT_FALSE(findByKey(screen.get(), u"bulk-upload-file"_s)->isVisible()) << "a cancelled dialog changes nothing";
    // Opening the screen sends nothing either, as the profile, merchants and zones come from the
    // scope.
    EXPECT_TRUE(backend.requests().isEmpty());

    // Plain text under the name orders.xlsx is not a workbook, so the read fails after the file
    // was chosen. The file name stays visible then, unlike after a cancelled dialog.
    pickedFile("name,phone\n");
    press(u"bulk-upload-choose"_s);
    EXPECT_FALSE(preview());
    EXPECT_TRUE(findByKey(screen.get(), u"bulk-upload-file"_s)->isVisible());
    EXPECT_FALSE(button(u"bulk-upload-import"_s)->isEnabled());
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/shipment-upload-batches"_s).isEmpty())
        << "a failed read records no batch";
    EXPECT_TRUE(unnamedControls(screen.get()).isEmpty()) << unnamedControls(screen.get()).join(u", "_s).toStdString();
}

#ifdef Q_OS_UNIX
TEST_F(BulkUploadScreenTest, AReadCanBeCancelledWhileItRunsAndLeavesNothingBehind) {
    open(UserRole::merchant);
    EXPECT_FALSE(button(u"bulk-upload-cancel-read"_s)->isVisible());
    // A pipe in place of the file holds the read on its worker thread until the test lets the bytes through.
    const QString path = folder.filePath(u"held.xlsx"_s);
    // Opening a named pipe for reading blocks until some other side opens it for writing, which
    // keeps the read unfinished for as long as the test wants. Only Unix systems have mkfifo,
    // hence the condition around this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    platform.fileSelection().setOpenFile(path);
    click(button(u"bulk-upload-choose"_s));
    ASSERT_TRUE(waitUntil([&] { return button(u"bulk-upload-cancel-read"_s)->isVisible(); }));
    EXPECT_TRUE(button(u"bulk-upload-choose"_s)->isLoading());

    // Cancelled before the first byte is written, so the read cannot have finished earlier by
    // chance.
    click(button(u"bulk-upload-cancel-read"_s));
    // Opening and writing the pipe can block until the reader takes part, so it happens on a
    // thread of its own while this one keeps the event loop running.
    std::thread writer([path, bytes = uploadWorkbook()] {
        QFile pipe(path);
        if (pipe.open(QIODevice::WriteOnly)) pipe.write(bytes);
    });
    // The result is kept and asserted only after the join. An ASSERT here would return with the
    // thread still joinable, and destroying such a thread ends the program.
    const bool settled = waitUntil([&] { return !button(u"bulk-upload-choose"_s)->isLoading(); });
    writer.join();
    ASSERT_TRUE(settled);
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview());
    EXPECT_FALSE(button(u"bulk-upload-cancel-read"_s)->isVisible());
    EXPECT_FALSE(findByKey(screen.get(), u"bulk-upload-file"_s)->isVisible());
    EXPECT_FALSE(button(u"bulk-upload-import"_s)->isEnabled());
    EXPECT_TRUE(backend.requests().isEmpty()) << "a cancelled read is neither priced nor recorded";
    SnackbarToast* toast = screen->window()->findChild<SnackbarToast*>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->message(), u"Reading the file was cancelled"_s);
}
#endif

TEST_F(BulkUploadScreenTest, GalleryImages) {
    // Each look sets its own theme and language before the screen is built, and the inner language
    // takes the place of the fixture's English for that turn.
    for (const GalleryLook& look : {galleryLooks[0], galleryLooks[1]}) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open(UserRole::merchant);
        pickedFile(uploadWorkbook());
        press(u"bulk-upload-choose"_s);
        ASSERT_TRUE(preview());
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"bulk_upload_"_s + QString::fromLatin1(look.name))));
        // Done inside the loop so that the next turn can open a fresh screen in a new scope.
        screen.reset();
        scope.reset();
    }
    // The theme belongs to the whole application, so the light one is put back for later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}
