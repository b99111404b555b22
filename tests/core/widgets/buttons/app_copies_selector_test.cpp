/*
 * Checks a strip whose segments offer 1 to 5 copies. Pressing a segment only reports its number
 * through the callback; the checked segment moves when the owner calls setCopies, and the tests
 * play that owner by hand. The remaining cases cover limits on the given number, segment order and
 * arrow keys in both layout directions, screen reader names and the painted fill. The theme and
 * the window direction are set before the selector is shown.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_copies_selector.h"

#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>

using namespace tarvo;

namespace {

// The selector in a shown window, reporting each choice into `chosen`.
struct ShownSelector {
    QWidget window;
    AppCopiesSelector* selector;
    QList<int> chosen;

    // The callback holds this struct's address, so the struct must stay where it was built; its
    // QWidget member already rules out copying.
    explicit ShownSelector(int copies, Qt::LayoutDirection direction = Qt::LeftToRight)
        : selector(new AppCopiesSelector(copies, [this](int n) { chosen.append(n); })) {
        // Set on the window and inherited by the selector, as a whole screen would pass it down.
        window.setLayoutDirection(direction);
        auto* row = new QHBoxLayout(&window);
        row->addWidget(selector);
        row->addStretch();
        window.resize(400, 80);
        window.show();
    }

    // Collects every checked segment instead of stopping at the first, so a strip with none or two
    // checked fails the comparison as well.
    QList<int> checkedNumbers() const {
        QList<int> numbers;
        for (int n = 1; n <= 5; ++n)
            if (selector->segment(n)->isChecked()) numbers.append(n);
        return numbers;
    }
};

// Numbers below the range become 1 and those above it 5: -3 selects 1, and 9 selects 5.
TEST(AppCopiesSelector, SelectsTheCopiesLimitedToOneToFive) {
    const struct {
        int given;
        int selected;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {3, 3}, {5, 5}, {6, 5}, {9, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        ShownSelector shown(c.given);
        EXPECT_EQ(shown.selector->copies(), c.selected);
        EXPECT_EQ(shown.checkedNumbers(), QList<int>{c.selected});
        // The setter has to apply the same limits as the constructor, so the raw number is passed
        // again.
        shown.selector->setCopies(c.given);
        EXPECT_EQ(shown.checkedNumbers(), QList<int>{c.selected});
    }
}

TEST(AppCopiesSelector, ChoosingReportsTheNumberAndLeavesTheSelectionToTheOwner) {
    ShownSelector shown(1);
    // Each round starts from the number set in the one before: with 1 selected, pressing 4 reports
    // 4, the check stays on 1, and only setCopies(4) moves it.
    for (int n : {4, 1, 5, 2}) {
        SCOPED_TRACE(n);
        shown.chosen.clear();
        const int before = shown.selector->copies();
        click(shown.selector->segment(n));
        EXPECT_EQ(shown.chosen, QList<int>{n});
        EXPECT_EQ(shown.checkedNumbers(), QList<int>{before});  // no check of its own
        shown.selector->setCopies(n);
        EXPECT_EQ(shown.checkedNumbers(), QList<int>{n});
    }
    shown.chosen.clear();
    // The space key must report like a click. Segment 2 is the selected one here, so 3 is a real
    // change.
    QTest::keyClick(shown.selector->segment(3), Qt::Key_Space);
    EXPECT_EQ(shown.chosen, QList<int>{3});
}

TEST(AppCopiesSelector, SegmentsRunInReadingOrderInACompactFont) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "ltr" : "rtl");
        ShownSelector shown(2, direction);
        for (int n = 1; n < 5; ++n) {
            const int here = shown.selector->segment(n)->x();
            const int next = shown.selector->segment(n + 1)->x();
            // In a right-to-left window x falls as the number rises, which puts segment 1 at the
            // right end.
            EXPECT_TRUE(direction == Qt::LeftToRight ? here < next : here > next) << n;
        }
        const QFont font = shown.selector->segment(1)->font();
        // QFontInfo tells the size of the font actually matched, which may be rounded, hence the
        // tolerance of one pixel.
        EXPECT_NEAR(QFontInfo(font).pixelSize(), 12, 1);
        EXPECT_EQ(font.weight(), QFont::Bold);
    }
}

TEST(AppCopiesSelector, ArrowKeysMoveTheFocusTowardHigherNumbersInReadingOrder) {
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "ltr" : "rtl");
        ShownSelector shown(1, direction);
        QApplication::setActiveWindow(&shown.window);
        // A widget has focus only in an active window, so the focus checks below would mean
        // nothing if activation failed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown.window));
        shown.selector->segment(2)->setFocus(Qt::TabFocusReason);
        // The key toward higher numbers is the one pointing along the reading direction, so it is
        // Left in right-to-left.
        QTest::keyClick(shown.selector->segment(2), direction == Qt::LeftToRight ? Qt::Key_Right : Qt::Key_Left);
        EXPECT_TRUE(shown.selector->segment(3)->hasFocus());
        QTest::keyClick(shown.selector->segment(3), Qt::Key_Space);
        // The list holds 3 alone: moving the focus with the arrow reported nothing, and only the
        // space key chose.
        EXPECT_EQ(shown.chosen, QList<int>{3});
    }
}

TEST(AppCopiesSelector, TheStripAndItsSegmentsAreNamedForScreenReadersInTheLanguageShown) {
    ShownSelector shown(2);
    EXPECT_EQ(shown.selector->accessibleName(), u"عدد النسخ"_s);
    // Segment names are plain digits; of the names checked here, only the strip's own changes with
    // the language.
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(shown.selector->segment(n)->accessibleName(), QString::number(n));
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(shown.selector->accessibleName(), u"Copies"_s);
}

TEST(AppCopiesSelector, SelectedSegmentIsFilledInTheThemesSegmentColour) {
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setThemeInForce(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());  // segments read it as they paint
        ShownSelector shown(3);
        const quint32 fill = themeInForce().segmentSelectedBackground;
        // Takes one pixel, centred across and 4 below the top edge, to stand for the fill; pixel()
        // returns ARGB, so it compares directly with the theme's value.
        auto sample = [](QAbstractButton* segment) {
            return segment->grab().toImage().pixel(segment->width() / 2, 4);
        };
        EXPECT_EQ(sample(shown.selector->segment(3)), fill);
        EXPECT_NE(sample(shown.selector->segment(2)), fill);
    }
    // The theme in force is shared by the whole process, so the dark one must not stay behind for
    // later tests.
    setThemeInForce(AppTheme::lightTheme());
}

}  // namespace
