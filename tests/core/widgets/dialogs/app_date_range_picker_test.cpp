/*
 * Tests picking a date range twice: as the plain function nextPickedRange, and through the dialog
 * that pickDateRange opens over a window. The function gets the range so far, whether its second
 * end is still to come, and the clicked day. The dialog test emits the calendar's clicked signal,
 * reads the range label in between, and then waits for the task's answer.
 */
#include "core/widgets/dialogs/app_date_range_picker.h"

#include "framework/async/wait_for_task.h"
#include "support/dialog_helpers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

const QDate day(2025, 3, 10);

TEST(AppDateRangePicker, TwoClicksMakeARangeInEitherOrderAndAThirdStartsAnother) {
    const AppDateRange shown{day.addDays(-6), day};
    const AppDateRange started = nextPickedRange(shown, false, day.addDays(-2));
    EXPECT_EQ(started, (AppDateRange{day.addDays(-2), day.addDays(-2)}));
    // With 8 March picked first, a click on 5 March gives 5 to 8 March, so the earlier day becomes
    // the start whatever the order.
    EXPECT_EQ(nextPickedRange(started, true, day.addDays(-5)), (AppDateRange{day.addDays(-5), day.addDays(-2)}));
    EXPECT_EQ(nextPickedRange(started, true, day), (AppDateRange{day.addDays(-2), day}));
}

TEST(AppDateRangePicker, PicksWithinItsBoundsAndACancelChoosesNothing) {
    ScopedLanguage english(u"en"_s);
    QWidget window;
    window.resize(900, 700);
    window.show();
    auto task = pickDateRange(&window, {u"Period"_s, day.addDays(-6), day, QDate(2024, 1, 1), day.addDays(1), u"r"_s});
    AppDialog* dialog = waitForOpenDialog(window);
    ASSERT_TRUE(dialog);
    auto* calendar = findByKey<QCalendarWidget>(dialog, u"r-calendar"_s);
    EXPECT_EQ(calendar->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(calendar->maximumDate(), day.addDays(1));
    EXPECT_EQ(findByKey<QLabel>(dialog, u"r-range"_s)->text(), u"2025/03/04 - 2025/03/10"_s);
    emit calendar->clicked(day.addDays(-1));
    EXPECT_EQ(findByKey<QLabel>(dialog, u"r-range"_s)->text(), u"2025/03/09 - …"_s);
    // The clicks come as 9 and then 7 March, so the answer has to be put in order before it is
    // returned.
    emit calendar->clicked(day.addDays(-3));
    click(dialog, u"r-ok"_s);
    EXPECT_EQ(waitForTask(std::move(task)), (AppDateRange{day.addDays(-3), day.addDays(-1)}));

    auto cancelled = pickDateRange(&window, {u"Period"_s, day, day, QDate(2024, 1, 1), day, u"r"_s});
    AppDialog* second = waitForOpenDialog(window);
    ASSERT_TRUE(second);
    click(second, u"r-cancel"_s);
    EXPECT_EQ(waitForTask(std::move(cancelled)), std::nullopt);
}

}  // namespace
