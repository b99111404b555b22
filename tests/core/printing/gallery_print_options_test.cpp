/*
 * Opens the print options dialog in light and dark, Arabic and English, checks its parts and saves
 * a picture of the card. Each pass then switches the same dialog from a multi-up sheet to thermal
 * paper, and checks and pictures it again. The dialog's task stays pending through all of this and
 * is collected only after the dismissal.
 */
#include "core/models/awb_config.h"
#include "core/printing/print_options_form.h"
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/tinted_notice.h"
#include "framework/async/wait_for_task.h"

#include "support/scoped_language.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace tarvo;

namespace {

TEST(PrintOptionsGallery, MultiUpFormInEveryLook) {
    const struct {
        const char* name;
        bool dark;
        const char* language;
        const char* preview;
    } looks[] = {{"light_ar", false, "ar", "معاينة وطباعة"},
                 {"light_en", false, "en", "Preview & Print"},
                 {"dark_ar", true, "ar", "معاينة وطباعة"},
                 {"dark_en", true, "en", "Preview & Print"}};
    // The four-up paper brings out the sheet-filling line and the outline hint icon checked below,
    // and the two default copies must show up in the selector.
    AwbConfig config;
    config.paperSize = u"A4_4up"_s;
    config.defaultCopies = 2;
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // A new window for each look, made after the theme and language are set, so the dialog is
        // built entirely under them.
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(1000, 800);
        window.show();
        // Held and not awaited: it finishes only when the dialog closes, and waiting here would
        // block the test.
        auto task = showPrintOptionsDialog(&window, config, 6);
        AppDialog* dialog = waitForOpenDialog(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->card()->width(), 560);
        auto* preview = dialog->findChild<AppButton*>(u"printPreviewButton"_s);
        EXPECT_EQ(preview->text(), QString::fromUtf8(look.preview));
        EXPECT_TRUE(preview->showsIcon());
        EXPECT_NE(dialog->findChild<QWidget*>(u"app_dialog_header_icon"_s), nullptr);
        auto* copies = dialog->findChild<AppCopiesSelector*>(u"printCopiesSelector"_s);
        ASSERT_NE(copies, nullptr);
        EXPECT_EQ(copies->copies(), 2);
        // The std::string makes this compare the characters; two const char pointers would compare
        // addresses.
        EXPECT_EQ(copies->layoutDirection(), look.language == std::string("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        EXPECT_EQ(dialog->findChild<TintedNotice*>(u"printPaperHintBox"_s)->glyph(),
                  AppGlyph::squareOutline);
        EXPECT_TRUE(dialog->findChild<TintedNotice*>(u"printPageCountBox"_s)->isVisible());
        EXPECT_TRUE(dialog->findChild<QLabel*>(u"printSheetFilling"_s)->isVisible());
        // The form fits the card: no scroll bar once the wrapped lines have their width.
        auto* scroll = dialog->findChild<QScrollArea*>(u"app_dialog_scroll"_s);
        EXPECT_TRUE(waitUntil([&] { return !scroll->verticalScrollBar()->isVisible(); }));
        const QString path = galleryImagePath(u"print_options_"_s + QString::fromLatin1(look.name));
        EXPECT_TRUE(grabToPng(dialog->card(), path)) << path.toStdString();
        // Taken before the paper changes, as the height the thermal form must fall below.
        const int multiUpHeight = dialog->card()->height();
        auto* paperList = dialog->findChild<QComboBox*>(u"printPaperList"_s);
        paperList->setCurrentIndex(paperList->findData(u"Thermal_4x6"_s));
        // Qt emits activated only when a user picks an entry, not on setCurrentIndex, so the
        // signal is sent by hand to stand for that choice.
        emit paperList->activated(paperList->currentIndex());
        EXPECT_EQ(dialog->findChild<TintedNotice*>(u"printPaperHintBox"_s)->glyph(),
                  AppGlyph::warningTriangle);
        // Without the sheet-filling line and with a shorter hint the card fits its parts again.
        EXPECT_TRUE(waitUntil([&] { return dialog->card()->height() < multiUpHeight; }));
        const QString thermal =
            galleryImagePath(u"print_options_thermal_"_s + QString::fromLatin1(look.name));
        EXPECT_TRUE(grabToPng(dialog->card(), thermal)) << thermal.toStdString();
        dialog->dismiss();
        // Dismissing the dialog ends the task with no options, which callers must tell apart from
        // a choice.
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
    // Undoes the application-wide theme left by the last look, which is dark.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
