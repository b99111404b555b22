/*
 * Drives the print options dialog through its widgets and checks both what it shows and what its
 * task returns. A test starts the dialog, waits for it to open in the fixture's window, finds
 * widgets by object name, changes the paper or the copies, and then ends the dialog. The preview
 * button completes the task with the chosen options, while cancelling or dismissing completes it
 * with nothing. Tests that compare English texts switch the language first, since the others
 * expect Arabic by default.
 */
#include "core/models/awb_config.h"
#include "core/printing/print_options_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "framework/async/wait_for_task.h"

#include "support/scoped_language.h"
#include "support/dialog_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

// Sets the fields the form starts from. The copies may lie outside what the form accepts, as the 9
// and the 0 used below do.
AwbConfig configOn(const QString& paperSize, int copies) {
    AwbConfig config;
    config.id = u"7"_s;
    config.paperSize = paperSize;
    config.defaultCopies = copies;
    return config;
}

class PrintOptionsDialogTest : public ::testing::Test {
protected:
    // The window has to be shown: isVisible() on a label inside the dialog is true only while its
    // ancestors are visible as well.
    PrintOptionsDialogTest() {
        window_.resize(1000, 800);
        window_.show();
    }

    AppDialog* openDialog() {
        return waitForOpenDialog(window_);
    }

    // Searches by object name and type together and gives null if either does not match, so
    // renaming a widget in the dialog means renaming it here.
    template <typename T>
    static T* find(AppDialog* dialog, const char* key) {
        return dialog->findChild<T*>(QString::fromLatin1(key));
    }

    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user, so it is emitted by hand to make the form react. A value missing from the list would
    // select index -1.
    static void pick(QComboBox* list, const QVariant& data) {
        list->setCurrentIndex(list->findData(data));
        emit list->activated(list->currentIndex());
    }

    // Segments are addressed by the number of copies they stand for, not by a position counted
    // from zero.
    static void chooseCopies(AppDialog* dialog, int copies) {
        QTest::mouseClick(find<AppCopiesSelector>(dialog, "printCopiesSelector")->segment(copies), Qt::LeftButton);
    }

    QWidget window_;
};

// The page count follows from the clamped copies: 9 stored copies become 5, so 3 waybills make 15
// labels, and at 6 per sheet that is 3 pages. With 2 copies asked for on A5, the same 3 waybills
// make 6 pages. A format that is not in the list is returned as stored, not replaced by A4.
TEST_F(PrintOptionsDialogTest, StartsFromTheConfigurationAndReturnsTheChoiceUnchanged) {
    const struct {
        const char* name;
        std::optional<AwbConfig> config;
        std::optional<int> initialCopies;
        PrintOptions returned;
        const char* pages;
    } cases[] = {
        {"no configuration", std::nullopt, std::nullopt, {"A4", 1}, "هيطلع 3 صفحة"},
        {"copies over five", configOn("A4_6up", 9), std::nullopt, {"A4_6up", 5}, "هيطلع 3 صفحة"},
        {"no copies", configOn("Thermal_4x6", 0), std::nullopt, {"Thermal_4x6", 1}, "هيطلع 3 صفحة"},
        {"asked copies", configOn("A5", 1), 2, {"A5", 2}, "هيطلع 6 صفحة"},
        {"unknown stored format", configOn("Thermal_58mm", 1), std::nullopt, {"Thermal_58mm", 1}, "هيطلع 3 صفحة"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The task stays pending while the dialog is open, so it is held here and awaited after
        // the click that ends the dialog.
        auto task = showPrintOptionsDialog(&window_, c.config, 3, c.initialCopies);
        AppDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(find<QLabel>(dialog, "printPageCount")->text(), QString::fromUtf8(c.pages));
        // The waybill count ignores the copies and stays at 3 in each case.
        EXPECT_EQ(find<ThemedText>(dialog, "printWaybillCount")->text(), u"3 بوليصة"_s);
        QTest::mouseClick(find<AppButton>(dialog, "printPreviewButton"), Qt::LeftButton);
        EXPECT_EQ(waitForTask(std::move(task)), c.returned);
    }
}

// A format without a catalogue entry still opens the dialog, with the general hint and no sentence
// about filling sheets. Picking a multi-up format brings that sentence up.
TEST_F(PrintOptionsDialogTest, UnknownFormatShowsTheGeneralHintUntilAnotherIsPicked) {
    ScopedLanguage english(u"en"_s);
    auto task = showPrintOptionsDialog(&window_, configOn("Thermal_58mm", 1), 5);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find<QLabel>(dialog, "printPaperHint")->text(),
              u"Print at Actual Size / 100% without scaling."_s);
    EXPECT_EQ(find<TintedNotice>(dialog, "printPaperHintBox")->glyph(), AppGlyph::squareOutline);
    EXPECT_FALSE(find<QLabel>(dialog, "printSheetFilling")->isVisible());
    pick(find<QComboBox>(dialog, "printPaperList"), u"A4_6up"_s);
    chooseCopies(dialog, 2);
    EXPECT_TRUE(find<QLabel>(dialog, "printSheetFilling")->isVisible());
    // Five waybills in 2 copies are 10 labels, which need 2 sheets of 6.
    EXPECT_EQ(find<QLabel>(dialog, "printPageCount")->text(), u"2 page(s) will be generated"_s);
    EXPECT_EQ(find<QComboBox>(dialog, "printPaperList")->currentText(),
              u"A4 — 6 waybills per sheet · 10.5 × 9.9 cm each"_s);
    QTest::mouseClick(find<AppButton>(dialog, "printPreviewButton"), Qt::LeftButton);
    const std::optional<PrintOptions> chosen = waitForTask(std::move(task));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(chosen, (PrintOptions{u"A4_6up"_s, 2}));
}

// Six waybills on sheets of 4 need 2 pages at one copy; at 3 copies they are 18 labels and need 5.
// The count must change as soon as a segment is clicked, before the dialog is confirmed.
TEST_F(PrintOptionsDialogTest, ChosenCopiesCountInThePagesAndTheResult) {
    ScopedLanguage english(u"en"_s);
    auto task = showPrintOptionsDialog(&window_, configOn("A4_4up", 1), 6);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* selector = find<AppCopiesSelector>(dialog, "printCopiesSelector");
    EXPECT_EQ(selector->copies(), 1);
    EXPECT_EQ(find<QLabel>(dialog, "printPageCount")->text(), u"2 page(s) will be generated"_s);
    chooseCopies(dialog, 3);
    EXPECT_EQ(selector->copies(), 3);
    EXPECT_TRUE(selector->segment(3)->isChecked());
    // The segments exclude one another, so the one checked at the start must be released by the
    // new choice.
    EXPECT_FALSE(selector->segment(1)->isChecked());
    EXPECT_EQ(find<QLabel>(dialog, "printPageCount")->text(), u"5 page(s) will be generated"_s);
    EXPECT_EQ(find<QLabel>(dialog, "printSheetFilling")->text(),
              u"Each waybill prints 3 times in a row, 4 per sheet. "
               "Choose 1 copy for different shipments on every sheet."_s);
    QTest::mouseClick(find<AppButton>(dialog, "printPreviewButton"), Qt::LeftButton);
    EXPECT_EQ(waitForTask(std::move(task)), (PrintOptions{u"A4_4up"_s, 3}));
}

// One dialog stays open through the whole table, so the icon is also checked going back from a
// warning to the plain square when a format that is not thermal follows a thermal one.
TEST_F(PrintOptionsDialogTest, HintIconWarnsOnlyForThermalFormats) {
    const struct {
        const char* format;
        AppGlyph icon;
    } cases[] = {
        {"Thermal_4x6", AppGlyph::warningTriangle}, {"Thermal_80mm", AppGlyph::warningTriangle},
        {"Thermal_2x1", AppGlyph::warningTriangle}, {"A4_3up", AppGlyph::squareOutline},
        {"Label_100x100", AppGlyph::squareOutline}, {"A4", AppGlyph::squareOutline},
    };
    auto task = showPrintOptionsDialog(&window_, configOn("A5", 1), 2);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* hintBox = find<TintedNotice>(dialog, "printPaperHintBox");
    EXPECT_EQ(hintBox->glyph(), AppGlyph::squareOutline);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        pick(find<QComboBox>(dialog, "printPaperList"), QString::fromLatin1(c.format));
        EXPECT_EQ(hintBox->glyph(), c.icon);
    }
    // Ends the dialog without a choice, whatever was picked before, so the task gives no options.
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

// The language changes while the dialog is open, so the labels and the accessible names must be
// rewritten in place and not just set when the dialog is built.
TEST_F(PrintOptionsDialogTest, FieldsAreNamedByTheirLabelsAndButtonsByTheirTexts) {
    const struct {
        QString language;
        QString paper;
        QString copies;
        QString cancel;
        QString preview;
    } cases[] = {
        {u"en"_s, u"Paper Format"_s, u"Copies"_s, u"Cancel"_s, u"Preview & Print"_s},
        {u"ar"_s, u"مقاس الورق"_s, u"عدد النسخ"_s, u"إلغاء"_s, u"معاينة وطباعة"_s},
    };
    auto task = showPrintOptionsDialog(&window_, std::nullopt, 2);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    auto* paperList = find<QComboBox>(dialog, "printPaperList");
    // The buddy link does not depend on the language, so it is checked once, outside the loop.
    EXPECT_EQ(find<QLabel>(dialog, "printPaperLabel")->buddy(), paperList);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        // Lives for one round of the loop, so the next language is set after this one has been
        // undone.
        ScopedLanguage language(c.language);
        EXPECT_EQ(find<QLabel>(dialog, "printPaperLabel")->text(), c.paper);
        EXPECT_EQ(paperList->accessibleName(), c.paper);
        EXPECT_EQ(find<AppCopiesSelector>(dialog, "printCopiesSelector")->accessibleName(), c.copies);
        EXPECT_EQ(find<AppButton>(dialog, "printCancelButton")->accessibleName(), c.cancel);
        EXPECT_EQ(find<AppButton>(dialog, "printPreviewButton")->accessibleName(), c.preview);
    }
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

// Both ways out must look the same to the caller. The single-shipment entry takes no count and
// shows the wording for one waybill.
TEST_F(PrintOptionsDialogTest, CancelAndDismissGiveNothing) {
    for (bool viaCancel : {true, false}) {
        SCOPED_TRACE(viaCancel ? "cancel" : "tap outside");
        auto task = showSingleShipmentPrintOptions(&window_, std::nullopt);
        AppDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(find<ThemedText>(dialog, "printWaybillCount")->text(), u"بوليصة واحدة"_s);
        if (viaCancel)
            QTest::mouseClick(find<AppButton>(dialog, "printCancelButton"), Qt::LeftButton);
        else
            pressOutsideCard(dialog);
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
}

}  // namespace
