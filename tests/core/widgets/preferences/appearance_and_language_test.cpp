/*
 * Tests the appearance menu and the language button together with the notifiers and the store
 * behind them. Picks go from a widget through a notifier to the preference store, and back to the
 * widget as a new check mark or text. The fixture's start() stands for an application start: the
 * store stays while the notifiers are made anew, so a choice can be followed into the next start.
 * The stored appearance is read later, from the event loop, so tests look both before and after
 * drainPostedWork(). The last test needs no store and checks the button's colour fade.
 */
#include "core/localization/app_locale_registry.h"
#include "core/localization/locale_notifier.h"
#include "core/providers/theme_mode_notifier.h"
#include "core/services/preference_store.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/preferences/theme_mode_menu.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"

#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <memory>
#include <optional>

using namespace tarvo;

namespace {

// A store of its own and a root scope whose appearance and language use it, made afresh as at a start.
class AppearanceTest : public ::testing::Test {
protected:
    // The scope goes first, so its notifiers are gone when the language is reset. Language and
    // layout direction belong to the whole process and would otherwise leak into the next test.
    void TearDown() override {
        scope_.reset();
        AppLocaleRegistry::update(u"ar"_s);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void start() {
        // The old scope is destroyed before the new one is built, so two root scopes never exist
        // side by side. Both overrides hand out notifiers on store_, which keeps its contents
        // across calls.
        scope_.reset();
        scope_ = std::make_unique<ProviderScope>(
            std::vector{themeModeProvider.overrideWith([this] { return std::make_unique<ThemeModeNotifier>(store_); }),
                        localeProvider.overrideWith([this] { return std::make_unique<LocaleNotifier>(store_); })});
    }
    // Needs start() first; before that scope_ is null.
    ProviderContainer& container() { return scope_->container(); }
    ThemeMode mode() { return container().read(themeModeProvider); }
    ThemeModeNotifier& notifier() { return container().read(themeModeProvider.notifier()); }

    // Lets everything posted so far run, the deferred read of the stored choice among it.
    static void drainPostedWork() {
        // Events posted to one thread at the same priority run in order, so this call comes after
        // everything already queued. Once it has run, so has the earlier work.
        bool done = false;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [&done] { done = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

    // The order matters: the store's path comes from dir_, and members are destroyed in reverse,
    // so the scope goes before the store it uses and the store before its folder.
    QTemporaryDir dir_;
    PreferenceStore store_{dir_.filePath(u"preferences.sqlite"_s)};
    std::unique_ptr<ProviderScope> scope_;
};

}  // namespace

// Every row starts as system, whatever is stored, and changes only after the deferred read. Names
// are matched exactly, so "Dark" and "sepia" leave it at system.
TEST_F(AppearanceTest, StartsWithTheSystemAppearanceAndThenShowsAValidStoredOne) {
    struct Case {
        const char* name;
        std::optional<QString> stored;
        ThemeMode mode;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, ThemeMode::system},
        {"dark", u"dark"_s, ThemeMode::dark},
        {"light", u"light"_s, ThemeMode::light},
        {"another letter case is no stored choice", u"Dark"_s, ThemeMode::system},
        {"an unknown name", u"sepia"_s, ThemeMode::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one store, so the row without a value removes the key instead of relying
        // on an empty store.
        if (c.stored)
            ASSERT_TRUE(store_.setString(u"tarvo.theme_mode"_s, *c.stored));
        else
            ASSERT_TRUE(store_.remove(u"tarvo.theme_mode"_s));
        start();
        EXPECT_EQ(mode(), ThemeMode::system);
        drainPostedWork();
        EXPECT_EQ(mode(), c.mode);
    }
}

TEST_F(AppearanceTest, APickMadeWhileTheStoredOneLoadsWinsAndIsStored) {
    ASSERT_TRUE(store_.setString(u"tarvo.theme_mode"_s, u"dark"_s));
    start();
    ThemeModeMenu menu;
    EXPECT_TRUE(menu.action(ThemeMode::system)->isChecked());

    // The read of "dark" is still queued when light is picked. When it arrives it must not replace
    // the pick, neither in the mode nor in the store.
    menu.action(ThemeMode::light)->trigger();
    EXPECT_EQ(mode(), ThemeMode::light);
    drainPostedWork();
    EXPECT_EQ(mode(), ThemeMode::light);
    EXPECT_TRUE(menu.action(ThemeMode::light)->isChecked());
    EXPECT_FALSE(menu.action(ThemeMode::system)->isChecked());
    EXPECT_EQ(store_.getString(u"tarvo.theme_mode"_s), std::optional(u"light"_s));

    start();  // the next start shows the last choice
    EXPECT_EQ(mode(), ThemeMode::system);
    drainPostedWork();
    EXPECT_EQ(mode(), ThemeMode::light);
}

TEST_F(AppearanceTest, TheMenuNamesTheModesInTheInterfaceLanguage) {
    start();
    // The language is set before the menu is built. The texts are compared as a list, so the order
    // system, light, dark is checked too.
    AppLocaleRegistry::update(u"en"_s);
    ThemeModeMenu menu;
    QStringList texts;
    for (const QAction* item : menu.menu()->actions()) texts << item->text();
    EXPECT_EQ(texts, (QStringList{u"System Default"_s, u"Light Mode"_s, u"Dark Mode"_s}));
    const auto* button = menu.findChild<QWidget*>(u"theme-mode-menu"_s);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->toolTip(), u"Appearance"_s);
}

TEST_F(AppearanceTest, TheLanguageButtonNamesTheOtherLanguageAndSwitchesToIt) {
    start();
    // Work queued by the start is run before the first click, so none of it can land between the
    // clicks and the checks.
    drainPostedWork();
    LanguageSwitcherButton button;
    EXPECT_EQ(button.objectName(), u"language-switcher-button"_s);
    EXPECT_EQ(button.text(), u"EN"_s);
    EXPECT_EQ(button.toolTip(), u"Switch to English"_s);

    // The label names the language a click leads to, so it reads "EN" while the interface is
    // Arabic. The registry, text and store are checked right after the click, with no wait.
    button.click();
    EXPECT_EQ(AppLocaleRegistry::code(), u"en"_s);
    EXPECT_EQ(button.text(), u"عربي"_s);
    EXPECT_EQ(button.toolTip(), u"التبديل إلى العربية"_s);
    EXPECT_EQ(store_.getString(u"tarvo.locale"_s), std::optional(u"en"_s));

    button.click();
    EXPECT_EQ(AppLocaleRegistry::code(), u"ar"_s);
    EXPECT_EQ(button.text(), u"EN"_s);
}

TEST(LanguageSwitcherFill, AThemeSwitchFadesTheFillFromWhatWasShownToTheNewTheme) {
    applyThemeToApplication(AppTheme::lightTheme());
    LanguageSwitcherButton button;
    button.show();
    // repaint() paints immediately, so the fill shown is the light theme's and not one from before
    // the first paint.
    button.repaint();
    const QColor light = button.shownFill();

    applyThemeToApplication(AppTheme::darkTheme());
    button.repaint();
    // The expected fill is the theme's surfaceContainerLow, or its surface when that value is
    // zero.
    const QColor dark = QColor::fromRgba(AppTheme::darkTheme().scheme.surfaceContainerLow
                                             ? AppTheme::darkTheme().scheme.surfaceContainerLow
                                             : AppTheme::darkTheme().scheme.surface);
    // With equal colours there would be no fade to observe, so the test stops here.
    ASSERT_NE(light, dark);
    EXPECT_NE(button.shownFill(), dark) << "the fade starts from the light fill";
    EXPECT_TRUE(waitUntil([&] { return button.shownFill() == dark; }));
    // The theme is set for the whole application, so the light one is put back for later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}
