/*
 * Compares the HR display texts with fixed wording, first for Arabic and English in a table and
 * then for a few formats and fallbacks outside it. Digits stay ASCII in both languages.
 */
#include "features/hr/presentation/texts/hr_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(HrTexts, DatesAndTimesUseTheLanguagesNamesAndAsciiDigits) {
    const struct {
        const char* language;
        QString month;
        QString day;
        QString morning;
        QString evening;
        QString greeting;
        QString overtime;
        QString lateChip;
        QString lateBadge;
        QString checkOutFailure;
        QString reviewed;
    } cases[] = {
        {"ar", u"مارس 2025"_s, u"السبت، 1 مارس 2025"_s, u"8:30 ص"_s, u"12:05 م"_s, u"أهلا، موظف"_s, u"3.5 س"_s,
         u"متأخر 12 دقيقة"_s, u"متأخر 12 د"_s, u"الانصراف ما اتسجلش: x"_s, u"تمت المراجعة"_s},
        {"en", u"March 2025"_s, u"Saturday, 1 March 2025"_s, u"8:30 AM"_s, u"12:05 PM"_s, u"Welcome, Employee"_s, u"3.5 h"_s,
         u"12 min late"_s, u"Late 12 min"_s, u"Check-out was not recorded: x"_s, u"Reviewed"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Lasts for one turn of the loop. Afterwards the language is the default again, which is
        // why the last checks expect Arabic.
        const ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(hrMonthYearText(QDate(2025, 3, 1)), c.month);
        EXPECT_EQ(hrLongDateText(QDate(2025, 3, 1)), c.day);
        EXPECT_EQ(hrTimeOfDayText(QTime(8, 30)), c.morning);
        EXPECT_EQ(hrTimeOfDayText(QTime(12, 5)), c.evening);
        // A name of only spaces counts as missing, so the greeting uses the word for employee.
        EXPECT_EQ(employeeGreetingText(u"  "_s), c.greeting);
        EXPECT_EQ(overtimeTileText(3.5), c.overtime);
        EXPECT_EQ(employeeLateChipText(12), c.lateChip);
        EXPECT_EQ(dashboardLateChipText(12), c.lateBadge);
        EXPECT_EQ(attendanceFailureText(true, u"x"_s), c.checkOutFailure);
        EXPECT_EQ(payrollStatusLabel(PayrollStatus::reviewed), c.reviewed);
    }
    // Unlike hrTimeOfDayText, which gives 8:30, this form pads the hour to two digits and has no
    // morning or evening mark.
    EXPECT_EQ(hrClockText(QDateTime(QDate(2025, 3, 1), QTime(7, 5))), u"07:05"_s);
    EXPECT_EQ(hrOneDecimal(8), u"8.0"_s);
    // A blank job title drops the separator too; a real one is trimmed before it is joined on.
    EXPECT_EQ(employeeRoleLine(DepartmentType::delivery, u"  "_s), u"التوصيل"_s);
    EXPECT_EQ(employeeRoleLine(DepartmentType::delivery, u" سائق "_s), u"التوصيل • سائق"_s);
    EXPECT_EQ(employeeGreetingText(u"منى"_s), u"أهلا، منى"_s);
}
