/*
 * Checks the pure text functions behind the demo leads page and the complaints pages, with fixed
 * dates and names so that no result depends on the clock. The language comes from
 * AppLocaleRegistry, which keeps its value between tests, so each language is set before the texts
 * that depend on it and the tests that change it end in Arabic.
 */
#include "features/admin/presentation/demo_leads/demo_lead_texts.h"

#include "core/localization/app_locale_registry.h"
#include "features/admin/presentation/complaints/complaint_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

TEST(DemoLeadTexts, TextsMadeFromDataInBothLanguages) {
    const QDate today(2026, 3, 15);
    const struct {
        const char* language;
        QString range;
        QString rangeWithEnd;
        QString question;
        QString failure;
    } cases[] = {
        {"ar", u"التاريخ"_s, u"03/01 - 03/15"_s, u"طلب \"Acme\" هيتمسح خالص، ومش هتقدر ترجعه."_s,
         u"العملية ما كملتش: حصلت مشكلة"_s},
        {"en", u"Date Range"_s, u"03/01 - 03/15"_s,
         u"This will permanently delete the demo request from \"Acme\". This action cannot be undone."_s,
         u"Operation failed: حصلت مشكلة"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        AppLocaleRegistry::update(QString::fromLatin1(c.language));
        EXPECT_EQ(demoLeadRangeLabel(std::nullopt, std::nullopt, today), c.range);
        // With a start of March 1 and no end, today, passed in as March 15, closes the range:
        // "03/01 - 03/15".
        EXPECT_EQ(demoLeadRangeLabel(QDate(2026, 3, 1), std::nullopt, today), c.rangeWithEnd) << "today for no end";
        EXPECT_EQ(demoLeadDeleteQuestion(u"Acme"_s), c.question);
        // Only the prefix is translated; the reason is passed through as given, so it stays Arabic
        // in the English case.
        EXPECT_EQ(demoLeadFailureText(u"حصلت مشكلة"_s), c.failure);
    }
    AppLocaleRegistry::update(u"ar"_s);
    // Spaces, brackets and dashes are dropped and the leading plus is kept.
    EXPECT_EQ(demoLeadDialAddress(u"+20 (100) 123-4567"_s), u"tel:+201001234567"_s);
    EXPECT_EQ(demoLeadDialAddress(QString()), u"tel:"_s);
    EXPECT_EQ(demoLeadTime(std::nullopt), u"—"_s);
    EXPECT_EQ(demoLeadTime(QDateTime(QDate(2026, 3, 1), QTime(9, 5))), u"2026/03/01 · 09:05"_s);
    EXPECT_EQ(demoLeadValueOrDash(QString()), u"—"_s);
}

TEST(DemoLeadTexts, RegionChoicesPutTheQueryAndTheLeadsFirstAndRepeatNone) {
    QList<DemoLead> leads(3);
    leads[0].governorate = u"  Doha "_s;
    leads[1].governorate = u"Tanta"_s;
    leads[2].governorate = u"  "_s;
    // The query is trimmed to "Tanta" and comes first. Of the leads, "Doha" is added, "Tanta" is
    // already there and the blank one is skipped, so "Riyadh" from the fixed list follows in third
    // place.
    const QStringList choices = demoLeadRegionChoices(u" Tanta "_s, leads);
    EXPECT_EQ(choices.mid(0, 3), (QStringList{u"Tanta"_s, u"Doha"_s, u"Riyadh"_s}));
    EXPECT_EQ(choices.size(), 41) << "Doha of the fixed list is not offered twice";
    EXPECT_EQ(demoLeadRegionChoices(std::nullopt, {}), fixedDemoLeadRegions());
}

TEST(ComplaintTexts, TimesKeepTheirZoneAndTheMonthNamesFollowTheLanguage) {
    // The time is in UTC and is expected back as 22:15 whatever zone the machine is in, so these
    // functions must not convert to local time.
    const QDateTime at(QDate(2026, 3, 1), QTime(22, 15), Qt::UTC);
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(complaintHeaderTime(at), u"Mar 1, 2026 22:15"_s);
    EXPECT_EQ(complaintTimelineTime(at), u"Mar 1, 22:15"_s);
    EXPECT_EQ(complaintCardTime(at), u"2026/03/01 22:15"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_TRUE(complaintHeaderTime(at).contains(u"مارس"_s)) << complaintHeaderTime(at).toStdString();
    EXPECT_TRUE(complaintHeaderTime(at).endsWith(u"22:15"_s)) << "digits stay ASCII";
    EXPECT_EQ(complaintCreatorText(std::nullopt), u"مستخدم"_s);
    EXPECT_EQ(complaintAuthorText(std::nullopt), u"نظام"_s);
}
