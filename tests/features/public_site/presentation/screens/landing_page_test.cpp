/*
 * Opens the landing page as a live widget against a fake backend and router, and checks where its
 * links lead, how the brand changes its texts and bands, how the app bar shortens and how the hero
 * moves. Pages come from openPage, which sets up the scope for the wanted brand before building
 * the page and then waits for the hero band. Widgets are found by their object names, so renaming
 * a key breaks the lookup here. The motion and gallery tests also switch application-wide effects,
 * which they put back at their end.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "features/public_site/presentation/screens/landing_hero_band.h"
#include "features/public_site/presentation/screens/landing_page.h"
#include "features/public_site/presentation/screens/landing_sections.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

class LandingPageTest : public PublicSiteTest {
protected:
    void SetUp() override {
        PublicSiteTest::SetUp();
        // The answers are queued before a page exists, and there are many because one test can
        // open many pages: the link test alone opens ten.
        FakeRoute& zones = backend.on("GET", u"/api/v1/public/zones"_s);
        for (int page = 0; page < 16; ++page) zones.reply(200, R"({"data":[{"zone_id":1,"zone_name":"Cairo"}]})");
    }
    // Replaces the scope first, so that the page is built under the given brand. The wait uses
    // EXPECT because ASSERT needs a function returning void; after a time-out the page is still
    // returned, and the caller's own lookups then fail too.
    std::unique_ptr<LandingPage> openPage(std::optional<BrandConfig> tenant, int width = 1280) {
        scope(std::move(tenant), true);
        auto page = std::make_unique<LandingPage>();
        page->resize(width, 900);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return page->findChild<LandingHeroBand*>() != nullptr; }));
        return page;
    }
    static QString labelText(QWidget* root, const QString& key) { return findByKey<QLabel>(root, key)->text(); }
};

// The id and code are fixed, since the tests vary only the name and the contacts. An empty
// optional means that the tenant has no such contact.
BrandConfig tenantBrand(const QString& name, std::optional<QString> phone, std::optional<QString> email) {
    BrandConfig brand{.id = u"b1"_s, .name = name, .code = u"FAST"_s};
    brand.supportPhone = std::move(phone);
    brand.supportEmail = std::move(email);
    return brand;
}

}  // namespace

TEST_F(LandingPageTest, EveryLinkReplacesTheLocationWithItsPage) {
    struct Case {
        const char* name;
        bool tenant;
        const char* key;
        const char* location;
    };
    const Case cases[] = {
        {"app-bar sign-in", false, "landing-bar-sign-in", "/login"},
        {"control center", false, "landing-hero-control-center", "/login"},
        {"hero tracking", false, "landing-hero-track", "/tracking"},
        {"customer portal", false, "landing-open-portal", "/customer"},
        {"mobile apps", false, "landing-footer-apps", "/apps"},
        {"privacy", false, "landing-footer-privacy", "/privacy"},
        {"terms", false, "landing-footer-terms", "/terms"},
        {"tenant tracking", true, "landing-hero-track", "/tracking"},
        {"tenant sign-in", true, "landing-hero-sign-in", "/login"},
        {"tenant app-bar sign-in", true, "landing-bar-sign-in", "/login"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from /start. Four of them end at /login, two in a row, so without this
        // step a dead link could pass on the location left by the case before.
        router->go(u"/start"_s);
        ASSERT_TRUE(reaches(u"/start"_s));
        auto page = openPage(c.tenant ? std::optional(tenantBrand(u"Fast"_s, {}, {})) : std::nullopt);
        click(page.get(), QString::fromLatin1(c.key));
        EXPECT_TRUE(reaches(QString::fromLatin1(c.location)));
        EXPECT_EQ(router->pages().size(), 1);  // replaced, not pushed
    }
}

TEST_F(LandingPageTest, TheBrandDecidesTheLandingsForm) {
    struct Case {
        const char* name;
        std::optional<BrandConfig> tenant;
        const char* barName;
        const char* eyebrow;
        const char* footer;
        bool platformBand;
    };
    // The name is trimmed, so " Fast " shows as "Fast". A tenant with a blank name mixes both
    // forms: the bar and footer fall back to the platform's texts, while the eyebrow and the
    // feature band stay the tenant's.
    const Case cases[] = {
        {"no tenant", std::nullopt, "Tarvo Zazudiz", "Multi-Country 3PL & Last-Mile Operating System",
         "Tarvo Zazudiz  •  Enterprise Shipping & 3PL Management Platform", true},
        {"a tenant", tenantBrand(u" Fast "_s, {}, {}), "Fast", "Fast Shipping & Tracking Portal",
         "Fast  •  Shipping & Tracking Portal", false},
        {"a tenant without a name", tenantBrand(u"  "_s, {}, {}), "Tarvo Zazudiz", " Shipping & Tracking Portal",
         "Tarvo Zazudiz  •  Enterprise Shipping & 3PL Management Platform", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passes a copy of the brand, so c.tenant still holds its value for the logo check below.
        auto page = openPage(c.tenant);
        EXPECT_EQ(labelText(page.get(), u"landing-bar-name"_s), QString::fromUtf8(c.barName));
        EXPECT_EQ(labelText(page.get(), u"landing-hero-eyebrow"_s), QString::fromUtf8(c.eyebrow));
        EXPECT_EQ(labelText(page.get(), u"landing-footer-line"_s), QString::fromUtf8(c.footer));
        // Exactly one of the two feature bands may exist, so each lookup is compared with the
        // opposite value of the same flag.
        EXPECT_EQ(page->findChild<QWidget*>(u"landing-feature-band"_s) != nullptr, c.platformBand);
        EXPECT_EQ(page->findChild<QWidget*>(u"landing-tenant-feature-band"_s) != nullptr, !c.platformBand);
        // The logo follows the name and not the band: the first and third cases have it, the
        // second does not. Testing for nullopt first keeps the name from being read on an empty
        // optional.
        EXPECT_EQ(page->findChild<QWidget*>(u"landing-footer-logo"_s) != nullptr,
                  c.tenant == std::nullopt || c.tenant->name.trimmed().isEmpty());
    }
}

TEST_F(LandingPageTest, TheTenantsReturnsRowNamesTheContactsItHas) {
    AppLocaleRegistry::update(u"en"_s);
    // Both contacts are trimmed and joined by a bullet. A blank one drops out together with its
    // bullet, and when both are blank or null the line becomes a general hint without "Direct
    // support".
    EXPECT_EQ(landingTenantContactLine(u" 0100 "_s, u" help@fast.io "_s),
              u"Direct support: 0100 • help@fast.io — or use the Customer Portal to manage your request."_s);
    EXPECT_EQ(landingTenantContactLine(u" "_s, u"help@fast.io"_s),
              u"Direct support: help@fast.io — or use the Customer Portal to manage your request."_s);
    EXPECT_EQ(
        landingTenantContactLine(QString(), u"  "_s),
        u"Follow up on returns or submit delivery requests from the customer portal with full waybill traceability."_s);
}

// Tests both sides of the limit: 479 is still narrow, 480 is already wide. The two button texts
// differ only in the capital I, so the comparison must stay case-sensitive.
TEST_F(LandingPageTest, TheAppBarShortensUnder480Pixels) {
    auto narrow = openPage(std::nullopt, 479);
    EXPECT_EQ(narrow->findChild<QLabel*>(u"landing-bar-name"_s), nullptr);
    EXPECT_EQ(findByKey<AppButton>(narrow.get(), u"landing-bar-sign-in"_s)->text(), u"Sign in"_s);
    narrow->resize(480, 900);
    ASSERT_TRUE(waitUntil([&] { return narrow->findChild<QLabel*>(u"landing-bar-name"_s) != nullptr; }));
    // The button is looked up again after the resize, because the one found at 479 pixels may have
    // been replaced.
    EXPECT_EQ(findByKey<AppButton>(narrow.get(), u"landing-bar-sign-in"_s)->text(), u"Sign In"_s);
}

TEST_F(LandingPageTest, TheHeroFloatsOnceOrRestsLowWithLessMotion) {
    // One run goes from -3 through 0 to 3 and ends at -3 again, so the hero finishes where it
    // began. The tolerance allows for a computed zero that is not exact.
    const std::pair<qreal, qreal> offsets[] = {{0, -3}, {0.25, 0}, {0.5, 3}, {1, -3}};
    for (const auto& [value, offset] : offsets) EXPECT_NEAR(LandingHeroBand::floatOffset(value), offset, 1e-9);

    const bool effects = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, false);
    {
        auto page = openPage(std::nullopt);
        auto* hero = page->findChild<LandingHeroBand*>();
        EXPECT_FALSE(hero->isAnimating());
        // At 0.5 floatOffset gives 3, the lowest point, as y grows downwards in Qt.
        EXPECT_DOUBLE_EQ(hero->animationValue(), 0.5);
    }
    // Set to true rather than to the saved value, because the machine running the tests may have
    // effects switched off.
    QApplication::setEffectEnabled(Qt::UI_General, true);
    {
        auto page = openPage(std::nullopt);
        EXPECT_TRUE(page->findChild<LandingHeroBand*>()->isAnimating());
        // A new width builds the page again; its new hero does not float a second time.
        page->resize(700, 900);
        // Waits until a single visible hero is left, so that the check below cannot read one that
        // is being replaced.
        ASSERT_TRUE(waitUntil([&] {
            const auto heroes = page->findChildren<LandingHeroBand*>();
            return heroes.size() == 1 && heroes.first()->isVisible();
        }));
        EXPECT_FALSE(page->findChild<LandingHeroBand*>()->isAnimating());
    }
    QApplication::setEffectEnabled(Qt::UI_General, effects);
}

TEST_F(LandingPageTest, GalleryWideAndNarrowInLightAndDarkArabicAndEnglish) {
    const bool effects = QApplication::isEffectEnabled(Qt::UI_General);
    QApplication::setEffectEnabled(Qt::UI_General, false);  // the hero at rest, the same in every image
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1280, "wide"}, std::pair{420, "narrow"}}) {
            auto page = openPage(std::nullopt, width);
            // Only the height grows, to get far more of the page into the image than the 900
            // pixels openPage gives; the width still decides the form.
            page->resize(width, 2400);
            ASSERT_TRUE(waitUntil([&] { return findByKey(page.get(), u"shipping-calculator-zone"_s)->isVisible(); }));
            const QString path = galleryImagePath(u"landing_page_"_s + QString::fromLatin1(form) + u"_"_s +
                                                  QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(page.get(), path)) << path.toStdString();
        }
    }
    // The theme belongs to the whole application, so the last look would otherwise carry over into
    // later tests.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setEffectEnabled(Qt::UI_General, effects);
}
