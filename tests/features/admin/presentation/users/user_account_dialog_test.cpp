/*
 * Tests the dialog that creates and edits staff accounts, from typed input to the request body.
 * Creation tests fill the form, press the primary button and check either a message with no
 * request or the body that was sent, followed by the dialog with the new login details. Editing
 * tests start from an employee row and cover follow-up hubs, the open workload and moving to
 * another hub. Each opening gets its own window, while the backend's request log runs on through a
 * test, so repeated openings compare counts with an earlier value.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "features/admin/admin_users_fixture.h"
#include "features/admin/presentation/users/user_account_dialog.h"
#include "features/branches/presentation/providers/employee_followup_providers.h"
#include "support/dialog_helpers.h"
#include "support/fake_link_opener.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <gmock/gmock.h>

using namespace tarvo;

namespace {

// Two hubs belong to c1 and one to c2. With c1 as the viewer's company, hubs 1 and 2 are the ones
// the editing tests meet as chips.
const QList<Hub> companyHubs{{.id = 1, .name = u"Nasr"_s, .city = u"Cairo"_s, .companyId = u"c1"_s},
                             {.id = 2, .name = u"Dokki"_s, .city = u"Giza"_s, .companyId = u"c1"_s},
                             {.id = 3, .name = u"Alex"_s, .city = u"Alex"_s, .companyId = u"c2"_s}};

class UserAccountDialogTest : public AdminUsersTest {
protected:
    std::unique_ptr<QWidget> window;
    ScopedFakePlatform platform;

    void SetUp() override {
        AdminUsersTest::SetUp();
        // Follow-up hubs are held in the root container, so what an earlier test loaded is dropped
        // before this one starts.
        rootContainer().invalidate(employeeFollowupHubIdsProvider);
    }
    void TearDown() override {
        // The window goes first, taking its dialogs with it, while the base fixture is still set
        // up.
        window.reset();
        AdminUsersTest::TearDown();
    }

    // Replaces the window of an earlier opening, so a test can open the dialog several times; a
    // dialog pointer from before is invalid afterwards.
    AppDialog* open(UserAccountDialogInputs inputs) {
        window = std::make_unique<QWidget>();
        window->resize(1000, 900);
        window->show();
        showUserAccountDialog(window.get(), std::move(inputs));
        return waitForOpenDialog(*window);
    }
    // No employee in the inputs means the dialog creates an account. The single company brings the
    // code SW that the created dialog shows.
    static UserAccountDialogInputs newAccount() {
        return {.companies = {ShippingCompany{.id = u"c1"_s, .name = u"Swift"_s, .code = u"SW"_s}},
                .viewerCompanyId = u"c1"_s,
                .hubs = companyHubs};
    }
    // An employee row puts the dialog into editing mode, with the right to manage hubs switched
    // on. The row must be valid JSON, or parsing throws.
    static UserAccountDialogInputs editing(const char* row) {
        return {.mayManageHubs = true, .viewerCompanyId = u"c1"_s, .hubs = companyHubs, .employee = Json::parse(row)};
    }
    static void fill(AppDialog* dialog, const QString& key, const QString& text) {
        typeText(findByKey<QLineEdit>(dialog, key), text, Typing::replace);
    }
    // Selects by the stored role value and not by the translated label. A role that is not offered
    // gives index -1 and clears the choice.
    static void chooseRole(AppDialog* dialog, const QString& role) {
        auto* roles = findByKey<QComboBox>(dialog, u"account-role"_s);
        roles->setCurrentIndex(roles->findData(role));
    }
    // An error counts only while its label is not hidden; otherwise the result is empty.
    static QString error(AppDialog* dialog, const QString& key) {
        auto* line = findByKey<QLabel>(dialog, key);
        return line->isHidden() ? QString() : line->text();
    }
    // Returns the first visible dialog of the window, or null. While two are visible it may be
    // either, so callers compare it with the one they know.
    AppDialog* shownDialog() const {
        for (AppDialog* dialog : window->findChildren<AppDialog*>())
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }
};

}  // namespace

TEST_F(UserAccountDialogTest, TheChecksRunOnlyOnThePrimaryButton) {
    struct Case {
        const char* name;
        QString role, fullName, phone, email, password;
        const char* errorKey;  // nullptr: every check passes
        QString message;
    };
    // Each failing case breaks a single rule and keeps the other fields valid, so the expected
    // message has one possible cause. The e-mail is optional for a courier but required for the
    // finance role, and a no-break space inside an address makes it invalid.
    const Case cases[] = {
        {"a courier may leave the e-mail empty",
         u"courier"_s,
         u"Omar"_s,
         u"01001234567"_s,
         u""_s,
         u"12345678"_s,
         nullptr,
         {}},
        {"another role may not", u"finance"_s, u"Omar"_s, u"01001234567"_s, u""_s, u"12345678"_s, "account-email-error",
         u"Enter a valid email, e.g. name@company.com"_s},
        {"an e-mail with a no-break space", u"admin"_s, u"Omar"_s, u"01001234567"_s, u"a\u00A0b@c.io"_s, u"12345678"_s,
         "account-email-error", u"Enter a valid email, e.g. name@company.com"_s},
        {"a blank name", u"courier"_s, u"  "_s, u"01001234567"_s, u""_s, u"12345678"_s, "account-name-error",
         u"Enter the name"_s},
        {"no phone", u"courier"_s, u"Omar"_s, u""_s, u""_s, u"12345678"_s, "account-phone-error",
         u"Enter the phone number"_s},
        {"a short phone", u"courier"_s, u"Omar"_s, u"12345"_s, u""_s, u"12345678"_s, "account-phone-error",
         u"Invalid phone number"_s},
        {"seven characters", u"courier"_s, u"Omar"_s, u"01001234567"_s, u""_s, u"1234567"_s, "account-password-error",
         u"The password needs at least 8 characters"_s},
    };
    // The refusal keeps the accepted case from going on to the created dialog; this test only
    // needs to see that a request went out.
    backend.on("POST", u"/api/v1/admin/users"_s).reply(422, R"({"message":"stop here"})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppDialog* dialog = open(newAccount());
        ASSERT_TRUE(dialog);
        chooseRole(dialog, c.role);
        fill(dialog, u"account-name"_s, c.fullName);
        fill(dialog, u"account-phone"_s, c.phone);
        fill(dialog, u"account-email"_s, c.email);
        fill(dialog, u"account-password"_s, c.password);
        // The log keeps the requests of earlier cases, so the count is taken just before the
        // click.
        const qsizetype before = backend.requests().size();
        EXPECT_TRUE(error(dialog, u"account-name-error"_s).isEmpty());  // nothing is checked while typing
        click(dialog, u"account-primary"_s);
        if (c.errorKey) {
            EXPECT_EQ(error(dialog, QString::fromLatin1(c.errorKey)), c.message);
            // Gives a request sent by mistake time to arrive before the count is compared.
            QTest::qWait(20);
            EXPECT_EQ(backend.requests().size(), before);
        } else {
            ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == before + 1; }));
        }
        window.reset();
    }
}

TEST_F(UserAccountDialogTest, ACourierWithoutAnEmailIsCreatedAndItsDetailsCopiedAndSent) {
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"data":{"id":"n1"}})");
    AppDialog* dialog = open(newAccount());
    ASSERT_TRUE(dialog);
    // The name is trimmed before sending, while the outer spaces of the password are kept, because
    // they are part of the password.
    fill(dialog, u"account-name"_s, u" Omar "_s);
    fill(dialog, u"account-phone"_s, u"01001234567"_s);
    fill(dialog, u"account-password"_s, u" pass word "_s);
    click(dialog, u"account-primary"_s);
    AppDialog* created = nullptr;
    // The wait ends when a visible dialog other than the form turns up, so the form closing by
    // itself is not enough.
    ASSERT_TRUE(waitUntil([&] { return (created = shownDialog()) && created != dialog; }));
    EXPECT_THAT(
        backend.requests()[0].body,
        JsonIs(R"({"name":"Omar","password":" pass word ","role":"courier","phone":"01001234567","company_id":"c1"})"));
    // The account has no e-mail, so the phone number is shown as the login.
    EXPECT_EQ(findByKey<QLabel>(created, u"account-created-login"_s)->text(), u"01001234567"_s);
    EXPECT_EQ(findByKey<QLabel>(created, u"account-created-code"_s)->text(), u"SW"_s);
    auto* copy = findByKey<AppButton>(created, u"account-created-copy"_s);
    click(copy);
    EXPECT_EQ(copy->text(), u"Copied"_s);
    // Two spaces follow "Password:": one is the separator and the other is the first character of
    // the password.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(u"Sign in: 01001234567\nPassword:  pass word "_s));
    click(created, u"account-created-whatsapp"_s);
    ASSERT_EQ(platform.linkOpener().openedUrls().size(), 1);
    // The address is compared in encoded form, where the space after "Hi" must be %20.
    EXPECT_TRUE(platform.linkOpener().openedUrls()[0].toString(QUrl::FullyEncoded).contains(u"?text=Hi%20Omar"_s));
    EXPECT_TRUE(grabToPng(created->card(), galleryImagePath(u"account_created_dialog_light_en"_s)));
}

TEST_F(UserAccountDialogTest, AFailedCreationStaysOpenWithItsNotice) {
    backend.on("POST", u"/api/v1/admin/users"_s).reply(422, R"({"message":"The email has already been taken."})");
    AppDialog* dialog = open(newAccount());
    ASSERT_TRUE(dialog);
    // The admin role with a complete form passes the local checks, so the refusal comes from the
    // backend.
    chooseRole(dialog, u"admin"_s);
    fill(dialog, u"account-name"_s, u"Omar"_s);
    fill(dialog, u"account-phone"_s, u"01001234567"_s);
    fill(dialog, u"account-email"_s, u"o@x.io"_s);
    fill(dialog, u"account-password"_s, u"12345678"_s);
    click(dialog, u"account-primary"_s);
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QWidget*>(u"create-failure-notice"_s) != nullptr; }));
    EXPECT_TRUE(dialog->isVisible());
    // The typed values must survive the failure so that the user can correct and resend them.
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"account-email"_s)->text(), u"o@x.io"_s);
}

TEST_F(UserAccountDialogTest, APlatformOwnerAccountHasNoCompanyChoiceAndIsSentWithoutOne) {
    backend.on("POST", u"/api/v1/admin/users"_s).reply(201, R"({"data":{"id":"n2"}})");
    UserAccountDialogInputs inputs = newAccount();
    // As platform owner the viewer gets the company box, which is needed to see it disappear with
    // the role.
    inputs.viewerIsPlatformOwner = true;
    AppDialog* dialog = open(inputs);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(findByKey<QComboBox>(dialog, u"account-company"_s)->isVisibleTo(dialog));
    chooseRole(dialog, u"platform_owner"_s);
    EXPECT_FALSE(findByKey<QComboBox>(dialog, u"account-company"_s)->isVisibleTo(dialog));
    fill(dialog, u"account-name"_s, u"Owner"_s);
    fill(dialog, u"account-phone"_s, u"01001234567"_s);
    fill(dialog, u"account-email"_s, u"o@x.io"_s);
    fill(dialog, u"account-password"_s, u"12345678"_s);
    click(dialog, u"account-primary"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requests().size() == 1; }));
    // Hiding the box is not enough: the viewer's company c1 is in the inputs and must not slip
    // into the body.
    EXPECT_FALSE(jsonOf(backend.requests()[0].body).contains("company_id"));
}

TEST_F(UserAccountDialogTest, HubChipsTurnedOnAndOffSaveNoFollowUpAndTheWorkloadIsReadOnce) {
    // Hub 2 is already assigned, so its chip has to start checked.
    backend.on("GET", u"/api/v1/followup/assignments/p1"_s).reply(200, R"({"data":[2]})");
    backend.on("GET", u"/api/v1/runsheets"_s).reply(200, R"({"data":[{"status":"active"}]})");
    backend.on("GET", u"/api/v1/shipments"_s).reply(200, R"({"data":[]})");
    backend.on("PATCH", u"/api/v1/profiles/p1"_s).reply(200, "{}");
    AppDialog* dialog = open(editing(R"({"id":"p1","full_name":"Sara","phone":"01001234567","role":"hub_manager",
                                         "company_id":"c1","hub_id":1})"));
    ASSERT_TRUE(dialog);
    QPushButton* dokki = nullptr;
    // The chips appear once the assignments are read, so the button is fetched inside the wait.
    ASSERT_TRUE(waitUntil([&] { return (dokki = dialog->findChild<QPushButton*>(u"account-followup-2"_s)); }));
    EXPECT_TRUE(dokki->isChecked());
    EXPECT_FALSE(dialog->findChild<QPushButton*>(u"account-followup-1"_s));  // the home hub is no candidate
    ASSERT_TRUE(
        waitUntil([&] { return !findByKey<QLabel>(dialog, u"account-transfer-workload"_s)->text().isEmpty(); }));
    // One active runsheet and no shipments give the counts 1 and 0; a single open item is enough
    // for the warning.
    EXPECT_EQ(findByKey<QLabel>(dialog, u"account-transfer-workload"_s)->text(),
              u"Warning: open custody (1 runsheets, 0 shipments). Close it before the transfer."_s);
    // Off and on again ends at the loaded selection, so there is no change to save even though the
    // chip was used.
    dokki->setChecked(false);
    dokki->setChecked(true);
    // A repaint and some time in the event loop must not start the workload read again, which the
    // count of one below confirms.
    dialog->update();
    QTest::qWait(20);
    click(dialog, u"account-primary"_s);
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("PATCH", u"/api/v1/profiles/p1"_s).isEmpty(); }));
    EXPECT_TRUE(backend.requestsTo("PUT", u"/api/v1/followup/assignments/p1"_s).isEmpty());
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/runsheets"_s).size(), 1);
    // Just the name and phone are sent; role, company and hub stay out of a plain profile save.
    EXPECT_THAT(backend.requestsTo("PATCH", u"/api/v1/profiles/p1"_s)[0].body,
                JsonIs(R"({"full_name":"Sara","phone":"01001234567"})"));
}

TEST_F(UserAccountDialogTest, AChangedHubSelectionIsSavedBeforeTheProfile) {
    backend.on("GET", u"/api/v1/followup/assignments/p1"_s).reply(200, R"({"data":[]})");
    // Answers the other reads the dialog makes with empty lists, so they do not disturb the test.
    backend.onPrefix("GET", u"/api/v1/"_s).reply(200, R"({"data":[]})");
    backend.on("PUT", u"/api/v1/followup/assignments/p1"_s).reply(200, "{}");
    backend.on("PATCH", u"/api/v1/profiles/p1"_s).reply(200, "{}");
    // This employee has no home hub, so hub 1 is offered as a follow-up chip here.
    AppDialog* dialog = open(editing(R"({"id":"p1","full_name":"Sara","phone":"01001234567","role":"operation",
                                         "company_id":"c1"})"));
    ASSERT_TRUE(dialog);
    QPushButton* nasr = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (nasr = dialog->findChild<QPushButton*>(u"account-followup-1"_s)); }));
    nasr->setChecked(true);
    click(dialog, u"account-primary"_s);
    // The wait is for the profile update, the later of the two requests, so the hub request must
    // already be in the log when it is read.
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("PATCH", u"/api/v1/profiles/p1"_s).isEmpty(); }));
    const QList<RecordedRequest> saved = backend.requestsTo("PUT", u"/api/v1/followup/assignments/p1"_s);
    ASSERT_EQ(saved.size(), 1);
    // Hub ids go out as numbers, and as the full selection.
    EXPECT_EQ(jsonOf(saved[0].body)["hub_ids"], Json::parse("[1]"));
}

TEST_F(UserAccountDialogTest, TheMoveAsksForAReasonFirst) {
    backend.onPrefix("GET", u"/api/v1/"_s).reply(200, R"({"data":[]})");
    AppDialog* dialog =
        open(editing(R"({"id":"p1","full_name":"Sara","role":"courier","company_id":"c1","hub_id":1})"));
    ASSERT_TRUE(dialog);
    auto* move = findByKey<AppButton>(dialog, u"account-transfer-move"_s);
    // The move button stays disabled until a target hub is chosen.
    EXPECT_FALSE(move->isEnabled());
    auto* hub = findByKey<QComboBox>(dialog, u"account-transfer-hub"_s);
    hub->setCurrentIndex(0);
    EXPECT_TRUE(move->isEnabled());
    click(move);
    // Choosing a hub enables the button, but the click still stops at the missing reason and sends
    // no move.
    EXPECT_EQ(error(dialog, u"account-transfer-error"_s), u"Enter a transfer reason first."_s);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/staff/p1/move"_s).isEmpty());
}

TEST_F(UserAccountDialogTest, GalleryImages) {
    backend.onPrefix("GET", u"/api/v1/"_s).reply(200, R"({"data":[]})");
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        // The language is in force before the dialog is built and until the loop body ends, after
        // the window has been freed.
        ScopedLanguage language(QString::fromLatin1(look.language));
        AppDialog* dialog = open(newAccount());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(
            grabToPng(dialog->card(), galleryImagePath(u"user_account_dialog_"_s + QString::fromLatin1(look.name))));
        window.reset();
    }
    // Restores the application-wide theme and direction, which would otherwise carry over into
    // later tests.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
