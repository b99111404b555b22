/*
 * Tests modal dialogs drawn inside their window, from the card's width and header tint to the ways
 * of closing them and the labels of their controls. The widget tests share one pattern: show
 * returns a task, openDialog finds the dialog, a click, key or dismiss closes it, and waitForTask
 * yields the answer. The dialog has to be found and closed before its task is waited for, since
 * the answer comes only with the closing. Plain dialogs answer with an optional value and
 * confirmations with a bool. The width, tint and confirm label rules are checked without opening a
 * dialog.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/buttons/painted_button.h"
#include "framework/async/wait_for_task.h"

#include "support/scoped_language.h"
#include "support/dialog_helpers.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <string_view>

#include <QtGui/QIcon>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class AppDialogTest : public ::testing::Test {
protected:
    AppDialogTest() {
        // At 900 wide the window is over the 600 limit below which cards shrink to fit, so a small
        // card gets its full 420 unless a test resizes the window.
        window_.resize(900, 700);
        window_.show();
        // The keyboard goes to the active window, as a user's would.
        window_.activateWindow();
        (void)QTest::qWaitForWindowActive(&window_);
    }

    // The dialog open over the window (a closed one may still wait for its deletion).
    AppDialog* openDialog() {
        return waitForOpenDialog(window_);
    }


    // It is the parent of the dialogs and is destroyed after the test body, so a closed dialog
    // still waiting for its deletion goes with it.
    QWidget window_;
};

TEST(AppDialogWidth, BySizeAndByScreenWidth) {
    // Below 600 the card gets the screen width less 32, whatever its size: 590 gives 558 and 320
    // gives 288. From 600 on the size decides, so a medium card on 600 is 560 and not 568. The 599
    // and 600 rows hold the two sides of that limit.
    const struct {
        AppDialogSize size;
        int screen;
        int width;
    } cases[] = {
        {AppDialogSize::sm, 590, 558}, {AppDialogSize::sm, 600, 420}, {AppDialogSize::md, 600, 560},
        {AppDialogSize::lg, 1200, 720}, {AppDialogSize::lg, 599, 567}, {AppDialogSize::md, 320, 288},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.size) << " on " << c.screen);
        EXPECT_EQ(AppDialog::widthFor(c.size, c.screen), c.width);
    }
}

TEST(AppDialogHeader, TintIsTheHeaderColourElseRedWhenDestructiveElsePrimary) {
    // Read from the theme in force rather than written as a number, so the expectation follows the
    // theme the tests run under.
    const quint32 primary = themeInForce().scheme.primary;
    const struct {
        // The second row sets both the flag and a colour, which shows that an explicit header
        // colour wins over the destructive red.
        bool destructive;
        std::optional<quint32> colour;
        quint32 tint;
    } cases[] = {
        {true, std::nullopt, 0xFFEF4444},
        {true, 0xFF10B981, 0xFF10B981},
        {false, std::nullopt, primary},
        {false, 0xFFF59E0B, 0xFFF59E0B},
    };
    for (const auto& c : cases) {
        AppDialogParts parts;
        parts.destructive = c.destructive;
        parts.headerColor = c.colour;
        EXPECT_EQ(AppDialog::headerTint(parts), c.tint);
    }
}

TEST_F(AppDialogTest, CompletesWithTheValueAnActionClosesIt) {
    auto* save = new AppButton(u"حفظ"_s, {}, AppButtonVariant::primary);
    // The handler is set after construction because it captures the button itself. closeWith gets
    // only that button, so it has to find the dialog from a widget inside it.
    save->setOnPressed([save] { AppDialog::closeWith(save, 42); });
    AppDialogParts options;
    options.size = AppDialogSize::sm;
    options.subtitle = u"TRK-1001"_s;
    // The type argument is the type of the answer, so the int given to closeWith comes back as an
    // optional int.
    auto task = AppDialog::show<int>(&window_, u"تعديل الشحنة"_s, new QLabel(u"محتوى"_s), {save}, options);
    AppDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    // Drawn inside the window it covers, whole, with the keyboard in it.
    EXPECT_FALSE(dialog->isWindow());
    EXPECT_EQ(dialog->parentWidget(), &window_);
    // The dialog covers the window's whole rectangle; the visible box is the card inside it, which
    // is measured separately below.
    EXPECT_EQ(dialog->geometry(), window_.rect());
    EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == dialog);
    EXPECT_TRUE(AppDialog::isOpenOver(&window_));
    EXPECT_EQ(dialog->card()->width(), 420);
    EXPECT_TRUE(findByKey<PaintedButton>(dialog, u"app_dialog_close"_s)->isVisible());
    click(save);
    const std::optional<int> value = waitForTask(std::move(task));
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 42);
}

TEST_F(AppDialogTest, CloseButtonPressOutsideAndEscapeCloseWithoutAValue) {
    for (const char* way : {"close button", "press outside", "Escape"}) {
        SCOPED_TRACE(way);
        auto task = AppDialog::show(&window_, u"تفاصيل"_s, new QLabel(u"نص"_s), {});
        AppDialog* dialog = openDialog();
        ASSERT_TRUE(dialog);
        // The loop variable is a plain char pointer, so comparing it with a string_view compares
        // the characters; comparing two pointers would compare addresses.
        if (way == std::string_view("close button"))
            click(dialog, u"app_dialog_close"_s);
        else if (way == std::string_view("press outside"))
            pressOutsideCard(dialog);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Without a type argument the dialog has no value to give, and nullopt is how its caller
        // learns that it was closed.
        EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
        EXPECT_FALSE(AppDialog::isOpenOver(&window_));
    }
}

// The cover keeps the page under it out of reach: a press goes to the cover, Tab goes round the dialog.
TEST_F(AppDialogTest, ThePageUnderTheCoverTakesNoPressAndNoFocus) {
    int pressed = 0;
    auto* under = new AppButton(
        u"تحت"_s, [&pressed] { ++pressed; }, AppButtonVariant::primary, &window_);
    // The rectangle covers x from 10 to 129 and y from 10 to 49, so the point (60, 30) clicked
    // below lies within the button.
    under->setGeometry(10, 10, 120, 40);
    under->show();
    auto* field = new QLineEdit;
    auto task = AppDialog::show(&window_, u"تفاصيل"_s, field, {});
    AppDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    QTest::mouseClick(&window_, Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_EQ(pressed, 0);
    auto task2 = AppDialog::show(&window_, u"تفاصيل"_s, new QLineEdit, {});
    AppDialog* second = openDialog();
    ASSERT_TRUE(second);
    // Focus is checked after each press and not just at the end, so a step out of the dialog that
    // later came back would still fail, and the message names the press.
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(second->isAncestorOf(QApplication::focusWidget())) << press;
    }
    // The dialogs are closed from the top down, and each task is waited for, so neither is still
    // pending when the test ends.
    second->dismiss();
    EXPECT_EQ(waitForTask(std::move(task2)), std::nullopt);
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(AppDialogTest, NotBarrierDismissibleHasNoCloseButtonAndIgnoresPressesOutside) {
    auto* done = new AppButton(u"تم"_s, {}, AppButtonVariant::primary);
    done->setOnPressed([done] { AppDialog::closeWith(done, u"done"_s); });
    AppDialogParts options;
    options.barrierDismissible = false;
    auto task = AppDialog::show<QString>(&window_, u"رفع الملف"_s, new QLabel(u"نص"_s), {done}, options);
    AppDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    // Looked up with findChild because the expected result is a null pointer: without barrier
    // dismissal the close button is not even created.
    EXPECT_EQ(dialog->findChild<PaintedButton*>(u"app_dialog_close"_s), nullptr);
    pressOutsideCard(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    // Lets events already queued run, so that a closing that had only been posted would show
    // before the visibility check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    click(done);
    // After the ignored press and key, the dialog still closes through its own action, with the
    // value that action gives.
    EXPECT_EQ(waitForTask(std::move(task)), u"done"_s);
}

TEST_F(AppDialogTest, NarrowWindowGivesTheCardItsWidthLessTheMargins) {
    window_.resize(590, 700);
    auto task = AppDialog::show(&window_, u"عنوان"_s, new QLabel(u"نص"_s), {}, {.size = AppDialogSize::lg});
    AppDialog* dialog = openDialog();
    ASSERT_TRUE(dialog);
    // A large card would be 720 wide, but the window is only 590, so the card gets 590 - 32 = 558.
    EXPECT_EQ(dialog->card()->width(), 558);
    dialog->dismiss();
    EXPECT_EQ(waitForTask(std::move(task)), std::nullopt);
}

TEST_F(AppDialogTest, ConfirmAnswersTrueOnlyWhenConfirmed) {
    enum class Answer { confirm, cancel, outside, escape };
    const struct {
        Answer answer;
        // Every way out gives a definite bool. Dismissal counts as a refusal, so callers have no
        // third state to handle.
        bool result;
    } cases[] = {{Answer::confirm, true}, {Answer::cancel, false}, {Answer::outside, false}, {Answer::escape, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        auto task = AppConfirmDialog::show(&window_, u"حذف الشحنة"_s, u"لا يمكن التراجع."_s,
                                           glyphIcon(AppGlyph::warningTriangle), u"حذف"_s, {.destructive = true});
        AppDialog* dialog = openDialog();
        ASSERT_TRUE(dialog);
        // A confirmation has no close button, yet a press outside and Escape still close it,
        // unlike a dialog that is not barrier dismissible.
        EXPECT_EQ(dialog->findChild<PaintedButton*>(u"app_dialog_close"_s), nullptr);
        auto* confirm = findByKey<AppButton>(dialog, u"app_confirm_accept"_s);
        // The destructive option reaches the accept button as its danger variant.
        EXPECT_EQ(confirm->variant(), AppButtonVariant::danger);
        switch (c.answer) {
        case Answer::confirm: click(confirm); break;
        case Answer::cancel: click(dialog, u"app_confirm_cancel"_s); break;
        case Answer::outside: pressOutsideCard(dialog); break;
        case Answer::escape: QTest::keyClick(dialog, Qt::Key_Escape); break;
        }
        EXPECT_EQ(waitForTask(std::move(task)), c.result);
    }
}

TEST_F(AppDialogTest, ControlsAreNamedAndRelabelledInTheLanguageInForce) {
    const struct {
        QString language;
        QString close;
        QString cancel;
        QString confirm;
    } cases[] = {
        {u"en"_s, u"Close"_s, u"Cancel"_s, u"Confirm"_s},
        {u"ar"_s, u"إغلاق"_s, u"إلغاء"_s, u"تأكيد"_s},
    };
    // Opened once, before the loop changes the language, so the checks prove that an open dialog's
    // controls are relabelled in place.
    auto frameTask = AppDialog::show(&window_, u"تفاصيل"_s, new QLabel(u"نص"_s), {});
    AppDialog* frame = openDialog();
    ASSERT_TRUE(frame);
    auto* close = findByKey<PaintedButton>(frame, u"app_dialog_close"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        // Lives for one pass of the loop, so each language is in force only while its own row is
        // checked.
        ScopedLanguage language(c.language);
        EXPECT_EQ(close->toolTip(), c.close);
        EXPECT_EQ(close->accessibleName(), c.close);
    }
    frame->dismiss();
    EXPECT_EQ(waitForTask(std::move(frameTask)), std::nullopt);

    // The confirm label passed here is the default Arabic one, which is why it can turn into
    // Confirm; a label of the caller's own would stay as given.
    auto confirmTask = AppConfirmDialog::show(&window_, u"حذف الشحنة"_s, u"لا يمكن التراجع."_s,
                                              glyphIcon(AppGlyph::warningTriangle), u"تأكيد"_s);
    AppDialog* confirm = openDialog();
    ASSERT_TRUE(confirm);
    auto* cancel = findByKey<AppButton>(confirm, u"app_confirm_cancel"_s);
    auto* accept = findByKey<AppButton>(confirm, u"app_confirm_accept"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        ScopedLanguage language(c.language);
        EXPECT_EQ(cancel->text(), c.cancel);
        EXPECT_EQ(cancel->accessibleName(), c.cancel);
        EXPECT_EQ(accept->text(), c.confirm);
        EXPECT_EQ(accept->accessibleName(), c.confirm);
    }
    confirm->dismiss();
    // dismiss without a choice answers false here, where the plain dialog above gave nullopt.
    EXPECT_FALSE(waitForTask(std::move(confirmTask)));
}

TEST(AppConfirmLabels, OnlyTheDefaultArabicLabelsTurnEnglish) {
    // The last row's confirm label starts with the default word but goes on, and it stays Arabic.
    // The whole label has to match, and each of the two labels is judged by itself.
    const struct {
        QString language;
        QString cancel;
        QString confirm;
        QString shownCancel;
        QString shownConfirm;
    } cases[] = {
        {u"ar"_s, u"إلغاء"_s, u"تأكيد"_s, u"إلغاء"_s, u"تأكيد"_s},
        {u"en"_s, u"إلغاء"_s, u"تأكيد"_s, u"Cancel"_s, u"Confirm"_s},
        {u"en"_s, u"تراجع"_s, u"حذف"_s, u"تراجع"_s, u"حذف"_s},
        {u"en"_s, u"Keep"_s, u"تأكيد الحذف"_s, u"Keep"_s, u"تأكيد الحذف"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString() + " " + c.confirm.toStdString());
        ScopedLanguage language(c.language);
        EXPECT_EQ(AppConfirmDialog::shownCancelLabel(c.cancel), c.shownCancel);
        EXPECT_EQ(AppConfirmDialog::shownConfirmLabel(c.confirm), c.shownConfirm);
    }
}

}  // namespace
