/*
 * Checks the wording of the public training lessons and how they are searched and grouped. The
 * lookups are called first with plain values; then a made-up catalogue of 34 lessons goes through
 * `trainingGroups`, whose last argument picks English or Arabic headings. The lesson titles are
 * plain Arabic filler, so a match on an English word must come from the English title or category
 * looked up for the lesson.
 */
#include "core/localization/app_locale_registry.h"
#include "features/public_site/presentation/training/training_groups.h"
#include "features/public_site/presentation/training/training_texts.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

TrainingLesson lesson(int number, const QString& title, const QString& category) {
    return {number, title, category, 0, false};
}

// A lesson without a number shows up as "0", so it can't vanish from a comparison unnoticed.
QStringList numbersOf(const TrainingGroup& group) {
    QStringList numbers;
    for (const TrainingLesson& l : group.lessons) numbers << QString::number(l.number.value_or(0));
    return numbers;
}

// The 34 lessons, under the seven categories the backend uses.
QList<TrainingLesson> thirtyFourLessons() {
    const QString categories[] = {u"البداية وإدارة الشركة"_s, u"الشحنات والمخزن والتوزيع"_s, u"المندوب والتاجر"_s,
                                  u"الحسابات والتسويات"_s, u"الموظفون وخدمة العملاء"_s, u"واتساب والتقارير والمساعدة"_s,
                                  u"البداية"_s};
    QList<TrainingLesson> lessons;
    // Each limit is the last lesson of its category: 1-5 go to index 0, 6-16 to 1, 17-20 to 2,
    // 21-26 to 3, 27-30 to 4, 31-33 to 5 and 34 to 6.
    for (int n = 1; n <= 34; ++n)
        lessons.append(lesson(n, u"درس رقم %1"_s.arg(n), categories[n <= 5 ? 0 : n <= 16 ? 1 : n <= 20 ? 2 : n <= 26 ? 3 : n <= 30 ? 4 : n <= 33 ? 5 : 6]));
    return lessons;
}

}  // namespace

TEST(TrainingTexts, TitlesCategoriesMinutesAndSubtitles) {
    EXPECT_EQ(trainingEnglishTitle(7, u"x"_s), u"Bulk Importing Shipments from Excel"_s);
    EXPECT_EQ(trainingEnglishTitle(34, u"x"_s), u"Choosing the Right App Edition, Sign-In & Support"_s);
    // With no known number the trimmed Arabic title is looked up instead; when that fails too, as
    // for 0 below, the given title comes back.
    EXPECT_EQ(trainingEnglishTitle(35, u" تسوية حساب المندوب "_s), u"Courier Account Settlement"_s);
    EXPECT_EQ(trainingEnglishTitle(std::nullopt, u"الدخول وكود الشركة"_s), u"Sign-In & Company Code"_s);
    EXPECT_EQ(trainingEnglishTitle(0, u"عنوان"_s), u"عنوان"_s);
    EXPECT_EQ(trainingEnglishCategory(u" الحسابات "_s), u"Finance & Settlements"_s);
    EXPECT_EQ(trainingEnglishCategory(u" جديد "_s), u" جديد "_s);
    // Minutes round up, so 61 seconds read as 2, and a negative length reads as 0.
    for (const auto& [seconds, minutes] : {std::pair{61.0, "2"}, {60.0, "1"}, {0.0, "0"}, {1.0, "1"}, {-20.0, "0"}})
        EXPECT_EQ(trainingLessonMinutes(seconds), QString::fromLatin1(minutes)) << seconds;
    const ScopedLanguage arabic(u"ar"_s);
    EXPECT_EQ(trainingLessonSubtitle(61, true), u"2 دقائق · فيه شرح لتحديث النسخة دي"_s);
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(trainingLessonSubtitle(120, false), u"2 min"_s);
    EXPECT_TRUE(trainingCountLine(34).startsWith(u"34 practical walkthroughs"_s));
}

TEST(TrainingGroups, SearchBothLanguagesAndGroupByTheShownCategory) {
    const QList<TrainingLesson> lessons = thirtyFourLessons();
    // Lessons 23 and 26 share a category with 21, 22, 24 and 25, which stay out: the match is on
    // the English title, not the category.
    const auto audit = trainingGroups(lessons, u"  AUDIT "_s, false);
    ASSERT_EQ(audit.size(), 2);
    EXPECT_EQ(audit[0].heading, u"الحسابات والتسويات"_s);
    EXPECT_EQ(numbersOf(audit[0]), (QStringList{u"23"_s, u"26"_s}));
    EXPECT_EQ(audit[1].heading, u"واتساب والتقارير والمساعدة"_s);
    EXPECT_EQ(numbersOf(audit[1]), QStringList{u"33"_s});
    EXPECT_EQ(trainingGroups(lessons, u"   "_s, false).size(), 7);
    EXPECT_TRUE(trainingGroups(lessons, u"zzz"_s, true).isEmpty());
    EXPECT_EQ(trainingGroups(lessons, u"finance"_s, false).size(), 1);  // the English category, in Arabic

    // Two Arabic categories share one English heading; their lessons keep catalogue order.
    const QList<TrainingLesson> money{lesson(21, u"أ"_s, u"الحسابات"_s), lesson(1, u"ب"_s, u"البداية"_s),
                                      lesson(22, u"ج"_s, u"الحسابات والتسويات"_s), lesson(23, u"د"_s, u"الحسابات"_s)};
    const auto english = trainingGroups(money, {}, true);
    ASSERT_EQ(english.size(), 2);
    EXPECT_EQ(english[0].heading, u"Finance & Settlements"_s);
    EXPECT_EQ(numbersOf(english[0]), (QStringList{u"21"_s, u"22"_s, u"23"_s}));
    // In Arabic the headings stay apart, and lesson 23 joins 21 under the first of them.
    EXPECT_EQ(trainingGroups(money, {}, false).size(), 3);
}
