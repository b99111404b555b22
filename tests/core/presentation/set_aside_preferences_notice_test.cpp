/*
 * Checks the notice shown after a damaged preference file was set aside: first its texts in both
 * languages, then the dialog itself. The name of the set-aside file waits in the preference store
 * under a notice key. Telling the user reads that name, opens a dialog over the window and removes
 * the key, so a later call has nothing left to tell.
 */
#include "core/presentation/set_aside_preferences_notice.h"

#include "core/presentation/set_aside_preferences_texts.h"
#include "core/services/preference_store.h"
#include "core/services/preference_store_recovery.h"
#include "core/widgets/buttons/app_button.h"
#include "framework/async/launch.h"
#include "framework/view/view.h"
#include "support/dialog_helpers.h"
#include "support/qt_printers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>

using namespace tarvo;

TEST(SetAsidePreferencesTexts, NameWhatWasLostAndWhereTheFileWentInBothLanguages) {
    struct Case {
        const char* language;
        QString title;
        QString message;
    };
    const Case cases[] = {
        {"en", u"The data saved on this device was damaged"_s,
         u"The file of saved data could not be read, so it was set aside as \"p.damaged-1\" and a new one was "
         u"started. Drafts, saved filters, actions waiting to be sent and settings were lost."_s},
        {"ar", u"البيانات المحفوظة على الجهاز كانت تالفة"_s,
         u"مقدرناش نقرا ملف البيانات المحفوظة، فاتحط على جنب باسم \"p.damaged-1\" وبدأنا ملف جديد. "
         u"المسودات والفلاتر المحفوظة والعمليات اللي كانت مستنية تتبعت والإعدادات ضاعت."_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the texts are asked for, since they are built in the current language, and it
        // lasts for this case only.
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(set_aside_preferences_texts::title(), c.title);
        EXPECT_EQ(set_aside_preferences_texts::message(u"p.damaged-1"_s), c.message);
        // A name that itself looks like placeholders must come out unchanged, exactly once.
        // Filling in the text in several passes could replace the markers inside the name.
        EXPECT_EQ(set_aside_preferences_texts::message(u"%1 %2"_s).count(u"%1 %2"_s), 1) << "the name is shown as it is";
    }
}

TEST(SetAsidePreferencesNotice, TellsOnceOverTheWindowWhatTheSetAsideStoreHeld) {
    ScopedLanguage english(u"en"_s);
    QTemporaryDir dir;
    PreferenceStore store(dir.filePath(u"preferences.sqlite"_s));
    // Plants the key by hand, so the test needs no damaged file to begin with.
    ASSERT_TRUE(store.setString(setAsidePreferencesNoticeKey, u"preferences.sqlite.damaged-20261217-093000"_s));
    QWidget window;
    window.resize(900, 700);
    window.show();

    // Started without waiting for its end, because the test itself has to find the dialog and
    // press the button.
    launch(tellAboutSetAsidePreferences(&window, store), "notice");
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_TRUE(dialog);
    const auto* message = findByKey<QLabel>(dialog, u"set-aside-preferences-message"_s);
    EXPECT_TRUE(message->text().contains(u"\"preferences.sqlite.damaged-20261217-093000\""_s));
    // As plain text, characters in the file name that look like markup are displayed and not
    // interpreted.
    EXPECT_EQ(message->textFormat(), Qt::PlainText);
    click(findByKey<AppButton>(dialog, u"set-aside-preferences-understood"_s));
    EXPECT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));

    // The removed key is what keeps the second call below silent.
    EXPECT_FALSE(store.contains(setAsidePreferencesNoticeKey));
    launch(tellAboutSetAsidePreferences(&window, store), "notice");
    QCoreApplication::processEvents();
    // The dismissed dialog may still be a child of the window, so visibility is checked and not
    // the number of dialogs.
    for (AppDialog* open : window.findChildren<AppDialog*>()) EXPECT_FALSE(open->isVisible()) << "told only once";
}
