/*
 * Runs the page a company shows under its own host name against a fake backend: which blocks
 * appear, where its links go, how it is laid out and how it scrolls. openPage starts a fresh scope
 * for the tenant host, the page asks for its site there, and siteOf waits until the view built
 * from the reply exists. Replies on a route are used in the order they were queued, so a test that
 * needs different ones queues them in the order of its pages. Positions are measured only after
 * settleLayouts.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "features/public_site/presentation/company_site/company_site_contact.h"
#include "features/public_site/presentation/company_site/company_site_coverage.h"
#include "features/public_site/presentation/company_site/company_site_page.h"
#include "features/public_site/presentation/company_site/company_site_view.h"
#include "features/public_site/presentation/screens/landing_page.h"
#include "core/theme/theme_in_force.h"
#include "support/fake_link_opener.h"
#include "support/gallery.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QPropertyAnimation>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace tarvo;

namespace {

// A reply with nearly every block filled. show_join and show_coverage are left out, yet both
// blocks are expected on the page. The website is a javascript: address and the WhatsApp number is
// in local form, so the link test sees one refused and the other converted.
const char* const fullSite = R"site({"data":{
    "brand":{"id":"c1","name":"Fast","code":"FAST","primary_color":"#0F5E9C","app_name_ar":"فاست","app_name_en":"Fast Couriers"},
    "site":{"tagline":"Same-day delivery across Cairo","about":"Ten years of careful delivery.",
            "highlights":["Daily payouts","Live tracking"],
            "services":[{"title":"Same day","body":"Inside the city"},{"title":"COD","body":"Cash collected"},
                        {"title":"Returns","body":""}],
            "phone":"+20 100 123 4567","whatsapp":"01001234567","email":"hello@fast.example",
            "address":"12 Nile St, Cairo","working_hours":"Daily 10-8",
            "facebook_url":"https://facebook.com/fast","website_url":"javascript:alert(1)",
            "show_tracking":true,"show_calculator":true},
    "zones":["Cairo","Giza","Alexandria"]}})site";

class CompanySitePageTest : public PublicSiteTest {
protected:
    std::unique_ptr<ProviderScope> siteScope;

    void SetUp() override {
        PublicSiteTest::SetUp();
        FakeRoute& zones = backend.on("GET", u"/api/v1/public/zones"_s);
        // The eight replies are identical, so it makes no difference which request takes which.
        for (int i = 0; i < 8; ++i) zones.reply(200, R"({"data":[{"zone_id":1,"zone_name":"Cairo"}]})");
    }
    void TearDown() override {
        // The scope holds an override built from the inherited router, so it ends before the base
        // class starts its own teardown.
        siteScope.reset();
        PublicSiteTest::TearDown();
    }
    // A scope whose public address is the tenant host "fast.example.com".
    void servedUnderTenantHost() {
        // Assigning alone would build the new scope while the old one still lived; the reset keeps
        // the two from overlapping.
        siteScope.reset();
        siteScope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>()),
            routerProvider.overrideWithValue(router),
            companySiteHostProvider.overrideWithValue(std::optional<QString>(u"fast.example.com"_s)),
        });
    }
    // Each call replaces the scope, so nothing an earlier page loaded is carried over and the site
    // is asked for again. Let the earlier page go first, since this call ends the scope it was
    // built under.
    std::unique_ptr<CompanySitePage> openPage(int width = 1280) {
        servedUnderTenantHost();
        auto page = std::make_unique<CompanySitePage>();
        page->resize(width, 900);
        page->show();
        return page;
    }
    static CompanySiteView* siteOf(QWidget* page) {
        CompanySiteView* view = nullptr;
        // The view is stored by the condition itself. If the wait runs out it is still null, which
        // is why callers assert on the result before using it.
        waitUntil([&] { return (view = page->findChild<CompanySiteView*>()) != nullptr; });
        return view;
    }
    // Builds a site reply with a brand and zones numbered from 1 but no site block: a count of 2
    // gives "Zone 1","Zone 2".
    static QString zonesReply(int count) {
        QStringList zones;
        for (int i = 1; i <= count; ++i) zones << u"\"Zone %1\""_s.arg(i);
        return uR"({"data":{"brand":{"id":"c1","name":"Fast"},"zones":[%1]}})"_s.arg(zones.join(u","_s));
    }
};

}  // namespace

TEST_F(CompanySitePageTest, ShowsTheSiteNotAvailableOrTheFailureWithTryAgain) {
    FakeRoute& site = backend.on("GET", u"/api/v1/public/site"_s);
    // The order matters: the first page takes the 404, the second page the 500, and the press on
    // its retry button the 200.
    site.reply(404, R"({"message":"Not found"})").reply(500, R"({"message":"boom"})").reply(200, fullSite);
    {
        auto page = openPage();
        // The 404 has to lead to the empty view and not to the error view, which is kept for
        // failures that trying again may cure.
        ASSERT_TRUE(waitUntil([&] { return page->findChild<AppEmptyView*>() && page->findChild<AppEmptyView*>()->isVisible(); }));
        EXPECT_EQ(page->findChild<CompanySiteView*>(), nullptr);
        EXPECT_EQ(backend.requests().last().queryValue(u"host"_s), u"fast.example.com"_s);
    }
    auto page = openPage();
    AppErrorView* error = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (error = findByKey<AppErrorView>(page.get(), u"company-site-error"_s)) && error->isVisible(); }));
    EXPECT_TRUE(shownTexts(error).join(u"\n"_s).contains(u"The company page could not be loaded"_s));
    EXPECT_TRUE(shownTexts(error).join(u"\n"_s).contains(u"Try again"_s));
    const qsizetype before = backend.requestsTo("GET", u"/api/v1/public/site"_s).size();
    click(error, u"app_error_retry"_s);
    CompanySiteView* view = siteOf(page.get());
    ASSERT_NE(view, nullptr);
    // Exactly one more request shows that the press loads the site again, and does so once.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/public/site"_s).size(), before + 1);
    EXPECT_NE(findByKey(view, u"company-site-hero"_s), nullptr);
}

TEST_F(CompanySitePageTest, TheSiteShowsWhatItHasAndItsLinksOpenSafely) {
    // Declared before the page, so it is in place for the clicks and outlives the page. It records
    // the links instead of opening them.
    ScopedFakePlatform platform;
    backend.on("GET", u"/api/v1/public/site"_s).reply(200, fullSite);
    auto page = openPage();
    CompanySiteView* view = siteOf(page.get());
    ASSERT_NE(view, nullptr);
    for (const char* key : {"company-site-hero-track", "company-site-hero-estimate", "company-site-hero-join",
                            "company-site-bar-track", "company-site-bar-contact", "company-site-tracking",
                            "company-site-calculator", "company-site-services", "company-site-coverage",
                            "company-site-about", "company-site-join", "company-site-contact", "company-site-footer"})
        EXPECT_NE(findByKey(view, QString::fromLatin1(key)), nullptr) << key;
    EXPECT_EQ(findByKey(view, u"company-site-service-icon-"_s + u"flash_on"_s)->parentWidget()->objectName(),
              u"company-site-service-0"_s);

    click(view, u"company-site-contact-phone"_s);
    click(view, u"company-site-contact-whatsapp"_s);
    click(view, u"company-site-contact-email"_s);
    click(view, u"company-site-link-facebook"_s);
    click(view, u"company-site-link-website"_s);  // javascript: is never handed on
    QStringList opened;
    for (const QUrl& url : platform.linkOpener().openedUrls()) opened << url.toString(QUrl::FullyEncoded);
    // Five presses leave four addresses, in the order pressed: the website is missing. The local
    // number 01001234567 has become 201001234567, and the phone has lost its blanks but kept its
    // plus.
    EXPECT_EQ(opened, (QStringList{u"tel:+201001234567"_s, u"https://wa.me/201001234567"_s,
                                   u"mailto:hello@fast.example"_s, u"https://facebook.com/fast"_s}));
    EXPECT_FALSE(findByKey<SiteContactTile>(view, u"company-site-contact-address"_s)->isEnabled());
}

TEST_F(CompanySitePageTest, SwitchedOffBlocksAndEmptyContentLeaveNoTrace) {
    // The switches come in different JSON types here: false, 0 and the text "1". The reply names
    // no zones, so coverage has nothing to list even with its switch set.
    backend.on("GET", u"/api/v1/public/site"_s)
        .reply(200, R"({"data":{"brand":{"id":"c1","name":"Fast"},
                       "site":{"show_tracking":false,"show_join":0,"show_coverage":"1","address":"12 Nile St"}}})");
    auto page = openPage(700);
    CompanySiteView* view = siteOf(page.get());
    ASSERT_NE(view, nullptr);
    for (const char* key : {"company-site-hero-track", "company-site-hero-estimate", "company-site-hero-join",
                            "company-site-tracking", "company-site-calculator", "company-site-services",
                            "company-site-coverage", "company-site-about", "company-site-join", "company-site-bar-track",
                            "company-site-bar-contact"})
        EXPECT_EQ(view->findChild<QWidget*>(QString::fromLatin1(key)), nullptr) << key;
    // An address alone still gives the contact section, with a tile that cannot be pressed.
    ASSERT_NE(findByKey(view, u"company-site-contact"_s), nullptr);
    EXPECT_FALSE(findByKey<SiteContactTile>(view, u"company-site-contact-address"_s)->isEnabled());
}

TEST_F(CompanySitePageTest, EighteenZonesShowWholeNineteenWaitForAPress) {
    struct Case {
        int zones;
        int chipsBefore;
        bool more;
    };
    const Case cases[] = {{18, 18, false}, {19, 18, true}};
    FakeRoute& site = backend.on("GET", u"/api/v1/public/site"_s);
    // Queued in the order of the cases, because the loop below opens one page for each and every
    // page loads its own site.
    for (const Case& c : cases) site.reply(200, zonesReply(c.zones).toUtf8());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zones);
        auto page = openPage();
        CompanySiteView* view = siteOf(page.get());
        ASSERT_NE(view, nullptr);
        auto* coverage = view->findChild<CompanySiteCoverage*>();
        ASSERT_NE(coverage, nullptr);
        // Counts anew at each call, as it is used both before and after the press.
        const auto chips = [&] { return coverage->findChildren<QWidget*>(u"company-site-zone"_s).size(); };
        EXPECT_EQ(chips(), c.chipsBefore);
        auto* more = coverage->findChild<AppButton*>(u"company-site-zones-more"_s);
        ASSERT_EQ(more != nullptr, c.more);
        if (!more) continue;
        // The number on the button is what is still hidden: 19 zones less the 18 shown leaves 1.
        EXPECT_EQ(more->text(), u"Show 1 more"_s);
        click(more);
        EXPECT_EQ(chips(), c.zones);
        EXPECT_EQ(coverage->findChild<QWidget*>(u"company-site-zones-more"_s), nullptr);
    }
}

TEST_F(CompanySitePageTest, TheTopBarContactLinkScrollsToTheContactSection) {
    backend.on("GET", u"/api/v1/public/site"_s).reply(200, fullSite);
    auto page = openPage(1280);
    // A low window makes the content taller than the viewport; without that the scroll bar would
    // have no range to move in.
    page->resize(1280, 700);
    CompanySiteView* view = siteOf(page.get());
    ASSERT_NE(view, nullptr);
    settleLayouts();
    auto* body = findByKey<QScrollArea>(view, u"company-site-body"_s);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->verticalScrollBar()->value(), 0);
    click(view, u"company-site-bar-contact"_s);
    // The scroll is animated, so this waits for the first movement only; where it stops is checked
    // in the scroll test below.
    EXPECT_TRUE(waitUntil([&] { return body->verticalScrollBar()->value() > 0; }));
}

TEST_F(CompanySitePageTest, TheArrangementFollowsTheWindowsWidth) {
    struct Case {
        int width;
        const char* signIn;
        bool filledSignIn;
        bool links;
        int serviceColumns;
        bool toolsSideBySide;
    };
    // The widths sit on both sides of two limits. From 639 to 640 the sign-in button gets its
    // longer text and filled look and the services a second column; from 959 to 960 come the third
    // column and the tools side by side. The bar links are absent at 640 and present at 900.
    const Case cases[] = {
        {639, "دخول", false, false, 1, false},
        {640, "دخول النظام", true, false, 2, false},
        {900, "دخول النظام", true, true, 2, false},
        {959, "دخول النظام", true, true, 2, false},
        {960, "دخول النظام", true, true, 3, true},
    };
    ScopedLanguage arabic(u"ar"_s);
    FakeRoute& site = backend.on("GET", u"/api/v1/public/site"_s);
    for (size_t i = 0; i < std::size(cases); ++i) site.reply(200, fullSite);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto page = openPage(c.width);
        CompanySiteView* view = siteOf(page.get());
        ASSERT_NE(view, nullptr);
        settleLayouts();
        auto* signIn = findByKey<AppButton>(view, u"company-site-sign-in"_s);
        EXPECT_EQ(signIn->text(), QString::fromUtf8(c.signIn));
        EXPECT_EQ(signIn->variant() == AppButtonVariant::primary, c.filledSignIn);
        EXPECT_EQ(view->findChild<QWidget*>(u"company-site-bar-track"_s) != nullptr, c.links);
        EXPECT_EQ(view->findChild<QWidget*>(u"company-site-bar-contact"_s) != nullptr, c.links);
        const auto top = [&](int i) {
            QWidget* card = findByKey(view, u"company-site-service-"_s + QString::number(i));
            return card->mapTo(view, QPoint()).y();
        };
        // Reads the columns from the tops of the first three cards. A second card lower than the
        // first means one column; a third card lower means two; all level means three. It needs
        // the three services of fullSite.
        const int columns = top(1) != top(0) ? 1 : top(2) != top(0) ? 2 : 3;
        EXPECT_EQ(columns, c.serviceColumns);
        const int trackingTop = view->trackingBox()->mapTo(view, QPoint()).y();
        const int calculatorTop = view->calculator()->mapTo(view, QPoint()).y();
        EXPECT_EQ(trackingTop == calculatorTop, c.toolsSideBySide);
        if (c.toolsSideBySide) EXPECT_EQ(view->trackingBox()->height(), view->calculator()->height());
    }
}

TEST_F(CompanySitePageTest, AScrollTakes450MsAndStopsNearTheSectionsTop) {
    backend.on("GET", u"/api/v1/public/site"_s).reply(200, fullSite);
    auto page = openPage(1280);
    page->resize(1280, 700);
    CompanySiteView* view = siteOf(page.get());
    ASSERT_NE(view, nullptr);
    settleLayouts();
    auto* body = findByKey<QScrollArea>(view, u"company-site-body"_s);
    QWidget* contact = view->contactSection();
    ASSERT_NE(contact, nullptr);
    // Measured inside the scrolled content, so the value does not depend on how far the body is
    // scrolled.
    const int top = contact->mapTo(body->widget(), QPoint()).y();
    const int bottomAligned = top + contact->height() - body->viewport()->height();
    // The target lies 5% of the way from top-aligned to bottom-aligned. With top 2000, height 400
    // and a viewport of 600, bottomAligned is 1800 and the target 2000 - 10 = 1990. The scroll
    // bar's maximum caps it, since a section near the end cannot rise that far.
    const int expected = std::min(top + qRound((bottomAligned - top) * 0.05), body->verticalScrollBar()->maximum());
    view->scrollTo(contact);
    auto* animation = view->findChild<QPropertyAnimation*>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->duration(), 450);
    EXPECT_EQ(animation->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(animation->endValue().toInt(), expected);
    EXPECT_TRUE(waitUntil([&] { return body->verticalScrollBar()->value() == expected; }));
    view->scrollTo(nullptr);  // a block not on the page: nothing moves
    EXPECT_EQ(body->verticalScrollBar()->value(), expected);
}

TEST_F(CompanySitePageTest, TheLandingShowsTheSiteOnlyOnATenantHost) {
    backend.on("GET", u"/api/v1/public/site"_s).reply(200, fullSite);
    servedUnderTenantHost();
    {
        LandingPage landing;
        landing.resize(1280, 900);
        landing.show();
        EXPECT_NE(siteOf(&landing), nullptr);
    }
    // The tenant scope ends before the ordinary one is set up, so the second landing page no
    // longer sees the tenant host.
    siteScope.reset();
    scope(std::nullopt, true);
    // Counted after the tenant page has loaded, so the last check looks only at requests made by
    // the second landing page.
    const qsizetype before = backend.requestsTo("GET", u"/api/v1/public/site"_s).size();
    LandingPage landing;
    landing.resize(1280, 900);
    landing.show();
    EXPECT_EQ(landing.findChild<CompanySitePage*>(), nullptr);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/public/site"_s).size(), before);
}

TEST_F(CompanySitePageTest, GalleryWideAndNarrowInBothLanguages) {
    const bool effects = QApplication::isEffectEnabled(Qt::UI_General);
    // Qt's animated widget effects stay off while the images are taken; the earlier setting was
    // read first so that it can be put back at the end.
    QApplication::setEffectEnabled(Qt::UI_General, false);
    backend.on("GET", u"/api/v1/public/site"_s).reply(200, fullSite);
    for (const GalleryLook& look : galleryLooks) {
        if (look.dark) continue;
        SCOPED_TRACE(look.name);
        // The theme applies to the whole application, so it is set before the page is built, and
        // the light theme is put back after the loop.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (const auto& [width, form] : {std::pair{1280, "wide"}, std::pair{420, "narrow"}}) {
            auto page = openPage(width);
            page->resize(width, 2600);
            // The site must have arrived before the layouts settle, or the image would show the
            // page still loading.
            ASSERT_NE(siteOf(page.get()), nullptr);
            settleLayouts();
            // The first arrangement, made before the window had its width, may have widened it.
            page->resize(width, 2600);
            settleLayouts();
            const QString path =
                galleryImagePath(u"company_site_page_"_s + QString::fromLatin1(form) + u"_"_s + QString::fromLatin1(look.name));
            EXPECT_TRUE(grabToPng(page.get(), path)) << path.toStdString();
        }
    }
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setEffectEnabled(Qt::UI_General, effects);
}

