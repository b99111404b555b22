/*
 * Checks the demo lead records and the query that filters them. A lead is read strictly where it
 * holds texts and leniently where it holds dates, with a fixed read time in place of a creation
 * time that can't be read. Source labels follow the language in the shared locale registry, and
 * the summary counts leads by status and by the month of the time it is given. The query part
 * checks that a change keeps, clears or replaces fields, and that equality and hashing agree.
 */
#include "features/admin/data/models/demo_lead.h"
#include "features/admin/data/models/demo_lead_query.h"

#include "core/localization/app_locale_registry.h"
#include "core/utils/type_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Local time in the middle of March; the summary test below uses it as its present moment.
const QDateTime leadReadAt(QDate(2026, 3, 15), QTime(12, 0));

DemoLead leadFromText(const char* text) { return DemoLead::fromMap(Json::parse(text), leadReadAt); }

}  // namespace

// Unlike complaint statuses, the name of the value is not accepted: demoScheduled falls back to
// newLead, and so does Won with a capital.
TEST(DemoLeadRecords, StatusReadsOnlyAnExactBackendWord) {
    const struct {
        std::optional<QString> text;
        DemoLeadStatus status;
    } cases[] = {
        {u"new"_s, DemoLeadStatus::newLead},     {u"contacted"_s, DemoLeadStatus::contacted},
        {u"demo_scheduled"_s, DemoLeadStatus::demoScheduled}, {u"pilot"_s, DemoLeadStatus::pilot},
        {u"won"_s, DemoLeadStatus::won},         {u"lost"_s, DemoLeadStatus::lost},
        {u"Won"_s, DemoLeadStatus::newLead},     {u"demoScheduled"_s, DemoLeadStatus::newLead},
        {u""_s, DemoLeadStatus::newLead},        {std::nullopt, DemoLeadStatus::newLead},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or(u"(none)"_s).toStdString());
        EXPECT_EQ(demoLeadStatusFromValue(c.text), c.status);
    }
    // Writing each status and reading it back must return the same status; a word missing from the
    // reader would come back as newLead.
    for (DemoLeadStatus status : demoLeadStatuses) EXPECT_EQ(demoLeadStatusFromValue(demoLeadStatusValue(status)), status);
}

// A wrong type in a text field throws, and so does a missing or null id, the one field a lead
// can't do without. A date of any wrong kind is only treated as absent.
TEST(DemoLeadRecords, TextsAreStrictAndDatesNeverFail) {
    const struct {
        const char* name;
        const char* lead;
    } failing[] = {
        {"a numeric couriers count", R"({"id":"l1","couriers_count":12})"},
        {"a numeric id", R"({"id":7})"},
        {"no id", R"({"company_name":"A"})"},
        {"a null id", R"({"id":null})"},
        {"a boolean note", R"({"id":"l1","notes":true})"},
        {"a numeric status", R"({"id":"l1","status":1})"},
    };
    for (const auto& c : failing) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(leadFromText(c.lead), TypeError);
    }

    // Four lenient cases in one lead: a null text, a creation time that is no date, a month 13,
    // and a number in place of a date. Only created_at has a fallback, the read time; the other
    // two dates stay empty.
    const DemoLead lead = leadFromText(R"({"id":"l1","couriers_count":null,"created_at":"not a date",
        "follow_up_at":"2026-13-40","last_contacted_at":5,"branches_count":""})");
    EXPECT_EQ(lead.couriersCount, QString()) << "null counts as absent";
    EXPECT_EQ(lead.createdAt, leadReadAt);
    EXPECT_FALSE(lead.followUpAt);
    EXPECT_FALSE(lead.lastContactedAt);
    EXPECT_EQ(lead.branchesCount, QString());
    EXPECT_EQ(leadFromText(R"({"id":"l1","created_at":""})").createdAt, leadReadAt);

    const DemoLead utc = leadFromText(R"({"id":"l1","follow_up_at":"2026-03-20T08:00:00Z"})");
    ASSERT_TRUE(utc.followUpAt);
    // A lead's time is moved to local time, while complaint rows keep theirs as stored. The next
    // check compares in UTC, so it holds in any time zone.
    EXPECT_EQ(utc.followUpAt->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(utc.followUpAt->toUTC(), QDateTime(QDate(2026, 3, 20), QTime(8, 0), Qt::UTC));
}

TEST(DemoLeadRecords, SourceLabelsInBothLanguages) {
    // A signup is the exact word or the word followed by a colon, so signups is not one. Text
    // after the colon is added to the label, and an empty rest, as in "signup:", adds no
    // separator. Other sources are shown unchanged, apart from the website form and the campaign
    // prefix.
    const struct {
        QString source;
        bool signup;
        QString ar;
        QString en;
    } cases[] = {
        {u"website_demo_form"_s, false, u"نموذج الموقع"_s, u"Website Demo Form"_s},
        {u"signup"_s, true, u"سجل شركة (تجربة)"_s, u"Self signup (trial)"_s},
        {u"signup:"_s, true, u"سجل شركة (تجربة)"_s, u"Self signup (trial)"_s},
        {u"signup:ios"_s, true, u"سجل شركة (تجربة) · ios"_s, u"Self signup (trial) · ios"_s},
        {u"signups"_s, false, u"signups"_s, u"signups"_s},
        {u"campaign:ramadan"_s, false, u"إعلان: ramadan"_s, u"Ad: ramadan"_s},
        {u"referral"_s, false, u"referral"_s, u"referral"_s},
        {u""_s, false, u""_s, u""_s},
    };
    for (const QString& language : {u"ar"_s, u"en"_s}) {
        // The label reads its language from the registry when it is called, so this must come
        // before the checks.
        AppLocaleRegistry::update(language);
        for (const auto& c : cases) {
            SCOPED_TRACE((language + u" "_s + c.source).toStdString());
            DemoLead lead;
            lead.source = c.source;
            EXPECT_EQ(lead.isSignup(), c.signup);
            EXPECT_EQ(lead.sourceLabel(), language == u"en"_s ? c.en : c.ar);
        }
    }
    // Leaves Arabic behind, because the loop ends on English and the registry is shared with the
    // tests that follow.
    AppLocaleRegistry::update(u"ar"_s);
}

TEST(DemoLeadRecords, TheWhatsAppLinkIsTheChatBaseAndTheNumbersDigits) {
    DemoLead lead;
    // The plus sign and the spaces are removed, leaving only the digits; an empty number leaves
    // the bare base address.
    lead.whatsappPhone = u"+20 100 123 4567"_s;
    EXPECT_EQ(lead.whatsappLink(), u"https://wa.me/201001234567"_s);
    lead.whatsappPhone = QString();
    EXPECT_EQ(lead.whatsappLink(), u"https://wa.me/"_s);
}

TEST(DemoLeadRecords, TheSummaryCountsEveryStatusAndOnlyThisLocalMonth) {
    // The four leads start with the default status, and the third keeps it, which gives the single
    // newLead counted below.
    QList<DemoLead> leads(4);
    leads[0].status = DemoLeadStatus::won;
    // The first minute of March counts and the last minute of February does not. March 31 lies
    // after the given time yet counts too, so the year and month are compared, not the days
    // passed.
    leads[0].createdAt = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    leads[1].status = DemoLeadStatus::won;
    leads[1].createdAt = QDateTime(QDate(2026, 2, 28), QTime(23, 59));
    leads[2].createdAt = QDateTime(QDate(2025, 3, 10), QTime(10, 0));
    leads[3].status = DemoLeadStatus::lost;
    leads[3].createdAt = QDateTime(QDate(2026, 3, 31), QTime(23, 0));
    const DemoLeadSummary summary = DemoLeadSummary::of(leads, leadReadAt);
    EXPECT_EQ(summary.countOf(DemoLeadStatus::won), 2);
    EXPECT_EQ(summary.countOf(DemoLeadStatus::newLead), 1);
    EXPECT_EQ(summary.countOf(DemoLeadStatus::lost), 1);
    EXPECT_EQ(summary.countOf(DemoLeadStatus::pilot), 0);
    EXPECT_EQ(summary.thisMonth, 2) << "the last day of last month and the same month a year ago are left out";
    // No leads give the same summary as a default one, with no special case for the caller.
    EXPECT_EQ(DemoLeadSummary::of({}, leadReadAt), DemoLeadSummary{});
}

// A change tells three cases apart: a field not named is kept, one set to nullopt is cleared, and
// one with a value is replaced. Without the difference between the first two, a filter could not
// be removed through copyWith.
TEST(DemoLeadQueryChanges, CopyWithTellsNotGivenFromAnExplicitNone) {
    // Every field is filled, so a field lost or cleared by mistake shows up in each comparison.
    const DemoLeadQuery full{u"acme"_s, u"won"_s, u"Riyadh"_s, QDate(2026, 1, 1), QDate(2026, 1, 31)};
    const struct {
        const char* name;
        DemoLeadQuery::Change change;
        DemoLeadQuery expected;
    } cases[] = {
        {"nothing given keeps every field", {}, full},
        {"an explicit none clears the end alone", {.to = std::nullopt},
         {u"acme"_s, u"won"_s, u"Riyadh"_s, QDate(2026, 1, 1), std::nullopt}},
        {"a given status replaces it", {.status = u"lost"_s},
         {u"acme"_s, u"lost"_s, u"Riyadh"_s, QDate(2026, 1, 1), QDate(2026, 1, 31)}},
        {"clearing status and region", {.status = std::nullopt, .governorate = std::nullopt},
         {u"acme"_s, std::nullopt, std::nullopt, QDate(2026, 1, 1), QDate(2026, 1, 31)}},
        {"both dates cleared", {.from = std::nullopt, .to = std::nullopt},
         {u"acme"_s, u"won"_s, u"Riyadh"_s, std::nullopt, std::nullopt}},
        {"an empty search is a given value", {.search = QString()},
         {QString(), u"won"_s, u"Riyadh"_s, QDate(2026, 1, 1), QDate(2026, 1, 31)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(full.copyWith(c.change), c.expected);
    }
    // Setting a date also works from an empty query, where there was no earlier value to replace.
    EXPECT_EQ(DemoLeadQuery().copyWith({.from = QDate(2026, 2, 1)}).from, QDate(2026, 2, 1));
}

TEST(DemoLeadQueryChanges, EqualQueriesHashAlikeAndAnEmptySearchIsNotNone) {
    const DemoLeadQuery a{u"x"_s, std::nullopt, u"Doha"_s, QDate(2026, 1, 1), std::nullopt};
    // Built another way than the first query, through a change by field name, so equality has to
    // rest on the values alone.
    const DemoLeadQuery b = DemoLeadQuery().copyWith({.search = u"x"_s, .governorate = u"Doha"_s, .from = QDate(2026, 1, 1)});
    EXPECT_EQ(a, b);
    // Equal queries need equal hashes, or a QHash lookup with an equal key could miss its entry.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(DemoLeadQuery{QString()}, DemoLeadQuery());
    // The same word sits once in the status and once in the region, so the comparison has to go
    // field by field.
    EXPECT_NE((DemoLeadQuery{std::nullopt, u"won"_s}), (DemoLeadQuery{std::nullopt, std::nullopt, u"won"_s}));
}
