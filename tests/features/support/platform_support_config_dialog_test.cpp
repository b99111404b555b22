/*
 * Runs the platform support settings dialog against a fake backend, from the read that fills it to
 * the write that saves it. Save stays off until a read has succeeded; a successful save closes the
 * dialog and shows a toast, while a failed one keeps it open with an error text. The replies never
 * contain the stored secret, just a flag that there is one, so its handling is checked through the
 * placeholder, the clear button and the body of the PUT. The fixture owns the window the dialogs
 * open over and registers both routes, to which each test adds its replies.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/support/presentation/widgets/platform_support_config_dialog.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class SupportSettingsDialogTest : public AuthTest {
protected:
    ScopedLanguage english{u"en"_s};
    // Held by pointer so that TearDown() can end the scope at a set point, before the base fixture
    // is taken down.
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
    FakeRoute& read = backend.on("GET", u"/api/v1/platform/support-config"_s);
    FakeRoute& write = backend.on("PUT", u"/api/v1/platform/support-config"_s);
    QWidget window;

    void SetUp() override {
        AuthTest::SetUp();
        window.resize(1000, 800);
        window.show();
    }
    // Dialogs are deleted while the scope still exists, then the scope goes, then the base. The
    // list from findChildren() is a copy, so deleting its widgets does not disturb the loop.
    void TearDown() override {
        for (AppDialog* dialog : window.findChildren<AppDialog*>()) delete dialog;
        scope.reset();
        AuthTest::TearDown();
    }
    // Waits for the dialog to appear and returns the settings form inside it, or null if none
    // opened, which the tests assert on.
    PlatformSupportConfigDialog* open() {
        showPlatformSupportConfigDialog(&window);
        AppDialog* dialog = waitForOpenDialog(window);
        return dialog ? dialog->findChild<PlatformSupportConfigDialog*>() : nullptr;
    }
    // W can be left out where visibility, the enabled state or a click is all that is needed.
    template <typename W = QWidget>
    static W* part(QWidget* dialog, const char* key) {
        return findByKey<W>(dialog, QString::fromLatin1(key));
    }
};

}  // namespace

TEST_F(SupportSettingsDialogTest, LoadsWithoutTheSecretAndSavesWhatWasTyped) {
    read.reply(200, R"({"data":{"intercom_app_id":"a1b2c3d4","has_identity_secret":true,"assistant_enabled":false}})");
    // Holds back the reply to the PUT, so the dialog can be looked at while the save is still
    // running.
    ReplyGate held;
    write.reply(FakeReply(200, R"({"data":{}})").heldBy(held));
    PlatformSupportConfigDialog* dialog = open();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->saveButton()->isEnabled()) << "nothing to save before the settings are in";
    ASSERT_TRUE(waitUntil([&] { return dialog->saveButton()->isEnabled(); }));
    EXPECT_EQ(part<QLineEdit>(dialog, "support-app-id")->text(), u"a1b2c3d4"_s);
    // The field stays empty even though a secret is stored; only the placeholder tells the user
    // so.
    EXPECT_TRUE(part<QLineEdit>(dialog, "support-secret")->text().isEmpty());
    EXPECT_EQ(part<QLineEdit>(dialog, "support-secret")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(part<QLineEdit>(dialog, "support-secret")->placeholderText(),
              u"Encrypted secret stored — enter new value to replace"_s);
    EXPECT_FALSE(part<QCheckBox>(dialog, "support-assistant-enabled")->isChecked());
    EXPECT_TRUE(part(dialog, "support-clear-secret")->isVisibleTo(dialog));

    // The spaces around the value must be gone in the request, where "hmac-new" is expected.
    typeText(part<QLineEdit>(dialog, "support-secret"), u" hmac-new "_s);
    click(dialog->saveButton());
    // The read was the first request, so the second is the PUT, now waiting at the gate.
    ASSERT_TRUE(backend.waitForRequest(2));
    EXPECT_TRUE(dialog->saveButton()->isLoading());
    EXPECT_FALSE(dialog->cancelButton()->isEnabled());
    EXPECT_FALSE(part(dialog, "support-clear-secret")->isEnabled());
    // Clicked again before the gate opens: the running save must swallow this click, which the
    // count of PUTs confirms.
    click(dialog->saveButton());
    held.release();
    ASSERT_TRUE(waitUntil([&] { return !AppDialog::isOpenOver(&window); }));
    const auto puts = backend.requestsTo("PUT", u"/api/v1/platform/support-config"_s);
    ASSERT_EQ(puts.size(), 1) << "one save while one runs";
    // Parsing and dumping evens out the spacing, so the keys, their order and their values are
    // what counts. There is no clear_identity_secret key, as the clear button was not used.
    EXPECT_EQ(Json::parse(puts[0].body.toStdString()).dump(),
              R"({"intercom_app_id":"a1b2c3d4","intercom_identity_secret":"hmac-new","assistant_enabled":false})");
    const auto toasts = window.findChildren<SnackbarToast*>();
    ASSERT_FALSE(toasts.isEmpty());
    EXPECT_EQ(toasts.last()->message(), u"Smart Assistant & Intercom Fin configuration saved"_s);
}

TEST_F(SupportSettingsDialogTest, AFailedLoadKeepsSaveOffAndOffersAReload) {
    // Replies are used in turn: the first read fails, and the reload gets the second answer.
    read.reply(500, R"({"message":"boom"})").reply(200, R"({"data":{"has_identity_secret":false}})");
    PlatformSupportConfigDialog* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([&] { return part(dialog, "support-reload")->isVisibleTo(dialog); }));
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
    EXPECT_TRUE(part<QLabel>(dialog, "support-error")->text().startsWith(u"Could not load the settings: "_s));
    click(part(dialog, "support-reload"));
    ASSERT_TRUE(waitUntil([&] { return dialog->saveButton()->isEnabled(); }));
    EXPECT_FALSE(part(dialog, "support-clear-secret")->isVisibleTo(dialog));
    // The reply leaves out assistant_enabled, and a missing value counts as on.
    EXPECT_TRUE(part<QCheckBox>(dialog, "support-assistant-enabled")->isChecked());
    EXPECT_EQ(part<QLineEdit>(dialog, "support-secret")->placeholderText(), u"Optional (recommended)"_s);
    EXPECT_FALSE(part(dialog, "support-error")->isVisibleTo(dialog));
}

TEST_F(SupportSettingsDialogTest, AFailedSaveKeepsTheTypedValuesAndNeverShowsTheSecret) {
    read.reply(200, R"({"data":{"intercom_app_id":"x","has_identity_secret":true}})");
    // The server's message repeats the typed secret, which must not get into the error text shown
    // below.
    write.reply(422, R"({"message":"secret hmac-typed rejected"})").reply(200, R"({"data":{}})");
    PlatformSupportConfigDialog* dialog = open();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([&] { return dialog->saveButton()->isEnabled(); }));
    typeText(part<QLineEdit>(dialog, "support-secret"), u"hmac-typed"_s);
    // This button saves by itself: Save is not clicked, yet one PUT goes out with both the typed
    // secret and the clear flag.
    click(part(dialog, "support-clear-secret"));
    ASSERT_TRUE(waitUntil([&] { return !part<QLabel>(dialog, "support-error")->text().isEmpty(); }));
    const QString error = part<QLabel>(dialog, "support-error")->text();
    EXPECT_TRUE(error.startsWith(u"Could not save the settings: BackendApiException("_s)) << error.toStdString();
    EXPECT_FALSE(error.contains(u"hmac-typed"_s));
    // After a failure the typed value stays in the field and Save is on again, so the user can
    // retry without typing it anew.
    EXPECT_EQ(part<QLineEdit>(dialog, "support-secret")->text(), u"hmac-typed"_s);
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    const auto puts = backend.requestsTo("PUT", u"/api/v1/platform/support-config"_s);
    ASSERT_EQ(puts.size(), 1);
    EXPECT_EQ(Json::parse(puts[0].body.toStdString()).dump(),
              R"({"intercom_app_id":"x","intercom_identity_secret":"hmac-typed","clear_identity_secret":true,"assistant_enabled":true})");
}

TEST_F(SupportSettingsDialogTest, Gallery) {
    for (const char* language : {"ar", "en"}) {
        // Set before open(), so the dialog is built in this language.
        ScopedLanguage::set(QString::fromLatin1(language));
        // Each pass opens a new dialog, which reads the settings again and needs a reply of its
        // own.
        read.reply(200, R"({"data":{"intercom_app_id":"a1b2c3d4","has_identity_secret":true}})");
        PlatformSupportConfigDialog* dialog = open();
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(waitUntil([&] { return dialog->saveButton()->isEnabled(); }));
        // Pending layout work has to finish first, or the picture could show widgets in unfinished
        // positions.
        settleLayouts();
        EXPECT_TRUE(grabToPng(waitForOpenDialog(window)->card(),
                              galleryImagePath(u"support_settings_"_s + QString::fromLatin1(language))));
        click(dialog->cancelButton());
        // The old dialog must be gone before the next pass, or the wait in open() could find it
        // instead of the new one.
        ASSERT_TRUE(waitUntil([&] { return !AppDialog::isOpenOver(&window); }));
    }
}
