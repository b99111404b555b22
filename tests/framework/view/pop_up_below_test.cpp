/*
 * Opens a menu under a button in a real window and compares their rectangles in global
 * coordinates. One test fixes the normal place, directly below with the start edges aligned; the
 * other puts the button near the window's edges, where that place would not fit, and asks that the
 * menu stay inside without covering the button. Showing may take a while, so the checks wait until
 * the menu is visible.
 */
#include "framework/view/pop_up_below.h"

#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

using namespace tarvo;

// The menu opens under its button with the start edges together, in both directions.
TEST(PopUpBelow, TheMenuSharesItsButtonsStartEdge) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QWidget window;
        window.setLayoutDirection(direction);
        window.setGeometry(100, 100, 600, 300);
        auto* button = new QWidget(&window);
        button->setGeometry(250, 20, 40, 30);
        window.show();
        // Declared after the window so that it is destroyed first and leaves its parent; the other
        // way round the window would delete a stack object.
        QMenu menu(&window);
        menu.addAction(u"A longer entry than the button is wide"_s);
        popUpBelow(&menu, button);
        ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
        const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
        // The button's last pixel row is bottom(), so + 1 means the menu touches it with no gap.
        EXPECT_EQ(menu.geometry().top(), anchor.bottom() + 1);
        if (direction == Qt::RightToLeft)
            EXPECT_EQ(menu.geometry().right(), anchor.right());
        else
            EXPECT_EQ(menu.geometry().left(), anchor.left());
        menu.hide();
    }
}

// A button at either end of its row, or at the foot of the window, keeps its menu inside the window.
TEST(PopUpBelow, TheMenuStaysInsideTheWindowAtEveryEdge) {
    // In a window of 600 by 300, the button at 556 leaves 44 pixels from its start edge, and the
    // one at 262 ends at 292 with 8 pixels beneath.
    const struct Case {
        const char* name;
        Qt::LayoutDirection direction;
        QRect button;
    } cases[] = {
        {"right-to-left, button at the left end", Qt::RightToLeft, QRect(4, 20, 40, 30)},
        {"left-to-right, button at the right end", Qt::LeftToRight, QRect(556, 20, 40, 30)},
        {"button at the foot", Qt::LeftToRight, QRect(250, 262, 40, 30)},
        {"right-to-left, at the foot and the left end", Qt::RightToLeft, QRect(4, 262, 40, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.setLayoutDirection(c.direction);
        window.setGeometry(100, 100, 600, 300);
        auto* button = new QWidget(&window);
        button->setGeometry(c.button);
        window.show();
        QMenu menu(&window);
        menu.addAction(u"A longer entry than the button is wide, by far"_s);
        menu.addAction(u"Another entry"_s);
        popUpBelow(&menu, button);
        ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
        const QRect inside(window.mapToGlobal(QPoint(0, 0)), window.size());
        EXPECT_TRUE(inside.contains(menu.geometry()))
            << menu.geometry().x() << "," << menu.geometry().y() << " " << menu.width() << "x" << menu.height();
        const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_FALSE(menu.geometry().intersects(anchor)) << "the menu does not cover its button";
        menu.hide();
    }
}
