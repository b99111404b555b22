/*
 * Checks the developer documentation page from the outside, along with the plain functions that
 * map names to anchors and filter endpoints. The fixture supplies a router and a provider scope,
 * and open() builds a page and waits until its sections are all made. Tests then click or type
 * into parts found by key and read back the page's state, scroll position, toasts and copied
 * texts. Scroll targets exist only once the document is laid out, so tests compare positions after
 * waiting. Changes are drawn on a later turn of the event loop, hence the short qWait calls after
 * a click.
 */
#include "docs_test_files.h"
#include "features/developer_portal/presentation/screens/developer_documentation_view.h"

#include "core/router/router_provider.h"
#include "core/theme/theme_in_force.h"
#include "features/developer_portal/data/partner_portal_data.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/text/themed_text.h"
#include "features/developer_portal/presentation/docs_anchors.h"
#include "features/developer_portal/presentation/sections/api_reference_section.h"
#include "features/developer_portal/presentation/widgets/code_block_view.h"
#include "features/developer_portal/presentation/widgets/doc_search_dialog.h"
#include "features/developer_portal/presentation/widgets/endpoint_card_view.h"
#include "framework/platform/platform_registrar.h"
#include "framework/state/root_container.h"
#include "support/blank_routes.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

#include "core/widgets/page_frame/app_page_body.h"

#include <gtest/gtest.h>

namespace tarvo {

namespace {

class DocsPageTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the page goes first, while the scope and the router
    // it uses still exist. The blank routes are the places the page's buttons may lead to.
    std::shared_ptr<AppRouter> router = std::make_shared<AppRouter>(
        RouterConfig{.routes = blankRoutes({"/developers", "/login", "/admin/integrations"})});
    ProviderScope scope{std::vector<ProviderOverride>{routerProvider.overrideWithValue(router)}};
    std::unique_ptr<DeveloperDocumentationView> page;

    // Replaces the page of an earlier call, so pointers into the old page, the returned one
    // included, are dead after the next open().
    DeveloperDocumentationView* open(int width, std::optional<QString> section = std::nullopt, bool embedded = false) {
        page = std::make_unique<DeveloperDocumentationView>(std::move(section), embedded);
        page->resize(width, 800);
        page->show();
        EXPECT_TRUE(waitUntil([&] { return page->isComplete(); })) << "the document is made a section a turn";
        // Lets events already queued by the finished layout run before the test looks at
        // positions.
        QTest::qWait(1);
        return page.get();
    }
    // Scrolls the part into the document's view first, as a user would.
    void clickShown(QWidget* part) {
        page->document()->ensureWidgetVisible(part);
        QTest::qWait(1);
        click(part);
    }
    int scrolled() const { return page->document()->verticalScrollBar()->value(); }
    SnackbarToast* lastToast() const {
        // The search starts at the window, so a toast placed beside the page is found too. The
        // last in child order is taken as the newest; null means no toast.
        const QList<SnackbarToast*> toasts = page->window()->findChildren<SnackbarToast*>();
        return toasts.isEmpty() ? nullptr : toasts.last();
    }
    ApiReferenceSection* reference() const { return findByKey<ApiReferenceSection>(page.get(), u"docs-api"_s); }
    QList<EndpointCardView*> cards() const {
        QList<EndpointCardView*> shown;
        // isVisibleTo() asks whether the card itself was hidden, for instance by the filter. Cards
        // scrolled out of view still count.
        for (auto* card : findByKey<QWidget>(page.get(), u"docs-endpoint-cards"_s)->findChildren<EndpointCardView*>())
            if (card->isVisibleTo(page.get())) shown.append(card);
        return shown;
    }
};

}  // namespace

// Case and outer spaces are ignored, but inner characters must match: " WEBHOOK-EVENTS " finds its
// anchor while "Webhook Events", with a space for the hyphen, finds none. Several names may share
// one anchor, as postman and openapi both lead to the downloads.
TEST(DocsAnchors, NamesSelectTheirAnchorsTrimmedAndInAnyCase) {
    const struct {
        QString name;
        std::optional<DocsAnchor> anchor;
    } cases[] = {
        {u" WEBHOOK-EVENTS "_s, DocsAnchor::webhookEvents},
        {u"Webhook Events"_s, std::nullopt},
        {u"areas"_s, DocsAnchor::listShipments},
        {u"service-areas"_s, DocsAnchor::listShipments},
        {u"postman"_s, DocsAnchor::downloads},
        {u"openapi"_s, DocsAnchor::downloads},
        {u"shipments"_s, DocsAnchor::createShipment},
        {u"scopes"_s, DocsAnchor::apiKeys},
        {u"replay"_s, DocsAnchor::webhookRetry},
        {u"auth"_s, DocsAnchor::auth},
        {u""_s, std::nullopt},
        {u"orders"_s, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(keyForSection(c.name), c.anchor) << c.name.toStdString();
    // Every id a link button copies opens the page at an anchor.
    for (const QString& id : {u"overview"_s, u"quickstart"_s, u"authentication"_s, u"api-keys"_s, u"idempotency"_s,
                              u"api"_s, u"webhooks"_s, u"webhook-signature"_s, u"webhook-events"_s, u"errors"_s,
                              u"downloads"_s})
        EXPECT_TRUE(keyForSection(id)) << id.toStdString();
    // Not each endpoint has an anchor of its own; callers must be ready for an empty result.
    EXPECT_EQ(keyForEndpointPath(u"/webhooks/{id}/retry"_s, u"POST"_s), std::nullopt);
    EXPECT_EQ(keyForEndpointPath(u"/shipments"_s, u"GET"_s), DocsAnchor::listShipments);
}

// Method and text must both match. "quote" finds one endpoint under ALL but none under GET,
// because that endpoint is a POST. The method counts add up: 2 GET + 4 POST = 6. English and
// Arabic words both match without a change of language.
TEST(ApiReferenceFilter, KeepsEndpointsByMethodAndText) {
    const struct {
        QString method;
        QString query;
        int count;
    } cases[] = {
        {u"ALL"_s, u""_s, 6},   {u"GET"_s, u""_s, 2},          {u"POST"_s, u""_s, 4},
        {u"ALL"_s, u"cancel"_s, 1}, {u"ALL"_s, u"shipments:read"_s, 2}, {u"ALL"_s, u"quote"_s, 1},
        {u"ALL"_s, u"الإلغاء"_s, 1}, {u"GET"_s, u"quote"_s, 0},   {u"ALL"_s, u"nothing like it"_s, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(filteredEndpoints(PartnerPortalData::endpoints(), c.method, c.query).size(), c.count)
            << c.method.toStdString() << " " << c.query.toStdString();
}

TEST_F(DocsPageTest, TheFrameFollowsTheWidth) {
    // The widths sit on both sides of the limits: 959 and 960 for the wide bar and the sidebar,
    // 1199 and 1200 for the contents list. Below 600 the margin is 16, as the 599 case shows.
    const struct {
        int width;
        bool wideBar;
        bool sidebar;
        bool contents;
        int margin;
    } cases[] = {{599, false, false, false, 16}, {959, false, false, false, 32}, {960, true, true, false, 32},
                 {1199, true, true, false, 32}, {1200, true, true, true, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        open(c.width);
        // Only one of the two top bars is built, so existence is tested. The sidebar and the
        // contents list exist at each of these widths and are just hidden, so their visibility is
        // tested instead.
        EXPECT_EQ(page->findChild<QWidget*>(u"docs-top-bar-wide"_s) != nullptr, c.wideBar);
        EXPECT_EQ(page->findChild<QWidget*>(u"docs-top-bar-narrow"_s) != nullptr, !c.wideBar);
        EXPECT_EQ(findByKey(page.get(), u"docs-sidebar"_s)->isVisibleTo(page.get()), c.sidebar);
        EXPECT_EQ(findByKey(page.get(), u"docs-contents"_s)->isVisibleTo(page.get()), c.contents);
        EXPECT_EQ(page->document()->contentBox()->layout()->contentsMargins().left(), c.margin);
    }
    // At 1400 the width alone would allow every part of the frame; embedded, the page must leave
    // out the bar, sidebar and drawer.
    open(1400, std::nullopt, true);
    EXPECT_EQ(page->findChild<QWidget*>(u"docs-top-bar"_s), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(u"docs-sidebar"_s), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>(u"docs-drawer"_s), nullptr);
    EXPECT_EQ(platformRegistrar().appSwitcher().description(), u"TARVO Developers — Partner API Documentation"_s);
}

TEST_F(DocsPageTest, OpensAtItsSectionAfterTheFirstFrame) {
    open(1280, u"webhooks"_s);
    const std::optional<int> target = page->scrollTargetFor(DocsAnchor::webhooks);
    ASSERT_TRUE(target);
    // A target of 0 would make the next wait pass without any scrolling.
    EXPECT_GT(*target, 0);
    ASSERT_TRUE(waitUntil([&] { return scrolled() == *target; }));
    // An empty name, an unknown one and none at all leave the page at the top.
    for (const std::optional<QString>& none : {std::optional<QString>(u""_s), std::optional<QString>(u"orders"_s),
                                               std::optional<QString>()}) {
        open(1280, none);
        // Nothing signals a scroll that does not happen, so the test gives a wrong one time to
        // show itself.
        QTest::qWait(450);
        EXPECT_EQ(scrolled(), 0);
    }
}

TEST_F(DocsPageTest, AJumpAskedBeforeTheDocumentIsLaidOutLandsOnItsSectionOnceItIs) {
    // Opened at one section, the reader asks for two others before the document below the first screen
    // is laid out: the last one asked for wins, with its top at 5 % of the visible height.
    page = std::make_unique<DeveloperDocumentationView>(u"webhooks"_s);
    page->resize(1280, 800);
    page->show();
    ASSERT_FALSE(page->isComplete());
    // No position is known yet, so a jump made now has to be remembered and carried out later.
    EXPECT_FALSE(page->scrollTargetFor(DocsAnchor::errors));
    page->scrollToKey(DocsAnchor::downloads);
    page->scrollToKey(DocsAnchor::errors);
    ASSERT_TRUE(waitUntil([&] { return page->isComplete(); }));
    const std::optional<int> target = page->scrollTargetFor(DocsAnchor::errors);
    ASSERT_TRUE(target);
    EXPECT_GT(*target, 0);
    ASSERT_TRUE(waitUntil([&] { return scrolled() == *target; }));
    // Being at the target once is not enough: a late scroll to the opening section, webhooks,
    // would move the page away after the first match.
    QTest::qWait(450);
    EXPECT_EQ(scrolled(), *target) << "the opening section does not scroll back";
    const QWidget* viewport = page->document()->viewport();
    // In a viewport 700 high the block's top would sit at int(0.05 * 700) = 35. This needs enough
    // document below the errors section for the scroll bar to reach that far.
    EXPECT_EQ(page->anchorBlock(DocsAnchor::errors)->mapTo(viewport, QPoint(0, 0)).y(), int(0.05 * viewport->height()));
}

// The link is the page's path plus the section id, with no host: errors gives /developers#errors.
// The same id appears in the notice, whose wording depends on the English set here.
TEST_F(DocsPageTest, LinkButtonsCopyTheRelativeLinkWithABlueNotice) {
    ScopedLanguage english(u"en"_s);
    CopiedTexts copied;
    open(1280);
    clickShown(findByKey(page.get(), u"docs-link-errors"_s));
    ASSERT_EQ(copied.texts, QStringList{u"/developers#errors"_s});
    ASSERT_TRUE(lastToast());
    EXPECT_EQ(lastToast()->message(), u"Copied direct section link (#errors)"_s);
    EXPECT_EQ(lastToast()->kind(), AppFeedbackKind::copied);
    EXPECT_EQ(lastToast()->shownFor(), std::chrono::milliseconds(2000));
    // The headers card copies the signature card's link.
    clickShown(findByKey(findByKey(page.get(), u"docs-webhook-headers"_s), u"docs-link-webhook-signature"_s));
    EXPECT_EQ(copied.texts.last(), u"/developers#webhook-signature"_s);
}

TEST_F(DocsPageTest, AFilterRedrawsOnlyTheCardsAndCountsEveryEndpoint) {
    ScopedLanguage english(u"en"_s);
    open(1280);
    ASSERT_EQ(cards().size(), 6);
    QWidget* quickStart = findByKey(page.get(), u"docs-quickstart"_s);
    // Kept to compare at the end: if the quick start section still holds this very widget, the
    // filter did not rebuild it.
    QWidget* firstCode = quickStart->findChild<CodeBlockView*>();
    clickShown(findByKey(page.get(), u"docs-method-GET"_s));
    QTest::qWait(1);
    EXPECT_EQ(cards().size(), 2);
    EXPECT_EQ(page->state().methodFilter, u"GET"_s);
    clickShown(findByKey(page.get(), u"docs-method-POST"_s));
    QTest::qWait(1);
    EXPECT_EQ(cards().size(), 4);
    // The method goes back to ALL first, so that the empty list below is caused by the text alone.
    clickShown(findByKey(page.get(), u"docs-method-ALL"_s));
    typeText(reference()->filterField(), u"  nothing like it "_s);
    QTest::qWait(1);
    // The query is stored without its outer spaces.
    EXPECT_EQ(page->state().endpointQuery, u"nothing like it"_s);
    EXPECT_TRUE(cards().isEmpty());
    EXPECT_EQ(findByKey<ThemedText>(page.get(), u"docs-no-endpoints"_s)->text(), u"No endpoints match your filter criteria"_s);
    // The title counts the whole reference, not the filtered cards, so it still says 6 while none
    // is shown.
    EXPECT_EQ(findByKey<ThemedText>(page.get(), u"docs-section-title-api"_s)->text(), u"API Reference (6 Endpoints)"_s);
    // A hidden card's anchor does nothing; the other sections were not rebuilt.
    EXPECT_FALSE(page->scrollTargetFor(DocsAnchor::quote));
    EXPECT_EQ(quickStart->findChild<CodeBlockView*>(), firstCode);
}

TEST_F(DocsPageTest, TheCreateCardStartsOnItsFirstResponseAndKeepsTheChoice) {
    ScopedLanguage english(u"en"_s);
    open(1280);
    EndpointCardView* create = nullptr;
    // The path alone is not enough, since GET and POST share /shipments.
    for (EndpointCardView* card : cards())
        if (card->endpoint().method == u"POST" && card->endpoint().path == u"/shipments") create = card;
    ASSERT_TRUE(create);
    EXPECT_TRUE(create->isExpanded());
    EXPECT_EQ(create->selectedResponseCode(), u"200"_s);
    // Looks the title up on each call, as choosing another response may replace the code block
    // that holds it.
    auto responseTitle = [&] {
        return findByKey<ThemedText>(findByKey(create, u"endpoint-responses"_s), u"code-block-title"_s)->text();
    };
    EXPECT_EQ(responseTitle(), u"Response: 200"_s);
    clickShown(findByKey(create, u"endpoint-response-201"_s));
    QTest::qWait(1);
    EXPECT_EQ(responseTitle(), u"Response: 201"_s);
    // The first click closes the card and the second opens it again. The chosen 201 must survive
    // this and not fall back to the initial 200.
    clickShown(findByKey(create, u"endpoint-header"_s));
    clickShown(findByKey(create, u"endpoint-header"_s));
    EXPECT_TRUE(create->isExpanded());
    EXPECT_EQ(create->selectedResponseCode(), u"201"_s);
    // The list card has no parameters and no request body; the quote card starts closed.
    for (EndpointCardView* card : cards()) {
        if (card->endpoint().path == u"/quote") EXPECT_FALSE(card->isExpanded());
        if (card->endpoint().method == u"GET" && card->endpoint().path == u"/shipments") {
            // findChild also sees hidden widgets, so a null result means the heading was never
            // made, not merely hidden.
            EXPECT_EQ(card->findChild<QWidget*>(u"endpoint-parameters-heading"_s), nullptr);
            EXPECT_EQ(card->findChild<QWidget*>(u"endpoint-request-heading"_s), nullptr);
        }
    }
    // Method names are accepted in lower case as well; the colours are written as alpha, red,
    // green, blue.
    EXPECT_EQ(methodColor(u"get"_s), 0xFF009688u);
    EXPECT_EQ(methodColor(u"patch"_s), 0xFFFF8F00u);
    EXPECT_EQ(methodColor(u"OPTIONS"_s), 0xFF9E9E9Eu);
}

TEST_F(DocsPageTest, ACopiedMarkLastsFromTheFirstPress) {
    CopiedTexts copied;
    // The time is shared by all code blocks, so it is shortened before any press and put back at
    // the end for later tests.
    CodeBlockView::setCopiedMarkTime(std::chrono::milliseconds(200));
    open(1280);
    auto* block = findByKey<QWidget>(page.get(), u"docs-idempotency"_s)->findChild<CodeBlockView*>();
    ASSERT_TRUE(block);
    clickShown(findByKey(block, u"code-block-copy"_s));
    QTest::qWait(100);
    clickShown(findByKey(block, u"code-block-copy"_s));
    EXPECT_TRUE(block->isCopied());
    // The second press still copies, although it does not prolong the mark.
    EXPECT_EQ(copied.texts.size(), 2);
    EXPECT_EQ(copied.texts.last(), PartnerPortalData::idempotencyDuplicateResponse());
    // The presses come at about 0 and 100 ms and this wait ends at about 250 ms. A mark counted
    // from the first press ended at 200 ms; one restarted by the second would last until 300 ms.
    QTest::qWait(150);
    EXPECT_FALSE(block->isCopied()) << "back 200 ms after the first press, not the second";
    CodeBlockView::setCopiedMarkTime(std::chrono::milliseconds(2000));
}

TEST_F(DocsPageTest, ThePythonTabSurvivesALanguageSwitchWithItsArabicComments) {
    ScopedLanguage english(u"en"_s);
    open(1280);
    clickShown(findByKey(page.get(), u"docs-webhook-tab-1"_s));
    QTest::qWait(1);
    // Finds the code block anew each time, because a tab change or a language switch may rebuild
    // the section around it.
    auto helperCode = [&] { return findByKey<CodeBlockView>(findByKey(page.get(), u"docs-webhook-helper"_s), u"code-block"_s)->code(); };
    EXPECT_TRUE(helperCode().contains(u"def verify_tarvo_webhook"_s));
    EXPECT_TRUE(helperCode().contains(u"Official TARVO Webhook signature verification"_s));
    ScopedLanguage::set(u"ar"_s);
    QTest::qWait(1);
    // The tab index lives in the page's state, which is why the Python sample is still chosen when
    // its texts are made again in Arabic.
    EXPECT_EQ(page->state().webhookSampleTab, 1);
    EXPECT_TRUE(helperCode().contains(u"التحقق الرسمي من توقيع ويبهوك ترفو"_s));
}

TEST_F(DocsPageTest, SearchChoosesARecordAndScrollsToItsSection) {
    ScopedLanguage english(u"en"_s);
    open(1280);
    page->showSearch();
    DocSearchPanel* panel = nullptr;
    // The condition also stores the panel as soon as it appears. The search covers the window, not
    // just the page.
    ASSERT_TRUE(waitUntil([&] { return (panel = page->window()->findChild<DocSearchPanel*>()) != nullptr; }));
    EXPECT_EQ(findByKey<ThemedText>(panel, u"docs-search-header"_s)->text(), u"Popular Documentation Topics"_s);
    // With nothing typed the panel offers eight records under a heading of popular topics; typing
    // "a" below matches ten and changes the heading to a count.
    EXPECT_EQ(panel->results().size(), 8);
    typeText(panel->field(), u"a"_s);
    QTest::qWait(1);
    EXPECT_EQ(findByKey<ThemedText>(panel, u"docs-search-header"_s)->text(), u"Search Results (10)"_s);
    // Replaces the earlier text; added to it, the query would be "azz".
    typeText(panel->field(), u"zz"_s, Typing::replace);
    QTest::qWait(1);
    EXPECT_EQ(findByKey<ThemedText>(panel, u"docs-search-empty"_s)->text(), u"No results matching \"zz\""_s);
    typeText(panel->field(), u"quote"_s, Typing::replace);
    QTest::qWait(1);
    click(findByKey(panel, u"docs-search-result"_s));
    // The quote record leads to the reference section as a whole, not to the anchor of the quote
    // card.
    const std::optional<int> target = page->scrollTargetFor(DocsAnchor::apiReference);
    ASSERT_TRUE(target);
    ASSERT_TRUE(waitUntil([&] { return scrolled() == *target; }));
}

// The fixture signs nobody in, so the console button must end at the login. The integrations page
// is a known route too, so a wrong turn there would be noticed.
TEST_F(DocsPageTest, TheConsoleButtonLeadsSignedOutUsersToTheLogin) {
    open(1280);
    click(findByKey(page.get(), u"docs-dashboard-button"_s));
    ASSERT_TRUE(waitUntil([&] { return router->currentLocation() == u"/login"_s; }));
}

// Writes one image per look and width, 1280 with the full frame and 720 with the narrow bar. Only
// the writing is checked; the pictures are not compared with anything.
TEST_F(DocsPageTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme and language are set before open(), so the page is built with them from the start.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        for (int width : {1280, 720}) {
            open(width);
            EXPECT_TRUE(grabToPng(page.get(), galleryImagePath(u"developer_docs_"_s + QString::number(width) + u'_' +
                                                               QString::fromLatin1(look.name))));
        }
    }
    // The theme belongs to the whole application and would otherwise carry over into later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace tarvo
