// Every control a user acts on, in every screen the route table opens, has a name a screen reader can say;
// every page pushed over another offers its way back; a language switch leaves no text behind.
#include "core/router/app_page.h"
#include "core/router/app_routes.h"
#include "core/router/screen_registration.h"
#include "core/router/screen_request.h"
#include "core/widgets/buttons/app_back_button.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/walk/page_walk_data.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <memory>
#include <set>

using namespace tarvo;

namespace {

// Opens every route once, as the router would, so each asks the factory for its screen.
void openEveryRoute(const std::vector<Route>& routes) {
    for (const Route& route : routes) {
        if (route.builder) route.builder(RouteState{});
        openEveryRoute(route.children);
    }
}

// The built screens of the route table, each once.
std::set<const ScreenRegistration*> builtScreens() {
    std::set<const ScreenRegistration*> screens;
    openEveryRoute(appRoutes([&screens](const ScreenRequest& request) -> QWidget* {
        if (request.screen && request.screen->isBuilt()) screens.insert(request.screen);
        return nullptr;
    }));
    return screens;
}

// The texts shown in Arabic, but the switcher's, which offers the other language, and the data table's
// density tooltips, which are the same Arabic words in both languages.
QStringList textsInArabic(QWidget* page) {
    QStringList arabic;
    for (const QString& text : shownTexts(page))
        if (holdsArabicLetter(text) && !text.startsWith(u"language-switcher"_s) && !text.startsWith(u"density"_s))
            arabic << text;
    return arabic;
}

// Whether the text of a shown "key: text" holds a Latin letter.
bool showsLatinLetter(const QString& shown) {
    const QString text = shown.section(u": "_s, 1);
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); });
}

// Whether a shared loading view still shows on the page.
bool showsLoading(QWidget* page) {
    const auto views = page->findChildren<QWidget*>(u"async_loading"_s);
    return std::any_of(views.begin(), views.end(), [page](const QWidget* v) { return v->isVisibleTo(page); });
}

// The page's texts once no loading view shows and neither they nor the requests sent change over many
// rounds of the event loop: a screen may read again after its first answer (a hub's parity after the hubs).
QStringList settledTexts(QWidget* page, const FakeBackend& backend) {
    QStringList texts = shownTexts(page);
    qsizetype requests = backend.requests().size();
    int sameRounds = 0;
    waitUntil([&] {
        QStringList now = shownTexts(page);
        const bool same = now == texts && backend.requests().size() == requests && !showsLoading(page);
        sameRounds = same ? sameRounds + 1 : 0;
        texts = std::move(now);
        requests = backend.requests().size();
        return sameRounds >= 50;
    });
    return texts;
}

}  // namespace

TEST_F(AuthTest, EveryShownControlOfEveryBuiltScreenHasAnAccessibleName) {
    ScopedFakePlatform platform;
    backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    const auto screens = builtScreens();
    ASSERT_TRUE(std::any_of(screens.begin(), screens.end(), [](const ScreenRegistration* s) {
        return s->name() == u"LoginScreen";
    })) << "the route table's screens are found";
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        for (const ScreenRegistration* screen : screens) {
            SCOPED_TRACE(screen->name().toStdString() + " " + language);
            ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
            std::unique_ptr<QWidget> page(screen->build(RouteState{}));
            ASSERT_NE(page, nullptr);
            page->resize(1280, 900);
            page->show();
            QCoreApplication::processEvents();
            const QStringList unnamed = unnamedControls(page.get());
            EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u", "_s).toStdString();
        }
    }
}

// The pages opened on top of another without the shell's frame lead their header with the back button.
TEST_F(AuthTest, EveryPushedPageWithoutTheFrameShowsItsBackButton) {
    ScopedFakePlatform platform;
    backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    const QStringList pushed{u"RunsheetCreationScreen"_s, u"HubListScreen"_s, u"RunsheetDetailsScreen"_s,
                             u"CourierReturnsReceivingScreen"_s, u"MerchantInvoiceDetailScreen"_s};
    QStringList checked;
    for (const ScreenRegistration* screen : builtScreens()) {
        if (!pushed.contains(screen->name())) continue;
        SCOPED_TRACE(screen->name().toStdString());
        checked << screen->name();
        ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
        std::unique_ptr<QWidget> page(screen->build(RouteState{}));
        page->resize(1280, 900);
        page->show();
        QCoreApplication::processEvents();
        const auto backs = page->findChildren<AppBackButton*>();
        EXPECT_TRUE(std::any_of(backs.begin(), backs.end(),
                                [&](const AppBackButton* b) { return b->isVisibleTo(page.get()); }));
    }
    checked.sort();
    QStringList expected = pushed;
    expected.sort();
    EXPECT_EQ(checked, expected);
}

// Built in Arabic, switched to English: only the switcher, which offers the other language, keeps Arabic.
TEST_F(AuthTest, ASwitchToEnglishOnEveryBuiltScreenLeavesNoArabicText) {
    ScopedFakePlatform platform;
    backend.setDefaultReply(FakeReply(200, R"({"data":[]})"));
    for (const ScreenRegistration* screen : builtScreens()) {
        SCOPED_TRACE(screen->name().toStdString());
        ScopedLanguage::set(u"ar"_s);
        ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
        std::unique_ptr<QWidget> page(screen->build(RouteState{}));
        ASSERT_NE(page, nullptr);
        page->resize(1280, 900);
        page->show();
        QCoreApplication::processEvents();
        ScopedLanguage english(u"en"_s);
        QCoreApplication::processEvents();
        const QStringList arabic = textsInArabic(page.get());
        EXPECT_TRUE(arabic.isEmpty()) << arabic.join(u" | "_s).toStdString();
    }
}

// Every declared page, signed in with its reads answered, built in Arabic, switched to English and back:
// a switch remakes every text, those made from data too, so none is left in the language before it.
TEST_F(AuthTest, ASwitchOnEveryPageWithItsDataLeavesNoTextOfTheOtherLanguage) {
    ScopedFakePlatform platform;
    const std::vector<WalkedPage> pages = pageWalkPages();
    ASSERT_FALSE(pages.empty());
    for (const WalkedPage& walked : pages) {
        SCOPED_TRACE(walked.page->path.toStdString() + " " + walked.request.screen->name().toStdString());
        FakeBackend& answers = backendForCase();
        installPageWalkData(answers);
        BackendSession::instance().seed(QString::fromUtf16(pageWalkUserId), u"pw@x.io"_s, std::nullopt);
        ScopedLanguage::set(u"ar"_s);
        ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
        std::unique_ptr<QWidget> page(walked.request.screen->build(walked.request.state));
        ASSERT_NE(page, nullptr);
        page->resize(1280, 900);
        page->show();
        const QStringList inArabic = settledTexts(page.get(), answers);
        {
            ScopedLanguage english(u"en"_s);
            QCoreApplication::processEvents();
            const QStringList arabic = textsInArabic(page.get());
            EXPECT_TRUE(arabic.isEmpty()) << "after EN: " << arabic.join(u" | "_s).toStdString();
        }
        QCoreApplication::processEvents();
        // Back in Arabic, a text with Latin letters is data only when it was shown so before the switch.
        QStringList english;
        for (const QString& text : shownTexts(page.get()))
            if (showsLatinLetter(text) && !inArabic.contains(text) && !text.startsWith(u"language-switcher"_s))
                english << text;
        EXPECT_TRUE(english.isEmpty()) << "after AR: " << english.join(u" | "_s).toStdString();
        // Parts a rebuild let go wait for the event loop; they go before the scope their views read.
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
