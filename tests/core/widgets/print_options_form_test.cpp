/*
 * Opens the print options dialog over a window, works its controls and checks what the awaited
 * task returns. Showing the dialog hands back a task that stays pending while the test finds the
 * open dialog and answers it; the preview button then yields the chosen format and copies, and
 * cancelling or pressing outside yields nothing. The task therefore has to be kept and awaited
 * after the dialog has been answered.
 */
#include "core/printing/print_options_form.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_dialog.h"
#include "features/awb_settings/data/models/awb_config.h"
#include "framework/async/wait_for_task.h"

#include "scoped_language.h"
#include "dialog_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

AwbConfig configOn(const QString& paperSize, int copies) {
    AwbConfig config;
    config.id = QStringLiteral("7");
    config.paperSize = paperSize;
    config.defaultCopies = copies;
    return config;
}

class PrintOptionsDialogTest : public ::testing::Test {
protected:
    PrintOptionsDialogTest() {
        window_.resize(1000, 800);
        window_.show();
    }

    AppDialog* openDialog() {
        return waitForOpenDialog(window_);
    }

    template <typename T>
    static T* find(AppDialog* dialog, const char* key) {
        return dialog->findChild<T*>(QString::fromLatin1(key));
    }

    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand. Data that is not in the list gives index -1 and clears the
    // selection.
    static void pick(QComboBox* list, const QVariant& data) {
        list->setCurrentIndex(list->findData(data));
        emit list->activated(list->currentIndex());
    }

    QWidget window_;
};

TEST_F(PrintOptionsDialogTest, StartsFromTheConfigurationAndReturnsTheChoiceUnchanged) {
    // Copies are brought into 1 to 5: 9 becomes 5 and 0 becomes 1, while an asked count of 2
    // replaces the configured 1. Pages follow from 3 waybills: A5 with 2 copies needs 3 × 2 = 6,
    // and A4_6up with 5 copies has 15 labels at 6 a sheet, rounded up to 3. An unknown format is
    // returned as it was stored.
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
        auto task = showPrintOptionsDialog(&window_, c.config, 3, c.initialCopies);
        AppDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(find<QLabel>(dialog, "printPageCount")->text(), QString::fromUtf8(c.pages));
        EXPECT_EQ(find<QLabel>(dialog, "printWaybillCount")->text(), QStringLiteral("3 بوليصة"));
        QTest::mouseClick(find<AppButton>(dialog, "printPreviewButton"), Qt::LeftButton);
        EXPECT_EQ(waitForTask(std::move(task)), c.returned);
    }
}

TEST_F(PrintOptionsDialogTest, UnknownFormatShowsTheGeneralHintUntilAnotherIsPicked) {
    ScopedLanguage english(QStringLiteral("en"));
    auto task = showPrintOptionsDialog(&window_, configOn("Thermal_58mm", 1), 5);
    AppDialog* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find<QLabel>(dialog, "printPaperHint")->text(),
              QStringLiteral("Print at Actual Size / 100% without scaling."));
    // The format is unknown, so there is no number of waybills per sheet to describe.
    EXPECT_FALSE(find<QLabel>(dialog, "printSheetFilling")->isVisible());
    pick(find<QComboBox>(dialog, "printPaperList"), QStringLiteral("A4_6up"));
    pick(find<QComboBox>(dialog, "printCopiesList"), 2);
    EXPECT_TRUE(find<QLabel>(dialog, "printSheetFilling")->isVisible());
    // 5 waybills × 2 copies are 10 labels; at 6 a sheet they need 2 pages.
    EXPECT_EQ(find<QLabel>(dialog, "printPageCount")->text(), QStringLiteral("2 page(s) will be generated"));
    EXPECT_EQ(find<QComboBox>(dialog, "printPaperList")->currentText(),
              QStringLiteral("A4 — 6 waybills per sheet · 10.5 × 9.9 cm each"));
    QTest::mouseClick(find<AppButton>(dialog, "printPreviewButton"), Qt::LeftButton);
    const std::optional<PrintOptions> chosen = waitForTask(std::move(task));
    EXPECT_EQ(chosen, (PrintOptions{QStringLiteral("A4_6up"), 2}));
}

// Both ways out have to give an empty result, not the options selected at that moment.
TEST_F(PrintOptionsDialogTest, CancelAndDismissGiveNothing) {
    for (bool viaCancel : {true, false}) {
        SCOPED_TRACE(viaCancel ? "cancel" : "tap outside");
        auto task = showSingleShipmentPrintOptions(&window_, std::nullopt);
        AppDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(find<QLabel>(dialog, "printWaybillCount")->text(), QStringLiteral("بوليصة واحدة"));
        if (viaCancel)
            QTest::mouseClick(find<AppButton>(dialog, "printCancelButton"), Qt::LeftButton);
        else
            pressOutsideCard(dialog);
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
    }
}

}  // namespace
