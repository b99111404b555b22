#include "core/theme/theme_in_force.h"
#include "features/auth/role_profiles.h"
#include "features/company_site/presentation/screens/company_site_settings_screen.h"
#include "features/company_site/presentation/widgets/company_site_editor_fields.h"
#include "features/company_site/presentation/widgets/site_colour_field.h"
#include "features/company_site/presentation/widgets/site_save_bar.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/gallery.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabBar>

using namespace tarvo;

namespace {

const char* const siteSettings = R"({"data":{"name":"Fast","public_url":"https://fast.tarvo.app",
    "pending_join_requests":3,
    "brand":{"app_name_ar":"فاست","primary_color":"#0f5e9c","support_phone":"0100"},
    "site":{"tagline":"Same day","services":[{"title":"COD","body":"Cash"}],"highlights":["Daily payouts"],
            "show_calculator":true}}})";

class CompanySiteSettingsScreenTest : public AuthTest {
protected:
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
};

}  // namespace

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
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(c.role, c.companyId, false);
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
    EXPECT_EQ(screen->tabs(), nullptr);
    auto* error = findByKey(screen.get(), u"company-site-settings-error"_s);
    EXPECT_TRUE(shownTexts(error).join(u"\n"_s).contains(u"Could not load the company site settings"_s));
    click(error, u"app_error_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return screen->tabs() != nullptr; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->tabs()->tabText(CompanySiteSettingsScreen::requestsTab), u"Join requests"_s);
    click(screen.get(), u"company-site-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !backend.requestsTo("PUT", u"/api/v1/company-site"_s).isEmpty() && !screen->isSaving(); }));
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
    QList<QPointer<QWidget>> made;
    for (QWidget* field : screen->fields().texts()) made.append(field);
    made.append(screen->fields().addService());
    made.append(screen->fields().addHighlight());
    made.append(screen->fields().services.first().second);
    screen.reset();
    for (const QPointer<QWidget>& field : made) EXPECT_TRUE(field.isNull());
}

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
    typeText(line, u"#1d4ed8"_s);
    EXPECT_EQ(changes, 7);  // the swatch follows every key
    EXPECT_EQ(field.swatch(), 0xFF1D4ED8);
}

TEST_F(CompanySiteSettingsScreenTest, TheLinkIsCopiedAndTheGalleryShowsTheFrame) {
    backend.on("GET", u"/api/v1/company-site"_s).reply(200, siteSettings);
    {
        auto screen = open(UserRole::admin, std::nullopt, false);
        click(screen.get(), u"company-site-copy-link"_s);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"https://fast.tarvo.app"_s);
    }
    for (const GalleryLook& look : galleryLooks) {
        if (look.dark) continue;
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1100, "wide"}, std::pair{420, "narrow"}}) {
            auto screen = open(UserRole::admin, std::nullopt, true);
            screen->resize(width, 700);
            settleLayouts();
            const QString path = galleryImagePath(u"company_site_editor_frame_"_s + QString::fromLatin1(form) + u"_"_s +
                                                  QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(screen.get(), path)) << path.toStdString();
        }
    }
}
