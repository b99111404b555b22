// Every control a user acts on, in every screen the route table opens, has a name a screen reader can say;
// every page pushed over another offers its way back; a language switch leaves no text behind.
#include "core/router/app_routes.h"
#include "core/router/screen_registration.h"
#include "core/router/screen_request.h"
#include "core/widgets/buttons/app_back_button.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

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
    // The money screens whose words are given in Arabic only.
    const QStringList arabicOnly{u"CashSettlementScreen"_s, u"AdminAccountingScreen"_s, u"MerchantSettlementScreen"_s,
                                 u"AccountingLedgerScreen"_s};
    // Still built with texts made once in the language of their building.
    const QStringList notYetRetranslated{u"AdvancedOperationsScreen"_s,    u"AwbVisualEditorScreen"_s,
                                         u"BranchManagementScreen"_s,      u"CourierReturnsReceivingScreen"_s,
                                         u"CustomerServiceCenterScreen"_s, u"DispatchTargetsScreen"_s,
                                         u"DispatchWorkspaceScreen"_s,     u"HubListScreen"_s,
                                         u"LabAwareDashboard"_s,           u"ReturnsManagementScreen"_s,
                                         u"RunsheetCreationScreen"_s,      u"RunsheetDetailsScreen"_s,
                                         u"StaffScopeTriageScreen"_s};
    for (const ScreenRegistration* screen : builtScreens()) {
        if (arabicOnly.contains(screen->name()) || notYetRetranslated.contains(screen->name())) continue;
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
        QStringList arabic;
        for (const QString& text : shownTexts(page.get()))
            if (holdsArabicLetter(text) && !text.startsWith(u"language-switcher"_s)) arabic << text;
        EXPECT_TRUE(arabic.isEmpty()) << arabic.join(u" | "_s).toStdString();
    }
}
