/*
 * Runs the company site editor as a whole, from load through typing, validation, saving and logo
 * upload, against a fake backend. open() puts a profile for the wanted role into a new
 * ProviderScope, builds the screen and returns it once loading has ended, so the settings route
 * has to be registered first. Tests then work through fields() and tabs() or click widgets by key,
 * and judge the result by recorded requests, toasts and texts on screen. One test covers the
 * colour field alone, and two write pictures at a wide and a narrow size.
 */
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/auth/role_profiles.h"
#include "features/company_site/presentation/screens/company_site_settings_screen.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "features/company_site/presentation/widgets/site_colour_field.h"
#include "features/company_site/presentation/widgets/site_logo_box.h"
#include "features/company_site/presentation/widgets/site_look_tab.h"
#include "features/company_site/presentation/widgets/site_save_bar.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/fake_file_selection.h"
#include "support/fake_link_opener.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

// The calculator is on against its default, tracking is left to its default, and the colour is in
// lower case; tests further down depend on these values, on the count of 3 and on the single
// service and highlight.
const char* const siteSettings = R"({"data":{"name":"Fast","public_url":"https://fast.tarvo.app",
    "pending_join_requests":3,
    "brand":{"app_name_ar":"فاست","primary_color":"#0f5e9c","support_phone":"0100 200 300"},
    "site":{"tagline":"Same day","services":[{"title":"COD","body":"Cash"}],"highlights":["Daily payouts"],
            "show_calculator":true}}})";

class CompanySiteSettingsScreenTest : public AuthTest {
protected:
    // Tests hold the screen in a local, so it is destroyed before TearDown() or the next open()
    // drops the scope it was built under.
    std::unique_ptr<ProviderScope> scope;

    void SetUp() override {
        AuthTest::SetUp();
        // The requests tab reads its list once it is shown.
        backend.on("GET", u"/api/v1/company-site/join-requests"_s).reply(200, R"({"data":[]})");
    }
    void TearDown() override {
        scope.reset();
        AuthTest::TearDown();
    }
    // Also returns after a failed load, since it waits for the end of loading and not for success;
    // tabs() is then null. The wait is an EXPECT, so a timeout is recorded and the screen is still
    // returned.
    std::unique_ptr<CompanySiteSettingsScreen> open(UserRole role, std::optional<QString> companyId, bool requests) {
        scope.reset();
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::optional(roleProfile(role)))});
        auto screen = std::make_unique<CompanySiteSettingsScreen>(std::move(companyId), requests);
        screen->resize(1100, 800);
        screen->show();
        EXPECT_TRUE(waitUntil([&] { return !screen->isLoading(); }));
        QCoreApplication::processEvents();  // the editing view's widgets are shown from the event loop
        return screen;
    }
    // Searches from the window down, takes the last toast as the newest and gives an empty text
    // when there is none.
    QString lastSnack(QWidget* screen) const {
        const QList<SnackbarToast*> toasts = screen->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? QString() : toasts.last()->message();
    }
    // Counts the saves since the test began, not since the last click.
    qsizetype puts() { return backend.requestsTo("PUT", u"/api/v1/company-site"_s).size(); }
    // A failed ASSERT leaves just this helper; the calling test goes on with the failure recorded.
    void pressSave(CompanySiteSettingsScreen& screen) {
        click(&screen, u"company-site-save"_s);
        ASSERT_TRUE(waitUntil([&] { return !screen.isSaving(); }));
    }
};

}  // namespace

// An administrator's request carries no company_id even when an id is passed in. The platform
// owner's request carries one in each of these cases: c9 when given, co1 when the id is empty or
// missing.
TEST_F(CompanySiteSettingsScreenTest, TheAddressCompanyIsUsedForThePlatformOwnerOnly) {
    struct Case {
        const char* name;
        UserRole role;
        std::optional<QString> companyId;
        const char* target;
    };
    const Case cases[] = {
        {"an administrator from the sidebar", UserRole::admin, std::nullopt, "/api/v1/company-site"},
        {"an administrator with another id", UserRole::admin, u"c9"_s, "/api/v1/company-site"},
        {"the platform owner for a tenant", UserRole::platformOwner, u"c9"_s, "/api/v1/company-site?company_id=c9"},
        {"the platform owner with an empty id", UserRole::platformOwner, u""_s, "/api/v1/company-site?company_id=co1"},
        {"the platform owner without an id", UserRole::platformOwner, std::nullopt, "/api/v1/company-site?company_id=co1"},
    };
    // The last answer of a route is repeated, so one reply serves the five screens.
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.role, c.companyId, false);
        // Opened off the requests tab, the screen's last request is the one for the settings.
        EXPECT_EQ(backend.requests().last().rawTarget, QByteArray(c.target));
    }
}

TEST_F(CompanySiteSettingsScreenTest, TheLoadFillsTheFieldsAndTheRequestsTabCanOpenFirst) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    for (const bool requests : {false, true}) {
        SCOPED_TRACE(requests);
        auto screen = open(UserRole::admin, std::nullopt, requests);
        ASSERT_NE(screen->tabs(), nullptr);
        EXPECT_EQ(screen->tabs()->currentIndex(), requests ? CompanySiteSettingsScreen::requestsTab : 0);
        // The count in the label comes from pending_join_requests; at zero the brackets are left
        // out, as the failed load test shows.
        EXPECT_EQ(screen->tabs()->tabText(CompanySiteSettingsScreen::requestsTab), u"Join requests (3)"_s);
        // The bar follows the tab once the switch has been laid out, not within the call that switches.
        auto* bar = findByKey<SiteSaveBar>(screen.get(), u"company-site-save-bar"_s);
        EXPECT_TRUE(waitUntil([&] { return bar->isVisible() == !requests; }));
        screen->tabs()->setCurrentIndex(CompanySiteSettingsScreen::contentTab);
        EXPECT_TRUE(waitUntil([&] { return bar->isVisible(); }));
        CompanySiteEditorFields& fields = screen->fields();
        EXPECT_EQ(fields.tagline->text(), u"Same day"_s);
        EXPECT_EQ(fields.appNameAr->text(), u"فاست"_s);
        ASSERT_EQ(fields.services.size(), 1);
        // A service row is a pair of line edits, title first and body second.
        EXPECT_EQ(fields.services[0].second->text(), u"Cash"_s);
        EXPECT_TRUE(fields.showCalculator);
        EXPECT_EQ(findByKey<QLabel>(screen.get(), u"company-site-public-url"_s)->text(), u"https://fast.tarvo.app"_s);
    }
}

TEST_F(CompanySiteSettingsScreenTest, AFailedLoadOffersTryAgainAndTheSaveSendsWhatWasLoaded) {
    backend.on("GET", u"/api/v1/company-site"_s)
        .reply(500, R"({"message":"boom"})")
        .reply(200, R"({"data":{"name":"Fast","pending_join_requests":0,"brand":{"primary_color":"#0f5e9c"}}})");
    backend.on("PUT", u"/api/v1/company-site"_s).reply(200, R"({"data":{"name":"Fast"}})");
    auto screen = open(UserRole::admin, std::nullopt, false);
    // There are no tabs until a load has succeeded, which also makes tabs() the signal that the
    // retry is through.
    EXPECT_EQ(screen->tabs(), nullptr);
    auto* error = findByKey(screen.get(), u"company-site-settings-error"_s);
    EXPECT_TRUE(shownTexts(error).join(u"\n"_s).contains(u"Could not load the company site settings"_s));
    click(error, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->tabs() != nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->tabs()->tabText(CompanySiteSettingsScreen::requestsTab), u"Join requests"_s);
    click(screen.get(), u"company-site-save"_s);
    // Right after the click the save may not have begun, so isSaving() alone could end the wait
    // too early.
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("PUT", u"/api/v1/company-site"_s).isEmpty() && !screen->isSaving(); }));
    // The body holds the 17 content keys and six brand keys. Empty fields go out as null, the
    // loaded #0f5e9c in upper case, and an administrator's save has no company_id.
    EXPECT_THAT(backend.requestsTo("PUT", u"/api/v1/company-site"_s).last().body,
                JsonIs(R"({"tagline":null,"about":null,"phone":null,"whatsapp":null,"email":null,"address":null,
                           "working_hours":null,"facebook_url":null,"instagram_url":null,"tiktok_url":null,
                           "website_url":null,"services":[],"highlights":[],"show_tracking":true,
                           "show_calculator":false,"show_coverage":true,"show_join":true,"app_name_ar":null,
                           "app_name_en":null,"primary_color":"#0F5E9C","secondary_color":null,
                           "support_phone":null,"support_email":null})"));
}

TEST_F(CompanySiteSettingsScreenTest, EveryFieldGoesWithTheEditor) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    auto screen = open(UserRole::admin, std::nullopt, false);
    // QPointer turns null when its widget is destroyed; a field that nobody owned would stay
    // non-null after the screen is gone.
    QList<QPointer<QWidget>> made;
    for (QWidget* field : screen->fields().texts()) made.append(field);
    // Rows made straight through fields(), without the add buttons, have to be owned too.
    made.append(screen->fields().addService());
    made.append(screen->fields().addHighlight());
    made.append(screen->fields().services.first().second);
    screen.reset();
    for (const QPointer<QWidget>& field : made) EXPECT_TRUE(field.isNull());
}

// Blanks around the text are ignored and either case is read. The result is ARGB with full
// opacity, so #0F5E9C gives 0xFF0F5E9C; the three-digit and eight-digit forms give no colour.
TEST(SiteColourField, ASwatchOnlyForAHashAndSixHexDigits) {
    struct Case {
        const char* text;
        std::optional<quint32> colour;
    };
    const Case cases[] = {
        {"#0F5E9C", 0xFF0F5E9C}, {" #0f5E9c ", 0xFF0F5E9C}, {"#ABCDEF", 0xFFABCDEF}, {"0F5E9C", std::nullopt},
        {"#FFF", std::nullopt},  {"#0F5E9CFF", std::nullopt}, {"#0G5E9C", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(siteColourOf(QString::fromUtf8(c.text)), c.colour);
    }
    auto* line = new QLineEdit;
    int changes = 0;
    SiteColourField field(line, u"اللون الأساسي"_s, u"Primary color"_s, {}, [&] { ++changes; });
    // The hash and six digits are seven keys, and each one reports a change, also while the colour
    // is incomplete.
    typeText(line, u"#1d4ed8"_s);
    EXPECT_EQ(changes, 7);  // the swatch follows every key
    EXPECT_EQ(field.swatch(), 0xFF1D4ED8);
}

TEST_F(CompanySiteSettingsScreenTest, TheLinkIsCopiedAndTheGalleryShowsTheFrame) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    {
        // This screen lives in its own block so that it is gone before open() below replaces the
        // scope.
        auto screen = open(UserRole::admin, std::nullopt, false);
        click(screen.get(), u"company-site-copy-link"_s);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://fast.tarvo.app"_s);
    }
    for (const GalleryLook& look : galleryLooks) {
        if (look.dark) continue;
        // The language is set before the screen is built and stays in force until its pictures are
        // taken.
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1100, "wide"}, std::pair{420, "narrow"}}) {
            auto screen = open(UserRole::admin, std::nullopt, true);
            screen->resize(width, 700);
            // The resize has to reach the layouts before the picture is taken.
            settleLayouts();
            const QString path = galleryImagePath(u"company_site_editor_frame_"_s + QString::fromLatin1(form) + u"_"_s +
                                                  QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(screen.get(), path)) << path.toStdString();
        }
    }
}

// A save checks fields on tabs that aren't in view as well. On a failure nothing is sent, the tab
// with the failing field comes to the front, and the field's own message is shown along with the
// general toast.
TEST_F(CompanySiteSettingsScreenTest, AFailingFieldOnAnyTabStopsTheSaveAndShowsItsTab) {
    struct Case {
        const char* name;
        // Differs from the tab in shown in each case, so that the jump to the failing tab can be
        // seen.
        int inView;
        std::function<void(CompanySiteEditorFields&)> spoil;
        int shown;
        const char* message;
    };
    const Case cases[] = {
        {"a colour on the look tab", CompanySiteSettingsScreen::contentTab,
         [](CompanySiteEditorFields& f) { f.secondaryColor->setText(u"blue"_s); }, CompanySiteSettingsScreen::lookTab,
         "Use the #1A2B3C format"},
        {"a service without a name", CompanySiteSettingsScreen::lookTab,
         [](CompanySiteEditorFields& f) { f.services[0].first->setText(u"  "_s); }, CompanySiteSettingsScreen::contentTab,
         "Enter a name"},
        {"a blank point", CompanySiteSettingsScreen::sectionsTab,
         [](CompanySiteEditorFields& f) { f.highlights[0]->clear(); }, CompanySiteSettingsScreen::contentTab,
         "Fill in or remove"},
        {"a link without https", CompanySiteSettingsScreen::contentTab,
         [](CompanySiteEditorFields& f) { f.websiteUrl->setText(u"http://fast.example"_s); },
         CompanySiteSettingsScreen::contactTab, "Enter a full link starting with https://"},
        {"a support phone with a letter", CompanySiteSettingsScreen::contactTab,
         [](CompanySiteEditorFields& f) { f.supportPhone->setText(u"0100 12a"_s); }, CompanySiteSettingsScreen::lookTab,
         "Invalid number"},
        {"the first of two failing tabs", CompanySiteSettingsScreen::sectionsTab,
         [](CompanySiteEditorFields& f) {
             // Both the contact tab and the look tab fail here, the latter with five digits in the
             // colour instead of six; the contact tab is the one brought up.
             f.email->setText(u"a@b"_s);
             f.primaryColor->setText(u"#12345"_s);
         },
         CompanySiteSettingsScreen::contactTab, "Invalid email"},
    };
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(UserRole::admin, std::nullopt, false);
        screen->tabs()->setCurrentIndex(c.inView);
        c.spoil(screen->fields());
        pressSave(*screen);
        // The count runs over the whole test, so a save let through by an earlier case would show
        // here too.
        EXPECT_EQ(puts(), 0);
        EXPECT_EQ(screen->tabs()->currentIndex(), c.shown);
        EXPECT_EQ(lastSnack(screen.get()), u"Please review the highlighted fields."_s);
        EXPECT_TRUE(shownTexts(screen.get()).join(u"\n"_s).contains(QString::fromUtf8(c.message)));
    }
}

TEST_F(CompanySiteSettingsScreenTest, ASaveSendsTheTabsAndShowsWhatTheBackendStored) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    // The first save is refused and the second accepted with values that differ from what was
    // sent, so the test can tell the stored values from the typed ones.
    backend.on("PUT", u"/api/v1/company-site"_s)
        .reply(422, R"({"message":"invalid","errors":{"tagline":["Tagline too long"],"email":["Bad"]}})")
        .reply(200, R"({"data":{"name":"Fast","brand":{"primary_color":"#123ABC"},
                      "site":{"tagline":"Stored","services":[{"title":"A"},{"title":"B"}],"show_join":false}}})");
    auto screen = open(UserRole::platformOwner, u"c9"_s, false);
    CompanySiteEditorFields& fields = screen->fields();
    fields.tagline->setText(u"  Next day  "_s);
    fields.primaryColor->setText(u"#0f5e9c"_s);
    fields.secondaryColor->clear();
    fields.services[0].second->setText(u" Cash on delivery "_s);
    click(screen.get(), u"site-highlights-add"_s);
    fields.highlights.last()->setText(u"Live tracking"_s);
    screen->tabs()->setCurrentIndex(CompanySiteSettingsScreen::sectionsTab);
    // Tracking is on by default and the loaded settings don't mention it, so one click turns it
    // off.
    findByKey<QCheckBox>(screen.get(), u"site-show-tracking-switch"_s)->click();

    pressSave(*screen);
    // Two fields have errors; the toast takes the tagline's and not the general message "invalid".
    EXPECT_EQ(lastSnack(screen.get()), u"Tagline too long"_s) << "the first field error";
    EXPECT_EQ(fields.tagline->text(), u"  Next day  "_s) << "a failure keeps the input";
    pressSave(*screen);
    const QList<RecordedRequest> sent = backend.requestsTo("PUT", u"/api/v1/company-site"_s);
    ASSERT_EQ(sent.size(), 2);
    // On a save the scope travels in the body, so the target has no query.
    EXPECT_EQ(sent[1].rawTarget, QByteArray("/api/v1/company-site"));
    // Typed texts are trimmed, the lower-case colour goes out in upper case, and the cleared
    // secondary colour is null. Values that weren't touched, such as the calculator switch, go
    // back as loaded.
    EXPECT_THAT(sent[1].body,
                JsonIs(R"({"tagline":"Next day","about":null,"phone":null,"whatsapp":null,"email":null,"address":null,
                           "working_hours":null,"facebook_url":null,"instagram_url":null,"tiktok_url":null,
                           "website_url":null,"services":[{"title":"COD","body":"Cash on delivery"}],
                           "highlights":["Daily payouts","Live tracking"],"show_tracking":false,
                           "show_calculator":true,"show_coverage":true,"show_join":true,"app_name_ar":"فاست",
                           "app_name_en":null,"primary_color":"#0F5E9C","secondary_color":null,
                           "support_phone":"0100 200 300","support_email":null,"company_id":"c9"})"));
    EXPECT_EQ(lastSnack(screen.get()), u"Company site saved."_s);
    EXPECT_EQ(fields.tagline->text(), u"Stored"_s);
    EXPECT_EQ(fields.primaryColor->text(), u"#123ABC"_s);
    EXPECT_EQ(screen->findChildren<QLineEdit*>(u"site-service-title"_s).size(), 2) << "the rows are drawn again";
    // The answer has no highlights, so both rows that were sent disappear.
    EXPECT_TRUE(screen->findChildren<QLineEdit*>(u"site-highlight"_s).isEmpty());
    EXPECT_FALSE(findByKey<QCheckBox>(screen.get(), u"site-show-join-switch"_s)->isChecked());
    // Tracking was sent as false, but the answer leaves it out and the default of true applies:
    // the page follows the answer, not the input.
    EXPECT_TRUE(findByKey<QCheckBox>(screen.get(), u"site-show-tracking-switch"_s)->isChecked());
}

TEST_F(CompanySiteSettingsScreenTest, ListsStopAtTheirLimitAndRemovingARowFreesIt) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    auto screen = open(UserRole::admin, std::nullopt, false);
    struct Case {
        const char* list;
        const char* row;
        int limit;
    };
    // One row of each list is loaded, so it takes seven and five clicks to fill them.
    for (const Case& c : {Case{"site-services", "site-service-remove", 8}, Case{"site-highlights", "site-highlight-remove", 6}}) {
        SCOPED_TRACE(c.list);
        // The loop below ends because the button is disabled at the limit.
        const QString add = QString::fromLatin1(c.list) + u"-add"_s;
        while (findByKey<AppButton>(screen.get(), add)->isEnabled()) click(screen.get(), add);
        settleLayouts();
        EXPECT_EQ(screen->findChildren<QWidget*>(QString::fromLatin1(c.row)).size(), c.limit);
        // The last remove button belongs to the row added last.
        click(screen->findChildren<QWidget*>(QString::fromLatin1(c.row)).last());
        settleLayouts();
        EXPECT_EQ(screen->findChildren<QWidget*>(QString::fromLatin1(c.row)).size(), c.limit - 1);
        EXPECT_TRUE(findByKey<AppButton>(screen.get(), add)->isEnabled());
    }
    EXPECT_EQ(screen->fields().services.size(), 7);
    EXPECT_EQ(screen->fields().highlights.size(), 5);
    EXPECT_EQ(screen->fields().services.first().first->text(), u"COD"_s) << "the last row went, not the loaded one";
}

TEST_F(CompanySiteSettingsScreenTest, FieldsTakeTheirLimitsAndReadLeftToRightWhereTheyShould) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    // In Arabic the layout runs right to left by default, so a left-to-right field stands out as
    // set on purpose. Declared before the screen, the language outlives it.
    ScopedLanguage arabic(u"ar"_s);
    auto screen = open(UserRole::admin, std::nullopt, false);
    CompanySiteEditorFields& f = screen->fields();
    struct Case {
        QLineEdit* field;
        int maxLength;
        bool leftToRight;
    };
    // 32767 is the default maximum of QLineEdit, so the fields listed with it have no limit of
    // their own.
    const Case cases[] = {{f.tagline, 160, false},    {f.phone, 32767, true},          {f.whatsapp, 32767, true},
                          {f.email, 32767, true},     {f.workingHours, 200, false},    {f.facebookUrl, 32767, true},
                          {f.websiteUrl, 32767, true}, {f.appNameAr, 120, false},      {f.appNameEn, 120, true},
                          {f.primaryColor, 32767, true}, {f.supportPhone, 32767, true}, {f.supportEmail, 32767, true},
                          {f.services[0].first, 60, false}, {f.services[0].second, 200, false},
                          {f.highlights[0], 80, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        EXPECT_EQ(c.field->maxLength(), c.maxLength);
        EXPECT_EQ(c.field->layoutDirection() == Qt::LeftToRight, c.leftToRight);
    }
    // QPlainTextEdit has no maximum length property, so the limit is tested by overfilling: 1540
    // characters leave 1500, and 540 leave 500.
    for (const auto& [field, limit] : {std::pair{f.about, 1500}, std::pair{f.address, 500}}) {
        field->setPlainText(QString(limit + 40, u'x'));
        EXPECT_EQ(field->toPlainText().size(), limit);
    }
}

TEST_F(CompanySiteSettingsScreenTest, ALogoUpToOneMebibyteIsUploadedAndALargerOneRefusedBeforeAnyRequest) {
    // Put in place before the screen opens and destroyed after it, since the screen gets its
    // chosen file from here.
    ScopedFakePlatform platform;
    QTemporaryDir dir;
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    // Two answers are enough for three cases: the file that is too large makes no request, so the
    // 413 is left for the last one.
    backend.on("POST", u"/api/v1/company-site/logo"_s)
        .reply(200, R"({"data":{"name":"Fast","public_url":"https://fast.tarvo.app","brand":{"logo_url":"data:logo"}}})")
        .reply(413, "Payload Too Large", "text/plain");
    struct Case {
        const char* name;
        qint64 size;
        // Total uploads so far, which is why the oversized file stays at 1.
        qsizetype uploads;
        const char* message;
    };
    const Case cases[] = {
        {"exactly one mebibyte", 1'048'576, 1, "Logo updated."},
        {"one byte more", 1'048'577, 1, "The logo must be 1 MB or smaller."},
        {"refused by the backend", 10, 2, "logo upload failed: 413"},
    };
    auto screen = open(UserRole::platformOwner, u"c9"_s, false);
    // Typed but unsaved text must survive the settings that come back with the upload.
    screen->fields().tagline->setText(u"Typed, not saved"_s);
    screen->tabs()->setCurrentIndex(CompanySiteSettingsScreen::lookTab);
    settleLayouts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + u".png"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 1'048'576 is 1024 times 1024. The bytes are no real image, so what is tried here is the
        // size and not the content.
        file.write(QByteArray(c.size, 'x'));
        file.close();
        platform.fileSelection().setOpenFile(path);
        click(screen.get(), u"company-site-upload-logo"_s);
        // Waiting for a toast as well covers the file that is refused without an upload and the
        // moment before one begins.
        ASSERT_TRUE(waitUntil([&] { return !lastSnack(screen.get()).isEmpty() && !screen->isUploading(); }));
        EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/company-site/logo"_s).size(), c.uploads);
        EXPECT_TRUE(lastSnack(screen.get()).contains(QString::fromUtf8(c.message))) << lastSnack(screen.get()).toStdString();
        // Otherwise the next case would find this toast and stop waiting at once. findChildren()
        // returns its own list, so deleting toasts while looping doesn't disturb the loop.
        for (SnackbarToast* toast : screen->window()->findChildren<SnackbarToast*>()) delete toast;
    }
    const RecordedRequest sent = backend.requestsTo("POST", u"/api/v1/company-site/logo"_s).first();
    ASSERT_EQ(sent.parts.size(), 2);
    EXPECT_EQ(sent.parts[0].body, "c9");
    EXPECT_EQ(sent.parts[1].fileName, u"exactly one mebibyte.png"_s);
    EXPECT_EQ(sent.parts[1].body.size(), 1'048'576);
    EXPECT_EQ(screen->settings()->logoUrl, u"data:logo"_s);
    EXPECT_TRUE(findByKey<SiteLogoBox>(screen.get(), u"company-site-logo"_s)->showsBroken()) << "no web address";
    EXPECT_EQ(screen->fields().tagline->text(), u"Typed, not saved"_s);
    const FakeFileSelection::Call& asked = platform.fileSelection().calls().last();
    EXPECT_EQ(asked.request.nameFilters, QStringList{u"Images (*.png *.jpg *.jpeg *.webp)"_s});
}

// Unsaved input and the widgets that hold it have to survive a reload that fails. The QPointers
// would turn null if the reload destroyed the old fields and built new ones.
TEST_F(CompanySiteSettingsScreenTest, AReloadKeepsEveryFieldAlive) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings).reply(500, R"({"message":"down"})");
    auto screen = open(UserRole::admin, std::nullopt, false);
    screen->fields().tagline->setText(u"Kept"_s);
    QPointer<QLineEdit> tagline = screen->fields().tagline;
    QPointer<QLineEdit> title = screen->fields().services[0].first;
    waitForTask(screen->load());
    QCoreApplication::processEvents();
    settleLayouts();
    ASSERT_FALSE(tagline.isNull());
    ASSERT_FALSE(title.isNull());
    EXPECT_EQ(tagline->text(), u"Kept"_s) << "a failed reload shows the values the page had";
    EXPECT_TRUE(tagline->isVisible());
    // The lookup must find the same object, not a new field with the same key and text.
    EXPECT_EQ(findByKey<QLineEdit>(screen.get(), u"site-tagline"_s), tagline.data());
}

TEST_F(CompanySiteSettingsScreenTest, GalleryOfTheTabs) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    // The requests tab isn't among them; the frame gallery above shows it.
    const std::pair<int, const char*> tabs[] = {{CompanySiteSettingsScreen::contentTab, "content"},
                                                {CompanySiteSettingsScreen::contactTab, "contact"},
                                                {CompanySiteSettingsScreen::lookTab, "look"},
                                                {CompanySiteSettingsScreen::sectionsTab, "sections"}};
    for (const GalleryLook& look : galleryLooks) {
        if (look.dark) continue;
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1100, "wide"}, std::pair{420, "narrow"}}) {
            auto screen = open(UserRole::admin, std::nullopt, false);
            screen->resize(width, 900);
            for (const auto& [index, name] : tabs) {
                SCOPED_TRACE(name);
                screen->tabs()->setCurrentIndex(index);
                settleLayouts();
                // Both helpers list offenders, so an empty list passes and a failure prints what
                // is wrong.
                EXPECT_EQ(unnamedControls(screen.get()), QStringList());
                EXPECT_EQ(cutTexts(screen.get()), QStringList());
                const QString path = galleryImagePath(u"company_site_editor_"_s + QString::fromLatin1(name) + u"_"_s +
                                                      QString::fromLatin1(form) + u"_"_s + QString::fromLatin1(look.name));
                EXPECT_TRUE(grabToPng(screen.get(), path)) << path.toStdString();
            }
        }
    }
}

TEST_F(CompanySiteSettingsScreenTest, OpenSiteHandsOnlyAWebAddressToTheBrowser) {
    ScopedFakePlatform platform;
    // The second literal needs the x delimiter because its address ends in a bracket followed by a
    // quote, which would close a plain raw string.
    backend.on("GET", u"/api/v1/company-site"_s)
        .reply(200, siteSettings)
        .reply(200, R"x({"data":{"name":"Fast","public_url":"javascript:alert(1)"}})x");
    // The empty text stands for nothing opened. The turns follow the order of the two answers
    // above.
    for (const char* expected : {"https://fast.tarvo.app", ""}) {
        SCOPED_TRACE(expected);
        auto screen = open(UserRole::admin, std::nullopt, false);
        // Opened addresses add up over both turns, so just the ones after this mark are compared.
        const qsizetype before = platform.linkOpener().openedUrls().size();
        click(screen.get(), u"company-site-open"_s);
        QStringList opened;
        for (const QUrl& url : platform.linkOpener().openedUrls().mid(before)) opened << url.toString();
        EXPECT_EQ(opened, *expected ? QStringList{QString::fromLatin1(expected)} : QStringList());
    }
}

// The requests tab must work on the company the editor settled on, so an id passed in for an
// administrator is ignored here as it is for the settings.
TEST_F(CompanySiteSettingsScreenTest, TheJoinRequestsTabWorksOnTheEditorsCompany) {
    struct Case {
        const char* name;
        UserRole role;
        std::optional<QString> companyId;
        const char* target;
    };
    const Case cases[] = {
        {"an administrator with a forged id", UserRole::admin, u"c9"_s, "/api/v1/company-site/join-requests?status=pending"},
        {"the platform owner for a tenant", UserRole::platformOwner, u"c9"_s,
         "/api/v1/company-site/join-requests?status=pending&company_id=c9"},
    };
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests of the earlier case are still recorded; a higher count proves that the one from
        // this screen has arrived.
        const qsizetype before = backend.requestsTo("GET", u"/api/v1/company-site/join-requests"_s).size();
        auto screen = open(c.role, c.companyId, true);
        // open() waits for isLoading() to end, which need not cover the list on the tab.
        ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/company-site/join-requests"_s).size() > before; }));
        EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/company-site/join-requests"_s).last().rawTarget, QByteArray(c.target));
    }
}
