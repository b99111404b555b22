/*
 * Runs the update dialog in a shown window: a made-up release goes in through the fixture's
 * open(), the test presses buttons, and the result is read back from the content widget, the fake
 * backend and the fake launcher. Whether a dialog is up is asked through a static call that takes
 * no window, so it is state shared by every test here. Loops therefore wait for one dialog to go
 * before opening the next, and the fixture's destructor does the same for whatever a test leaves
 * open.
 */
#include "core/presentation/update_dialog.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/tinted_notice.h"
#include "framework/async/launch.h"

#include "support/dialog_helpers.h"
#include "support/fake_backend.h"
#include "support/fake_link_opener.h"
#include "support/fake_update_launcher.h"
#include "support/gallery.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>

using namespace std::chrono_literals;
using namespace tarvo;

namespace {

// The digest in release() is taken from these 70002 bytes, and the tests that serve a good package
// send the same ones, so the check passes. Change the content here only, or the two drift apart.
QByteArray installerBytes() {
    QByteArray bytes("MZ");
    bytes.append(QByteArray(70000, 'x'));
    return bytes;
}

// An update dialog over a window of its own, whose attempts download from the fake backend into a
// temporary folder and start packages through a fake launcher.
class UpdateDialogTest : public ::testing::Test {
protected:
    UpdateDialogTest() {
        window.resize(900, 700);
        // The dialogs are children of this window, and a Qt child reports isVisible() only while
        // its parents are shown.
        window.show();
    }
    ~UpdateDialogTest() override {
        // Closes what a test left open, a mandatory release included, since that one offers no
        // Later button. The wait must happen in this body: the members, among them the launcher
        // the settings point to, are destroyed right after it.
        for (AppDialog* dialog : window.findChildren<AppDialog*>()) dialog->dismiss();
        waitUntil([] { return !UpdateDialog::isShowing(); });
    }

    // The digest is the one of installerBytes() whatever the path, so a test gets a mismatch
    // simply by serving other bytes.
    AppUpdateInfo release(bool mandatory, const QString& path = u"/pkg/setup.exe"_s) const {
        AppUpdateInfo info;
        info.updateAvailable = true;
        info.isMandatory = mandatory;
        info.latestVersion = u"1.2.51"_s;
        info.latestBuild = 96;
        info.currentVersion = u"1.2.50"_s;
        info.notes = u"Faster label printing"_s;
        info.downloadUrl = backend.baseUrl() + path;
        info.packageSha256 =
            QString::fromLatin1(QCryptographicHash::hash(installerBytes(), QCryptographicHash::Sha256).toHex());
        return info;
    }

    // Keeps the attempt inside the test: files go to the temporary folder, the exit delay is zero
    // and the clock stands still at 1. The launcher is passed as a bare pointer and stays owned by
    // the fixture.
    UpdateInstallSettings settings() {
        UpdateInstallSettings s;
        s.temporaryFolder = temp.path();
        s.runningExecutable = temp.filePath(u"tarvo_zazudiz.exe"_s);
        s.launcher = &launcher;
        s.exitDelay = 0ms;
        s.nowMs = [] { return qint64(1); };
        return s;
    }

    // The show task is started and not awaited, because it goes on while the dialog is open; the
    // dialog is then waited for. Returns null if none appears or it holds no such content, so
    // callers assert on the result before using it.
    UpdateDialogContent* open(AppUpdateInfo info) {
        launch(UpdateDialog::show(&window, std::move(info), settings()), "Showing the update dialog");
        AppDialog* dialog = waitForOpenDialog(window);
        return dialog ? findByKey<UpdateDialogContent>(dialog, u"update-dialog"_s) : nullptr;
    }

    // Asks whether the widget itself is hidden within its window, regardless of whether the window
    // is on screen.
    static bool shown(QWidget* widget) { return widget->isVisibleTo(widget->window()); }

    // Members are destroyed from the bottom up, so the window and its child dialogs go before the
    // launcher, folder, backend and platform they may use.
    ScopedFakePlatform platform;
    FakeBackend backend;
    QTemporaryDir temp;
    FakeUpdateLauncher launcher;
    QWidget window;
};

}  // namespace

TEST_F(UpdateDialogTest, AMandatoryReleaseCannotBeDismissed) {
    ScopedLanguage language(u"en"_s);
    UpdateDialogContent* content = open(release(true));
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(findByKey<QLabel>(content, u"update-dialog-message"_s)->text().endsWith(u"This update is required to continue."_s));
    EXPECT_FALSE(shown(content->laterButton()));
    EXPECT_TRUE(shown(content->updateButton()));
    AppDialog* dialog = waitForOpenDialog(window);
    // Tries both a press beside the card and the Escape key; neither may close a mandatory
    // release.
    pressOutsideCard(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(UpdateDialog::isShowing());
}

TEST_F(UpdateDialogTest, AnOptionalReleaseClosesWithLaterAndOnlyOneDialogOpens) {
    UpdateDialogContent* content = open(release(false));
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(findByKey<QLabel>(content, u"update-dialog-message"_s)->text(),
              u"فيه نسخة جديدة (1.2.51). اضغط تحديث الآن وهتتنزل وتتثبت لوحدها."_s);
    EXPECT_EQ(findByKey<QLabel>(content, u"update-dialog-versions"_s)->text(),
              u"الإصدار الحالي: 1.2.50 • الإصدار الجديد: 1.2.51"_s);
    launch(UpdateDialog::show(&window, release(false), settings()), "A second offer");
    int open = 0;
    // findChildren also returns hidden dialogs, so only the visible ones count.
    for (AppDialog* dialog : window.findChildren<AppDialog*>()) open += dialog->isVisible() ? 1 : 0;
    EXPECT_EQ(open, 1);
    click(content->laterButton());
    EXPECT_TRUE(waitUntil([] { return !UpdateDialog::isShowing(); }));
}

TEST_F(UpdateDialogTest, AFailedAttemptShowsItsTextAndTheBrowserDownload) {
    struct Case {
        const char* name;
        FakeReply reply;
        const char* language;
        QString error;
    };
    // The second reply has the same size and the same "MZ" start as the good package and differs
    // only in its filler, so nothing but the digest can tell them apart.
    const Case cases[] = {
        {"server status", FakeReply(404, "{}"), "en", u"التحديث ما نزلش (كود 404)."_s},
        {"digest differs", FakeReply(200, QByteArray("MZ") + QByteArray(70000, 'y')), "en",
         u"التحديث ما كملش. جرب تاني أو نزله من المتصفح."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedLanguage language(QString::fromLatin1(c.language));
        // Each case gets its own path, for example "/pkg/server_status.exe", so its reply cannot
        // be mixed up with the other case's on the shared backend.
        const QString path = u"/pkg/"_s + QString::fromLatin1(c.name).replace(u' ', u'_') + u".exe"_s;
        backend.on("GET", path).reply(c.reply);
        UpdateDialogContent* content = open(release(false, path));
        ASSERT_NE(content, nullptr);
        click(content->updateButton());
        ASSERT_TRUE(waitUntil([&] { return content->errorText().has_value(); }));
        EXPECT_EQ(*content->errorText(), c.error);
        EXPECT_EQ(findByKey<TintedNotice>(content, u"update-dialog-error"_s)->text(), c.error);
        EXPECT_FALSE(content->isDownloading());
        EXPECT_TRUE(shown(content->updateButton()));
        // Neither the failed request nor the package with the wrong digest may reach the launcher.
        EXPECT_TRUE(launcher.starts.isEmpty());
        click(findByKey<AppButton>(content, u"update-dialog-browser"_s));
        ASSERT_FALSE(platform.linkOpener().openedUrls().isEmpty());
        // The platform outlives the loop's passes, so the last opened address is the one that
        // belongs to this case.
        EXPECT_EQ(platform.linkOpener().openedUrls().last(), QUrl(backend.baseUrl() + path));
        click(content->laterButton());
        ASSERT_TRUE(waitUntil([] { return !UpdateDialog::isShowing(); }));
    }
}

TEST_F(UpdateDialogTest, AddressesThatCannotBeDownloadedAreRefusedBeforeAnyRequest) {
    struct Case {
        const char* address;
        const char* language;
        QString error;
    };
    // A blank address gets the text for a missing link, while text that is no address and a plain
    // http address on another host get the one for an invalid link.
    const Case cases[] = {
        {"  ", "en", u"Update download link is currently unavailable. Please try again later."_s},
        {"", "ar", u"رابط التحديث مش موجود دلوقتي. جرب بعدين."_s},
        {"not an address", "en", u"Invalid update URL."_s},
        {"http://downloads.example.com/setup.exe", "ar", u"رابط التحديث مش شغال."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ScopedLanguage language(QString::fromLatin1(c.language));
        AppUpdateInfo info = release(false);
        info.downloadUrl = QString::fromLatin1(c.address);
        UpdateDialogContent* content = open(info);
        ASSERT_NE(content, nullptr);
        click(content->updateButton());
        // Read without waiting: the refusal has to be in place by the time the click returns.
        EXPECT_EQ(content->errorText(), c.error);
        click(content->laterButton());
        ASSERT_TRUE(waitUntil([] { return !UpdateDialog::isShowing(); }));
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(UpdateDialogTest, AVerifiedPackageIsStartedAndTheApplicationEnds) {
    backend.on("GET", u"/pkg/setup.exe"_s).reply(200, installerBytes());
    UpdateDialogContent* content = open(release(true));
    ASSERT_NE(content, nullptr);
    click(content->updateButton());
    // The exit code is awaited instead of the start, so the package must already have been started
    // when the checks below run.
    ASSERT_TRUE(waitUntil([&] { return launcher.exitCode.has_value(); }));
    EXPECT_EQ(launcher.exitCode, 0);
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(content->statusText(), u"التحميل خلص. جاري تشغيل التحديث..."_s);
    EXPECT_EQ(content->progress(), 1.0);
    EXPECT_FALSE(shown(content->updateButton()));
}

TEST_F(UpdateDialogTest, ClosingAnOptionalDownloadCallsItOff) {
    // Holding the reply keeps the download unfinished while the dialog is examined and closed.
    ReplyGate gate;
    backend.on("GET", u"/pkg/setup.exe"_s).reply(FakeReply(200, installerBytes()).heldBy(gate));
    UpdateDialogContent* content = open(release(false));
    ASSERT_NE(content, nullptr);
    click(content->updateButton());
    EXPECT_TRUE(content->isDownloading());
    EXPECT_FALSE(shown(content->laterButton()));
    // Without this wait the dialog could close before the request went out, and no running
    // download would be called off.
    ASSERT_TRUE(backend.waitForRequest());
    // Later is hidden during a download, so the press beside the card is the way out used here.
    pressOutsideCard(waitForOpenDialog(window));
    ASSERT_TRUE(waitUntil([] { return !UpdateDialog::isShowing(); }));
    gate.release();  // the answer finds its request gone
    EXPECT_TRUE(launcher.starts.isEmpty());
    EXPECT_FALSE(launcher.exitCode.has_value());
}

TEST_F(UpdateDialogTest, GalleryInTheFourLooks) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        AppUpdateInfo info = release(false);
        // An ftp address is refused on the click, which brings up the error look without any reply
        // from the backend.
        info.downloadUrl = u"ftp://x"_s;
        UpdateDialogContent* content = open(info);
        ASSERT_NE(content, nullptr);
        click(content->updateButton());  // the error box and the browser download
        AppDialog* dialog = waitForOpenDialog(window);
        EXPECT_TRUE(grabToPng(dialog->card(), galleryImagePath(u"update_dialog_"_s + QString::fromLatin1(look.name))));
        dialog->dismiss();
        ASSERT_TRUE(waitUntil([] { return !UpdateDialog::isShowing(); }));
    }
    // The theme belongs to the whole application, so it is set back for the tests that run
    // afterwards.
    applyThemeToApplication(AppTheme::lightTheme());
}
