/*
 * Checks the life of the interface language: the state starts in Arabic, a stored choice is read
 * later from the event loop, and a choice made through the notifier goes to the registry, the
 * layout direction and the store. The container is built on first use, so a test can fill the
 * store beforehand and decide when the language state begins. What is read before drainPostedWork
 * shows the Arabic start; what is read after it shows the stored choice.
 */
#include "core/localization/app_locale_registry.h"
#include "core/localization/interface_language.h"
#include "core/localization/locale_notifier.h"
#include "core/services/preference_store.h"
#include "framework/state/provider_container.h"

#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <memory>
#include <optional>

using namespace tarvo;

namespace {

// A store of its own and a container whose language state uses it.
class LocaleNotifierTest : public ::testing::Test {
protected:
    void TearDown() override { restart(); }

    // As after a restart: no language state yet, Arabic everywhere.
    void restart() {
        // The store is kept while the state ends, so what was saved is there for the next
        // container, as after a real restart.
        container_.reset();
        AppLocaleRegistry::update(u"ar"_s);
        // This is the opposite of Arabic's direction, so a later right to left proves that the
        // notifier set it.
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    PreferenceStore& store() { return store_; }

    ProviderContainer& container() {
        // Built on demand: after restart the next access makes a new container and with it a new
        // notifier that reads the store again.
        if (!container_) {
            container_ = std::make_unique<ProviderContainer>(std::vector{localeProvider.overrideWith(
                [this] { return std::make_unique<LocaleNotifier>(store_); })});
        }
        return *container_;
    }
    QString language() { return languageCodeOf(container().read(localeProvider)); }
    LocaleNotifier& notifier() { return container().read(localeProvider.notifier()); }

    // Lets everything posted so far run, the deferred read of the stored choice among it.
    static void drainPostedWork() {
        bool done = false;
        // Qt runs work posted to one thread in the order it was posted, so once this marker has
        // run, what was queued before it has run too. The wait also keeps done alive for the
        // lambda that refers to it.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [&done] { done = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(waitUntil([&done] { return done; }));
    }

private:
    QTemporaryDir dir_;
    PreferenceStore store_{dir_.filePath(u"preferences.sqlite"_s)};
    std::unique_ptr<ProviderContainer> container_;
};

}  // namespace

TEST_F(LocaleNotifierTest, StartsInArabicAndThenShowsAValidStoredChoice) {
    struct Case {
        const char* name;
        std::optional<QString> stored;
        const char* language;
    };
    // The stored text must be exactly a known code once it is trimmed and lower-cased, so "en_US"
    // is dropped. This is stricter than setLocale, which takes a regional English locale as
    // English.
    const Case cases[] = {
        {"nothing stored", std::nullopt, "ar"},
        {"English", u"en"_s, "en"},
        {"trimmed and lower-cased", u" EN "_s, "en"},
        {"Arabic", u"ar"_s, "ar"},
        {"another language is ignored", u"fr"_s, "ar"},
        {"a regional English code is no stored choice", u"en_US"_s, "ar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // The store outlives restart, so a row without a value has to remove what the previous row
        // left.
        if (c.stored) ASSERT_TRUE(store().setString(u"tarvo.locale"_s, *c.stored));
        else ASSERT_TRUE(store().remove(u"tarvo.locale"_s));
        // Set to English on purpose, so that the Arabic expected below must come from the
        // notifier's start and not from restart.
        AppLocaleRegistry::update(u"en"_s);

        // This read creates the notifier. The event loop has not run since, so even a stored "en"
        // still shows as Arabic here.
        EXPECT_EQ(language(), u"ar"_s);
        EXPECT_EQ(AppLocaleRegistry::code(), u"ar"_s);
        EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft) << "laid out right to left from the start";
        drainPostedWork();
        EXPECT_EQ(language(), QString(c.language));
        EXPECT_EQ(AppLocaleRegistry::code(), QString(c.language));
        EXPECT_EQ(QApplication::layoutDirection(), interfaceDirection(QString(c.language)));
    }
}

TEST_F(LocaleNotifierTest, AChoiceMadeBeforeTheStoredOneIsReadWins) {
    struct Case {
        const char* stored;
        QLocale chosen;
        const char* language;
    };
    const Case cases[] = {
        {"en", QLocale(QLocale::Arabic), "ar"},  // an unchanged state still counts as a choice
        {"ar", QLocale(QLocale::English), "en"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        restart();
        ASSERT_TRUE(store().setString(u"tarvo.locale"_s, c.stored));
        // The notifier is created and given its choice before the event loop runs, so the read of
        // the stored value is still ahead. In the first row Arabic equals the starting state; if
        // that did not count as a choice, the stored "en" would take over during the drain.
        notifier().setLocale(c.chosen);
        drainPostedWork();
        EXPECT_EQ(language(), QString(c.language));
        EXPECT_EQ(AppLocaleRegistry::code(), QString(c.language));
        // The choice also replaces the stored value, so the next start agrees with it.
        EXPECT_EQ(store().getString(u"tarvo.locale"_s), QString(c.language));
    }
}

TEST_F(LocaleNotifierTest, EveryLocaleBecomesArabicOrEnglishAndIsStored) {
    struct Case {
        const char* name;
        QLocale locale;
        const char* language;
        Qt::LayoutDirection direction;
    };
    const Case cases[] = {
        {"English", QLocale(QLocale::English), "en", Qt::LeftToRight},
        {"British English", QLocale(QLocale::English, QLocale::UnitedKingdom), "en", Qt::LeftToRight},
        {"upper-case code", QLocale(u"EN"_s), "en", Qt::LeftToRight},
        {"Arabic", QLocale(QLocale::Arabic, QLocale::SaudiArabia), "ar", Qt::RightToLeft},
        {"French", QLocale(QLocale::French), "ar", Qt::RightToLeft},
    };
    drainPostedWork();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction starts out opposite to the expected one, so the check cannot pass on a
        // value left by the previous row.
        QApplication::setLayoutDirection(c.direction == Qt::LeftToRight ? Qt::RightToLeft : Qt::LeftToRight);
        // Going through English and Arabic first makes the state change after the direction was
        // turned round. For the Arabic and French rows the last call changes nothing, and the
        // direction set by the call before it must hold.
        notifier().setLocale(QLocale(QLocale::English));
        notifier().setLocale(QLocale(QLocale::Arabic));
        notifier().setLocale(c.locale);
        EXPECT_EQ(language(), QString(c.language));
        EXPECT_EQ(AppLocaleRegistry::code(), QString(c.language));
        EXPECT_EQ(store().getString(u"tarvo.locale"_s), QString(c.language));
        EXPECT_EQ(QApplication::layoutDirection(), c.direction);
    }
}

TEST_F(LocaleNotifierTest, TogglingSwitchesTheLanguageAndAnEqualChoiceNotifiesNobody) {
    drainPostedWork();
    std::vector<QString> heard;
    const auto subscription =
        container().listen(localeProvider, [&heard](const QLocale&, const QLocale& next) { heard.push_back(languageCodeOf(next)); });
    // Four calls are heard as two changes. American English equals the English that the first
    // toggle set, and German becomes the Arabic that the second one set, so neither is reported.
    notifier().toggleLocale();
    notifier().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    notifier().toggleLocale();
    notifier().setLocale(QLocale(QLocale::German));
    EXPECT_EQ(heard, (std::vector<QString>{u"en"_s, u"ar"_s}));
    EXPECT_EQ(store().getString(u"tarvo.locale"_s), u"ar"_s);
}

TEST_F(LocaleNotifierTest, AStateGoneBeforeTheStoredChoiceIsReadIsLeftAlone) {
    ASSERT_TRUE(store().setString(u"tarvo.locale"_s, u"en"_s));
    // This read starts the state and leaves its read of the stored "en" waiting in the event loop.
    EXPECT_EQ(language(), u"ar"_s);
    restart();  // the container ends while the read is pending
    drainPostedWork();
    // The registry would turn to "en" if the pending read still acted for the ended state. It is
    // asked directly, because language() would build a new container that sets Arabic itself.
    EXPECT_EQ(AppLocaleRegistry::code(), u"ar"_s);
}
