/*
 * Checks which page buildScreenPage returns for a ScreenRequest: a pending page, a message in
 * place of the screen, or an error view when the screen's builder throws. A test fills a request
 * with a registration, frame and title, builds the page, then reads its labels back by string key.
 * The language is shared state outside the fixture: tests expect Arabic on entry, switch to
 * English partway, and rely on the fixture's destructor to put Arabic back. The last test also
 * supplies a router through a ProviderScope, so that the back button has somewhere to lead.
 */
#include "core/localization/app_locale_registry.h"
#include "core/presentation/centered_message_view.h"
#include "core/presentation/display_error_view.h"
#include "core/presentation/pending_page.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/router_provider.h"
#include "core/router/screen_factory.h"
#include "core/router/screen_registration.h"
#include "core/router/screen_request.h"
#include "features/platform/presentation/platform_screens.h"
#include "framework/routing/app_router.h"
#include "framework/routing/route_state.h"
#include "framework/state/root_container.h"
#include "framework/view/language_change.h"
#include "support/blank_routes.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {

// Screens of the test's own, pending as a feature's would be until it is built.
const ScreenRegistration ticketScreen = ScreenRegistration::pending(
    u"ComplaintDetailScreen"_s,
    [](const RouteState& s) -> QStringList { return ArgumentLines().add(u"ticketId"_s, pathText(s, u"id"_s)); });
const ScreenRegistration bareScreen = ScreenRegistration::pending(u"AccountDeletionScreen"_s);

class ScreenFactoryTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a test that stopped in English does not leave
    // the next one reading English labels.
    ~ScreenFactoryTest() override { switchTo("ar"); }

    // The registry is updated before the change is applied, so whatever reacts to the change
    // already finds the new language. Exactly "en" lays out left to right; other codes get right
    // to left.
    static void switchTo(const char* language) {
        AppLocaleRegistry::update(QString::fromLatin1(language));
        applyLanguageChange(QString::fromLatin1(language) == u"en" ? Qt::LeftToRight : Qt::RightToLeft);
    }

    static QString text(QWidget* page, const char* key) { return findByKey<QLabel>(page, key)->text(); }
};

TEST_F(ScreenFactoryTest, APendingScreenNamesItsPageFrameAndArgumentsInTheLanguageInForce) {
    ScreenRequest request{.screen = &ticketScreen,
                          .frame = PageFrame::Shell,
                          .title = RouteTitle{.fixed = {u"تفاصيل التذكرة"_s, u"Ticket Details"_s}}};
    // The registration's argument function reads this path parameter "id" and lists it under
    // "ticketId", which gives the quoted line ticketId: "t-8" checked below.
    request.state.pathParameters.insert(u"id"_s, u"t-8"_s);
    std::unique_ptr<QWidget> page(buildScreenPage(request));
    auto* pending = qobject_cast<PendingPage*>(page.get());
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->request().frame, PageFrame::Shell);
    EXPECT_EQ(text(page.get(), "pending_page_title"), "تفاصيل التذكرة");
    EXPECT_EQ(text(page.get(), "pending_page_screen"), "ComplaintDetailScreen");
    EXPECT_EQ(text(page.get(), "pending_page_frame"), "داخل إطار التطبيق");
    EXPECT_EQ(text(page.get(), "pending_page_arguments"), R"(ticketId: "t-8")");
    // QLabel's default format guesses whether text is markup; plain text keeps an argument that
    // contains tags readable as it was passed.
    EXPECT_EQ(findByKey<QLabel>(page.get(), "pending_page_arguments")->textFormat(), Qt::PlainText);

    // The page is not rebuilt here: the labels of the existing widget must follow the language
    // change.
    switchTo("en");
    EXPECT_EQ(text(page.get(), "pending_page_title"), "Ticket Details");
    EXPECT_EQ(text(page.get(), "pending_page_frame"), "Inside the application shell");
}

TEST_F(ScreenFactoryTest, ABarePendingScreenWithoutTitleIsNamedByItsScreen) {
    // No frame is given either, so the frame label below also pins the request's default to a page
    // outside the shell.
    std::unique_ptr<QWidget> page(buildScreenPage({.screen = &bareScreen}));
    EXPECT_EQ(text(page.get(), "pending_page_title"), "AccountDeletionScreen");
    EXPECT_EQ(text(page.get(), "pending_page_frame"), "بدون إطار التطبيق");
    EXPECT_EQ(text(page.get(), "pending_page_arguments"), "");
}

TEST_F(ScreenFactoryTest, AMissingCompanyIdShowsTheMessageInsteadOfTheScreen) {
    std::unique_ptr<QWidget> page(buildScreenPage(
        {.screen = &missingCompanyIdMessage,
         .frame = PageFrame::Shell,
         .title = RouteTitle{.fixed = {u"تفاصيل الشركة"_s, u"Company Details"_s}}}));
    ASSERT_NE(qobject_cast<CenteredMessageView*>(page.get()), nullptr);
    EXPECT_EQ(text(page.get(), "centered_message"), "لا يوجد معرف شركة");
    switchTo("en");
    EXPECT_EQ(text(page.get(), "centered_message"), "Company ID is missing");
}

TEST_F(ScreenFactoryTest, AScreenThatFailsWhileBuiltShowsTheDisplayErrorInTheInterfaceLanguage) {
    // The exception must not escape buildScreenPage; it has to end as a DisplayErrorView returned
    // like any other page.
    const ScreenRegistration failing =
        ScreenRegistration::built(u"FailingScreen"_s, []() -> QWidget* { throw std::runtime_error("no layout"); });
    const struct {
        const char* language;
        Qt::LayoutDirection direction;
        QString message;
    } cases[] = {
        {"ar", Qt::RightToLeft, u"حصلت مشكلة في الشاشة دي. اقفلها وافتحها تاني، ولو فضلت كلمنا."_s},
        {"en", Qt::LeftToRight,
         u"An unexpected display error occurred. Reopen this screen or contact support if the issue persists."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before the build, so this covers the text chosen at construction,
        // not a later retranslation.
        switchTo(c.language);
        std::unique_ptr<QWidget> page(buildScreenPage({.screen = &failing}));
        ASSERT_NE(qobject_cast<DisplayErrorView*>(page.get()), nullptr);
        const auto* message = findByKey<QLabel>(page.get(), "display_error_message");
        EXPECT_EQ(message->text(), c.message);
        EXPECT_EQ(page->layoutDirection(), c.direction);
        EXPECT_TRUE(message->textInteractionFlags() & Qt::TextSelectableByMouse);
        // The exception's own text must stay out of what the user reads.
        EXPECT_FALSE(message->text().contains(u"no layout"_s));
    }
}

}  // namespace

// Drawn without the shell, a pending page offers its own way back: where the user came from, else home.
TEST_F(ScreenFactoryTest, OnlyABarePendingPageOffersAWayBackToTheLastPageOrHome) {
    const struct {
        const char* name;
        PageFrame frame;
        bool pushed;
        bool back;
        const char* after;  // where the button leads
    } cases[] = {
        {"pushed without the shell", PageFrame::Bare, true, true, "/from"},
        {"opened alone without the shell", PageFrame::Bare, false, true, "/"},
        {"in the shell", PageFrame::Shell, true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh router for each case keeps one case's history from giving the next a page to go
        // back to.
        auto router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/", "/from", "/pending"})});
        router->go(c.pushed ? u"/from"_s : u"/pending"_s);
        // With /from below /pending the button returns to /from; without the push there is nothing
        // below, and it falls back to "/".
        if (c.pushed) router->push(u"/pending"_s);
        // Declared before the page, so the override is in force while the page is built and is
        // removed after the page is destroyed.
        ProviderScope scope{{routerProvider.overrideWithValue(router)}};
        std::unique_ptr<QWidget> page(buildScreenPage({.screen = &bareScreen, .frame = c.frame}));
        page->show();
        auto* back = findByKey<AppBackButton>(page.get(), u"pending_page_back"_s);
        ASSERT_NE(back, nullptr);
        // In the shell the button still exists but is hidden. isVisibleTo asks about hiding
        // between the button and the page, not whether the window is on screen.
        EXPECT_EQ(back->isVisibleTo(page.get()), c.back);
        if (!c.back) continue;
        click(back);
        // Navigation may finish after the click returns, so the location is polled; a failure
        // prints where the router stayed.
        EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == QString::fromLatin1(c.after); }))
            << router->currentLocation().toStdString();
    }
}
