/*
 * Checks a pair of widgets that stands side by side from a given width and one above the other
 * below it, in both reading directions.
 */
#include "framework/view/row_when_wide.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>

using namespace tarvo;

TEST(RowWhenWide, StandsItsPartsSideBySideInReadingOrderFromItsOwnThreshold) {
    struct Case {
        int width;
        Qt::LayoutDirection direction;
        bool row;
        bool firstOnTheLeft;
    };
    // 430 is the threshold itself and already gives a row; 429, one less, stacks. firstOnTheLeft
    // is not read for the stacked case.
    const Case cases[] = {
        {430, Qt::LeftToRight, true, true},
        {430, Qt::RightToLeft, true, false},
        {429, Qt::RightToLeft, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << (c.direction == Qt::RightToLeft ? " rtl" : " ltr"));
        auto* first = new QWidget;
        auto* second = new QWidget;
        RowWhenWide pair(430, 12, {first, second});
        pair.setLayoutDirection(c.direction);
        pair.resize(c.width, 200);
        pair.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(pair.isRow(), c.row);
        if (c.row) {
            EXPECT_EQ(first->y(), second->y());
            EXPECT_EQ(first->x() < second->x(), c.firstOnTheLeft);
            // right() is the last pixel inside, hence the - 1: edges at 208 and 221 leave 221 -
            // 208 - 1 = 12. The direction decides which of the two sums applies.
            EXPECT_EQ(second->geometry().left() - first->geometry().right() - 1 == 12 ||
                          first->geometry().left() - second->geometry().right() - 1 == 12,
                      true)
                << "12 apart";
        } else {
            EXPECT_EQ(first->x(), second->x());
            EXPECT_LT(first->y(), second->y()) << "the first above";
        }
    }
}
