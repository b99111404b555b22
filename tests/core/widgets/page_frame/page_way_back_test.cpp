/*
 * Checks the ways back from a page, and when they must do nothing. A small struct builds an active
 * window with a page header and a text field, and counts the calls of the back callback. Tests
 * send real key and mouse events, then let queued events run before they read the count, because
 * going back does not happen inside the input event itself. The last test checks the back button's
 * arrow and its name.
 */
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "support/dialog_helpers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

// A window holding one page: its header with the way back, and a field.
struct PageWithWayBack {
    QWidget window;
    // Both become children of the page, which belongs to the window, so Qt deletes them with it
    // and these pointers own nothing.
    AppPageHeader* header = new AppPageHeader;
    QLineEdit* field = new QLineEdit;
    int backs = 0;

    PageWithWayBack() {
        auto* page = new QWidget(&window);
        header->setParent(page);
        field->setParent(page);
        header->setGeometry(0, 0, 600, 80);
        field->setGeometry(20, 100, 200, 30);
        page->setGeometry(0, 0, 600, 300);
        header->setTitle(u"Page"_s);
        // The callback keeps this struct's address, so an instance must stay where it was built
        // and not be copied or moved.
        header->setBack([this] { ++backs; });
        window.resize(600, 300);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
    // Queued: going back may delete the page.
    int backsAfterEvents() {
        QApplication::processEvents();
        return backs;
    }
};

void pressBackMouseButton(QWidget* on) {
    // Sends both halves of a click. Acting on the press and again on the release would show as two
    // steps back.
    QTest::mousePress(on, Qt::BackButton, {}, QPoint(5, 5));
    QTest::mouseRelease(on, Qt::BackButton, {}, QPoint(5, 5));
}

TEST(PageWayBack, TheButtonAltLeftTheMouseBackButtonAndAnUntakenEscapeEachGoBackOnce) {
    const struct Case {
        const char* name;
        std::function<void(PageWithWayBack&)> act;
    } cases[] = {
        {"the header's button", [](PageWithWayBack& p) { click(p.header->findChild<AppBackButton*>()); }},
        {"Alt+Left in a field", [](PageWithWayBack& p) { QTest::keyClick(p.field, Qt::Key_Left, Qt::AltModifier); }},
        {"the mouse's Back button", [](PageWithWayBack& p) { pressBackMouseButton(p.field); }},
        {"Escape in a field that does not take it",
         [](PageWithWayBack& p) { QTest::keyClick(p.field, Qt::Key_Escape); }},
        {"Escape with the focus nowhere", [](PageWithWayBack& p) { QTest::keyClick(&p.window, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new page for each case starts the count at zero, so the expected 1 belongs to that
        // input alone.
        PageWithWayBack page;
        page.field->setFocus();
        c.act(page);
        EXPECT_EQ(page.backsAfterEvents(), 1);
    }
}

TEST(PageWayBack, NothingGoesBackFromAHiddenPageOrUnderADialog) {
    PageWithWayBack page;
    // Hides the page but not its window, so the window still receives the keys sent below.
    page.header->parentWidget()->hide();
    QTest::keyClick(&page.window, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(&page.window, Qt::Key_Escape);
    EXPECT_EQ(page.backsAfterEvents(), 0);
    // Shown again so that the dialog is the only thing left that can hold the way back.
    page.header->parentWidget()->show();

    AppDialogParts parts;
    parts.title = u"Question"_s;
    parts.content = new QLineEdit;
    auto asked = AppDialog::run(page.field, std::move(parts));
    AppDialog* dialog = waitForOpenDialog(page.window);
    ASSERT_NE(dialog, nullptr);
    // Sent to whichever widget has the focus, as a keyboard would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    pressBackMouseButton(dialog);
    EXPECT_EQ(page.backsAfterEvents(), 0);
    EXPECT_TRUE(dialog->isVisible());
    // Escape closes the dialog, not the page under it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !dialog->isVisible(); }));
    EXPECT_EQ(page.backsAfterEvents(), 0);
}

// The arrow points back along the reading direction: its head is on the right in Arabic.
TEST(AppBackButton, TheArrowPointsTheWayBackOfTheReadingDirectionAndTurnsWithIt) {
    AppBackButton button([] {});
    button.resize(44, 44);
    const auto headOnTheLeft = [&] {
        const QImage icon = button.icon().pixmap(48, 48).toImage();
        // The arrowhead's two strokes make its side darker in ink than the shaft's end.
        int left = 0, right = 0;
        // Counts the clearly inked pixels in each half; those with an alpha of 100 or less, such
        // as faint smoothed edges, are left out. In an image 48 wide, columns 0 to 23 are the left
        // half and 24 to 47 the right.
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (qAlpha(icon.pixel(x, y)) > 100) (x < icon.width() / 2 ? left : right) += 1;
        return left > right;
    };
    button.setLayoutDirection(Qt::LeftToRight);
    EXPECT_TRUE(headOnTheLeft());
    button.setLayoutDirection(Qt::RightToLeft);
    EXPECT_FALSE(headOnTheLeft());
    EXPECT_EQ(button.accessibleName(), u"رجوع"_s);
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(button.accessibleName(), u"Back"_s);
}

}  // namespace
