/*
 * Opens the date picker once per interface language, compares the calendar's locale and month name
 * with QLocale's, then confirms and awaits the picked day.
 */
#include "core/widgets/dialogs/app_date_picker.h"

#include "framework/async/wait_for_task.h"
#include "support/dialog_helpers.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCalendarWidget>
#include <QtWidgets/QToolButton>

using namespace tarvo;

// The calendar names its months and days in the interface language, not the system's, and picks a day.
TEST(AppDatePicker, NamesMonthsInTheInterfaceLanguageAndPicksADay) {
    const QDate day(2026, 1, 15);
    for (const char* language : {"ar", "en"}) {
        SCOPED_TRACE(language);
        // Must be in force before the picker opens, and is held until the end of the loop body.
        ScopedLanguage shown{QString::fromLatin1(language)};
        QWidget window;
        window.resize(900, 700);
        window.show();
        // The start day lies inside the allowed range, 10 January to 14 February, so confirming
        // without another choice must return it.
        auto task = pickDate(&window, {u"التاريخ"_s, day, day.addDays(-5), day.addDays(30), u"due"_s});
        AppDialog* dialog = waitForOpenDialog(window);
        ASSERT_TRUE(dialog);
        auto* calendar = findByKey<QCalendarWidget>(dialog, u"due-calendar"_s);
        const QLocale expected(language == std::string_view("en") ? QLocale::English : QLocale::Arabic);
        EXPECT_EQ(calendar->locale().language(), expected.language());
        // This is the object name Qt itself gives the month button.
        auto* month = calendar->findChild<QToolButton*>(u"qt_calendar_monthbutton"_s);
        ASSERT_TRUE(month);
        EXPECT_EQ(month->text(), expected.standaloneMonthName(1));
        click(dialog, u"due-ok"_s);
        EXPECT_EQ(waitForTask(std::move(task)), day);
    }
}
