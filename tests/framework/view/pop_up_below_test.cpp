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
        QMenu menu(&window);
        menu.addAction(u"A longer entry than the button is wide"_s);
        popUpBelow(&menu, button);
        ASSERT_TRUE(waitUntil([&] { return menu.isVisible(); }));
        const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_EQ(menu.geometry().top(), anchor.bottom() + 1);
        if (direction == Qt::RightToLeft)
            EXPECT_EQ(menu.geometry().right(), anchor.right());
        else
            EXPECT_EQ(menu.geometry().left(), anchor.left());
        menu.hide();
    }
}
