/*
 * Drives the assistant's chat sheet through real widgets: it is opened as a dialog over a window,
 * fed by typing, chips and direct sends, and watched through its chat items. The fixture supplies
 * a router with blank pages, so an action's route can be followed without the real screens. Tests
 * that open several sheets wait for the old one to be gone first.
 */
#include "core/router/router_provider.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/support/presentation/widgets/assistant_chat_bubble.h"
#include "features/support/presentation/widgets/assistant_prompt_row.h"
#include "features/support/presentation/widgets/platform_support_config_dialog.h"
#include "features/support/presentation/widgets/tarvo_smart_assistant_sheet.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/blank_routes.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>

using namespace tarvo;

namespace {

class AssistantSheetTest : public AuthTest {
protected:
    ScopedLanguage english{u"en"_s};
    std::shared_ptr<AppRouter> router =
        std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/", "/bulk-upload", "/training"})});
    // Built from router, so router has to be declared above it.
    std::unique_ptr<ProviderScope> scope =
        std::make_unique<ProviderScope>(std::vector<ProviderOverride>{routerProvider.overrideWithValue(router)});
    QWidget window;

    void SetUp() override {
        AuthTest::SetUp();
        window.resize(1000, 800);
        window.show();
    }
    // The window is a member and would delete its dialogs after the scope is gone. Deleting them
    // here first lets the sheets go while the scope still exists.
    void TearDown() override {
        for (AppDialog* dialog : window.findChildren<AppDialog*>()) delete dialog;
        scope.reset();
        AuthTest::TearDown();
    }
    // Null when no dialog opens or it holds no sheet, so callers assert before using it.
    TarvoSmartAssistantSheet* openSheet(std::optional<QString> role) {
        showTarvoSmartAssistant(&window, std::move(role));
        AppDialog* dialog = waitForOpenDialog(window);
        return dialog ? dialog->findChild<TarvoSmartAssistantSheet*>() : nullptr;
    }
    static QLineEdit* input(QWidget* sheet) { return findByKey<QLineEdit>(sheet, u"assistant-input"_s); }
    static QStringList titles(const TarvoSmartAssistantSheet* sheet) {
        QStringList shown;
        for (const AssistantChatItem& item : sheet->chatItems()) shown << (item.isUser ? u"Q: "_s + item.text : item.title);
        return shown;
    }
};

}  // namespace

TEST_F(AssistantSheetTest, ASheetAt78PercentOfTheWindowWelcomesAndAnswers) {
    TarvoSmartAssistantSheet* sheet = openSheet(u"merchant"_s);
    ASSERT_TRUE(sheet);
    AppDialog* dialog = waitForOpenDialog(window);
    settleLayouts();
    // 78 percent of the window's 800 is 624.
    EXPECT_EQ(dialog->card()->height(), 624);
    EXPECT_EQ(dialog->card()->width(), 560);
    // QRect::bottom is top + height - 1, hence the extra 1: a 12 pixel gap below the card puts its
    // last row at 800 - 12 - 1 = 787.
    EXPECT_EQ(dialog->card()->geometry().bottom(), window.height() - 12 - 1);
    EXPECT_EQ(titles(sheet), QStringList{u"Tarvo Fin Knowledge Base"_s});

    typeText(input(sheet), u"   "_s);
    QTest::keyClick(input(sheet), Qt::Key_Return);
    EXPECT_EQ(sheet->chatItems().size(), 1) << "an empty question changes nothing";
    EXPECT_EQ(input(sheet)->text(), u"   "_s);

    // The blanks are still in the field, so this text has to replace them.
    typeText(input(sheet), u" excel "_s, Typing::replace);
    click(sheet, u"assistant-send"_s);
    EXPECT_EQ(titles(sheet), (QStringList{u"Tarvo Fin Knowledge Base"_s, u"Q: excel"_s, u"Verified Guide · SH-02"_s}));
    EXPECT_TRUE(input(sheet)->text().isEmpty());

    typeText(input(sheet), u"half typed"_s);
    click(sheet, u"assistant-prompt-1"_s);  // "Create Shipment"
    // The chip sends a longer question than its label. Index 3 follows the welcome at 0 and the
    // first question and reply at 1 and 2.
    EXPECT_EQ(sheet->chatItems().value(3).text, u"create a new shipment"_s);
    EXPECT_TRUE(input(sheet)->text().isEmpty()) << "a chip's question empties the field";
    for (int i = 0; i < 4; ++i) sheet->send(u"how to track my shipment AWB"_s);
    auto* chat = findByKey<QScrollArea>(sheet, u"assistant-chat"_s);
    // Before the new bubbles are laid out the scroll range may be 0, and 0 == 0 would pass as
    // being at the end, so a range above 0 is required too.
    ASSERT_TRUE(waitUntil([&] {
        return chat->verticalScrollBar()->maximum() > 0 &&
               chat->verticalScrollBar()->value() == chat->verticalScrollBar()->maximum();
    })) << "the chat glides to its end after the new bubbles are drawn";
}

TEST_F(AssistantSheetTest, PromptsAndSettingsFollowTheRole) {
    const struct {
        std::optional<QString> role;
        int prompts;
        bool settings;
    } cases[] = {{std::nullopt, 5, false}, {u"platform_owner"_s, 6, true}, {u"courier"_s, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role.value_or(u"visitor"_s).toStdString());
        TarvoSmartAssistantSheet* sheet = openSheet(c.role);
        ASSERT_TRUE(sheet);
        auto* row = findByKey<AssistantPromptRow>(sheet, u"assistant-prompts"_s);
        EXPECT_EQ(row->findChildren<AppButton*>().size(), c.prompts);
        EXPECT_EQ(sheet->findChild<QWidget*>(u"assistant-settings"_s) != nullptr, c.settings);
        click(sheet, u"assistant-close"_s);
        // Without this wait the next turn could look for its sheet with the old dialog still
        // there.
        ASSERT_TRUE(waitUntil([&] { return !AppDialog::isOpenOver(&window); }));
    }
}

TEST_F(AssistantSheetTest, AnActionClosesTheSheetAndOpensItsRoute) {
    TarvoSmartAssistantSheet* sheet = openSheet(u"admin"_s);
    ASSERT_TRUE(sheet);
    sheet->send(u"excel"_s);
    // The reply's bubble exists when send returns but may not be visible yet, so the click has to
    // wait.
    QWidget* reply = sheet->findChildren<AssistantChatBubble*>().last();
    ASSERT_TRUE(waitUntil([&] { return reply->isVisible(); }));
    click(reply, u"assistant-action-0"_s);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/bulk-upload"_s; }));
    EXPECT_TRUE(waitUntil([&] { return !AppDialog::isOpenOver(&window); }));
    // The next opening starts again from the welcome.
    TarvoSmartAssistantSheet* again = openSheet(u"admin"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->chatItems().size(), 1);
}

// Chat items keep the wording they were created with, as a switch doesn't rebuild them; a new
// reply takes the language in force when it is sent. The placeholder has no such history and
// changes in place.
TEST_F(AssistantSheetTest, ALanguageSwitchLeavesTheWelcomeAndAnswersInTheNewLanguage) {
    TarvoSmartAssistantSheet* sheet = openSheet(u"finance"_s);
    ASSERT_TRUE(sheet);
    ScopedLanguage::set(u"ar"_s);
    sheet->send(u"excel"_s);
    EXPECT_EQ(titles(sheet), (QStringList{u"Tarvo Fin Knowledge Base"_s, u"Q: excel"_s, u"دليل موثق · SH-02"_s}));
    EXPECT_EQ(input(sheet)->placeholderText(), u"اكتب سؤالك هنا (مثال: رفع شيت إكسل، شيت المندوب، العهدة)..."_s);
}

// Saves a picture of the sheet in each language; what is checked is that the grab succeeds, not
// how it looks.
TEST_F(AssistantSheetTest, Gallery) {
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage::set(QString::fromLatin1(language));
        TarvoSmartAssistantSheet* sheet = openSheet(u"platform_owner"_s);
        ASSERT_TRUE(sheet);
        sheet->send(u"excel"_s);
        settleLayouts();
        QTest::qWait(400);  // the glide to the end is over
        EXPECT_TRUE(grabToPng(waitForOpenDialog(window)->card(),
                              galleryImagePath(u"assistant_sheet_"_s + QString::fromLatin1(language))));
        click(sheet, u"assistant-close"_s);
        ASSERT_TRUE(waitUntil([&] { return !AppDialog::isOpenOver(&window); }));
    }
}
