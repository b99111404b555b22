/*
 * Checks how feedback records, categories, filters and technical context are built from loose
 * input, and which defaults take the place of missing or unusable values. Records are read through
 * static fromJson functions, several of which also take the time of reading as a fallback for
 * dates. Filters are followed into query parameters and back, and context is cleaned both when
 * passed in directly and when it arrives inside a bug report. Some texts depend on the language
 * held in AppLocaleRegistry, which is shared by all tests, so the fixture puts Arabic back after
 * each one.
 */
#include "features/feedback/data/models/bug_report.h"
#include "features/feedback/data/models/changelog_entry.h"
#include "features/feedback/data/models/feedback_category.h"
#include "features/feedback/data/models/feedback_filter_state.h"
#include "features/feedback/data/models/feedback_suggestion.h"
#include "features/feedback/data/models/technical_context_collector.h"

#include "core/localization/app_locale_registry.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// A fixed time of reading, so that a record falling back to it can be compared exactly.
const QDateTime readAt(QDate(2026, 3, 2), QTime(10, 0));

FeedbackSuggestion suggestionOf(const char* json) { return FeedbackSuggestion::fromJson(Json::parse(json), readAt); }

class FeedbackRecordsTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so English set by one test cannot leak into the
    // Arabic expectations of the next.
    void TearDown() override { AppLocaleRegistry::update(u"ar"_s); }
};

}  // namespace

TEST_F(FeedbackRecordsTest, ASuggestionOfAnIdAloneReadsAsItsDefaults) {
    AppLocaleRegistry::update(u"en"_s);
    const FeedbackSuggestion s = suggestionOf(R"({"id":"s1"})");
    EXPECT_EQ(s.id, u"s1"_s);
    EXPECT_EQ(s.type, SuggestionType::featureRequest);
    EXPECT_EQ(s.sectionSlug, u"general"_s);
    // This name is Arabic even though the language is English here, unlike the author's default
    // name below, which follows the language.
    EXPECT_EQ(s.sectionNameAr, u"عام / أخرى"_s);
    EXPECT_EQ(s.status, SuggestionStatus::newStatus);
    EXPECT_EQ(s.priority, FeedbackPriority::medium);
    EXPECT_EQ(s.authorDisplayName, u"Tarvo User"_s);
    EXPECT_EQ(s.authorRole, u"user"_s);
    EXPECT_EQ(s.votesCount, 0);
    EXPECT_EQ(s.commentsCount, 0);
    EXPECT_EQ(s.followersCount, 0);
    // A suggestion starts with one supporting company, not zero, while the other counts start at
    // zero.
    EXPECT_EQ(s.supportingCompaniesCount, 1);
    EXPECT_FALSE(s.isPinned || s.hasVoted || s.isFollowing);
    EXPECT_FALSE(s.officialResponse || s.mergedIntoId || s.mergedIntoTitle || s.roadmapStage);
    EXPECT_EQ(s.createdAt, readAt);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(suggestionOf("{}").authorDisplayName, u"مستخدم ترفو"_s) << "the default follows the language of the read";
}

TEST_F(FeedbackRecordsTest, FlagsCountsTimesAndTextsReadTolerantly) {
    struct Case {
        const char* json;
        bool pinned;
        bool voted;
        int votes;
        int companies;
        const char* title;
    };
    // Among these values only true and the number 1 set a flag; 2 and the texts "1" and "true" do
    // not. Counts are looser: the text "12" reads as 12, while unreadable text, null or an array
    // leaves the default, 0 votes and 1 company. A numeric title becomes text, so 42 reads as
    // "42", and a null title is empty.
    const Case cases[] = {
        {R"({"is_pinned":1,"has_voted":true})", true, true, 0, 1, ""},
        {R"({"is_pinned":"1","has_voted":"true"})", false, false, 0, 1, ""},
        {R"({"is_pinned":0,"has_voted":2})", false, false, 0, 1, ""},
        {R"({"votes_count":"12","supporting_companies_count":4})", false, false, 12, 4, ""},
        {R"({"votes_count":"many","supporting_companies_count":"few"})", false, false, 0, 1, ""},
        {R"({"votes_count":null,"supporting_companies_count":null,"title":null})", false, false, 0, 1, ""},
        {R"({"votes_count":[1],"title":42})", false, false, 0, 1, "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const FeedbackSuggestion s = suggestionOf(c.json);
        EXPECT_EQ(s.isPinned, c.pinned);
        EXPECT_EQ(s.hasVoted, c.voted);
        EXPECT_EQ(s.votesCount, c.votes);
        EXPECT_EQ(s.supportingCompaniesCount, c.companies);
        EXPECT_EQ(s.title, QString::fromUtf8(c.title));
    }
    // A date that cannot be parsed gives the time of reading, the same as an absent one.
    EXPECT_EQ(suggestionOf(R"({"created_at":"yesterday"})").createdAt, readAt);
    EXPECT_EQ(suggestionOf(R"({"created_at":"2026-01-05T08:30:00"})").createdAt,
              QDateTime(QDate(2026, 1, 5), QTime(8, 30)));
}

TEST_F(FeedbackRecordsTest, TheMergedIntoObjectsTitleWinsOverTheFlatOne) {
    EXPECT_EQ(suggestionOf(R"({"merged_into":{"title":"Primary"},"merged_into_title":"Other"})").mergedIntoTitle,
              u"Primary"_s);
    // A merged_into that is not an object is passed over, and the flat title is used instead.
    EXPECT_EQ(suggestionOf(R"({"merged_into":"x","merged_into_title":"Other"})").mergedIntoTitle, u"Other"_s);
    EXPECT_EQ(suggestionOf(R"({"merged_into_id":7})").mergedIntoId, u"7"_s);
}

TEST_F(FeedbackRecordsTest, EnumerationsParseExactlyAndFallBack) {
    EXPECT_EQ(parseFeedbackEnum<SuggestionStatus>(u"in_progress"_s), SuggestionStatus::inProgress);
    // Matching is case-sensitive, so a known value in other capitals is treated as unknown.
    EXPECT_EQ(parseFeedbackEnum<SuggestionStatus>(u"In_Progress"_s), SuggestionStatus::newStatus);
    // Each enumeration has its own fallback: new for the two statuses, medium for priority and
    // most voted for the sort order. An absent value takes the same fallback as an unknown one.
    EXPECT_EQ(parseFeedbackEnum<BugReportStatus>(u"shipped"_s), BugReportStatus::newStatus);
    EXPECT_EQ(parseFeedbackEnum<FeedbackPriority>(u"urgent"_s), FeedbackPriority::medium);
    EXPECT_EQ(parseFeedbackEnum<FeedbackPriority>(std::nullopt), FeedbackPriority::medium);
    EXPECT_EQ(parseFeedbackEnum<SuggestionSortOrder>(u"oldest"_s), SuggestionSortOrder::mostVoted);
    EXPECT_EQ(parseFeedbackEnum<SuggestionScopeFilter>(u"followed"_s), SuggestionScopeFilter::followed);
    // The bad status does not disturb the type beside it; each field falls back by itself.
    EXPECT_EQ(suggestionOf(R"({"type":"bug_report","status":"bogus"})").type, SuggestionType::bugReport);
    EXPECT_EQ(BugReport::fromJson(Json::parse(R"({"severity":"x","status":"y"})"), readAt).severity,
              FeedbackPriority::medium);
    // The two investigating labels differ on purpose.
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(feedbackLabel(SuggestionStatus::investigating), u"بندرسه"_s);
    EXPECT_EQ(feedbackLabel(BugReportStatus::investigating), u"بنفحصها"_s);
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(feedbackLabel(SuggestionStatus::rejected), u"Declined"_s);
}

TEST_F(FeedbackRecordsTest, ReleasesReadItemsBeforeChangelogItemsAndSkipWhatIsNoObject) {
    // With both lists present only items is read, so B never appears, and the 3 is skipped as no
    // object, leaving one entry. The build number is accepted as text.
    const ChangelogEntry both = ChangelogEntry::fromJson(
        Json::parse(R"({"items":[{"title":"A"},3],"changelog_items":[{"title":"B"}],"build_number":"96"})"), readAt);
    ASSERT_EQ(both.items.size(), 1);
    EXPECT_EQ(both.items[0].title, u"A"_s);
    EXPECT_EQ(both.buildNumber, 96);
    // A null items counts as absent and lets changelog_items in. The unknown item type is labelled
    // as an update, and the missing version becomes 1.0.0.
    const ChangelogEntry fallback =
        ChangelogEntry::fromJson(Json::parse(R"({"items":null,"changelog_items":[{"title":"B","item_type":"x"}]})"), readAt);
    ASSERT_EQ(fallback.items.size(), 1);
    EXPECT_EQ(fallback.items[0].localizedItemTypeLabel(true), u"Update"_s);
    EXPECT_EQ(fallback.version, u"1.0.0"_s);
    // Text that is only partly a number is refused whole, not read as 9.
    EXPECT_FALSE(ChangelogEntry::fromJson(Json::parse(R"({"build_number":"9a"})"), readAt).buildNumber);
    EXPECT_TRUE(ChangelogEntry::fromJson(Json::parse(R"({"items":"none"})"), readAt).items.isEmpty());
}

TEST_F(FeedbackRecordsTest, CategoriesAndTheirSlugs) {
    EXPECT_TRUE(FeedbackCategory::fromJson(Json::object()).isActive);
    EXPECT_FALSE(FeedbackCategory::fromJson(Json::parse(R"({"is_active":0})")).isActive);
    EXPECT_FALSE(FeedbackCategory::fromJson(Json::parse(R"({"is_active":false})")).isActive);
    // Only false and the number 0 switch a category off here; the text "0" leaves it active, just
    // as text does not set the flags of a suggestion.
    EXPECT_TRUE(FeedbackCategory::fromJson(Json::parse(R"({"is_active":"0"})")).isActive);
    EXPECT_EQ(FeedbackCategory::fromJson(Json::object()).nameAr, u"عام"_s);

    ASSERT_EQ(FeedbackCategory::builtIn().size(), 13);
    // The order of the built-in list is part of what is checked: shipments comes first and general
    // last.
    EXPECT_EQ(FeedbackCategory::builtIn().first().slug, u"shipments"_s);
    EXPECT_EQ(FeedbackCategory::builtIn().last().id, u"general"_s);
    EXPECT_EQ(FeedbackCategory::labelForSlug({}), u"عام / أخرى"_s);
    EXPECT_EQ(FeedbackCategory::labelForSlug(u"branches"_s), u"الفروع والنطاقات"_s);
    // Called without a language, this lookup answers in English although no test line here sets
    // English and the fixture leaves Arabic behind.
    EXPECT_EQ(FeedbackCategory::localizedLabelForSlug({}), u"General / Other"_s);
    EXPECT_EQ(FeedbackCategory::localizedLabelForSlug(u"branches"_s), u"Branches & Zones"_s);
    // An unknown slug is returned as it is, so a section missing from the built-in list still
    // shows something.
    EXPECT_EQ(FeedbackCategory::localizedLabelForSlug(u"drones"_s), u"drones"_s);

    // A blank English name counts as missing and is looked up by slug, giving "HR & Payroll". The
    // Arabic name is not looked up: it stays at the general default despite the known slug.
    const FeedbackCategory blankEnglish = FeedbackCategory::fromJson(Json::parse(R"({"slug":"hr_payroll","name_en":"  "})"));
    EXPECT_EQ(blankEnglish.localizedName(true), u"HR & Payroll"_s);
    EXPECT_EQ(blankEnglish.localizedName(false), u"عام"_s);
    // A suggestion that carries only a slug gets both its English and its Arabic section name from
    // the built-in list.
    EXPECT_EQ(suggestionOf(R"({"section_slug":"branches"})").localizedSectionName(true), u"Branches & Zones"_s);
    EXPECT_EQ(suggestionOf(R"({"section_slug":"branches"})").sectionNameAr, u"الفروع والنطاقات"_s);
}

TEST_F(FeedbackRecordsTest, AttachmentsAreCheckedInOrder) {
    AppLocaleRegistry::update(u"en"_s);
    // 5 * 1024 * 1024 is 5,242,880 bytes. A file of exactly this size is accepted, and one byte
    // more is refused.
    const qint64 limit = 5 * 1024 * 1024;
    struct Case {
        const char* name;
        const char* type;
        qint64 size;
        const char* problem;  // none when accepted
    };
    // The first row has a blank name, a refused type and no bytes, yet only the name is reported,
    // which fixes the name check as the first. The type is compared without regard to case, as
    // IMAGE/PNG shows.
    const Case cases[] = {
        {" ", "image/gif", 0, "Invalid file name."},
        {"a.png", "image/png", 0, "Attached file is empty."},
        {"a.png", "image/png", limit, nullptr},
        {"a.png", "image/png", limit + 1, "File size exceeds the maximum limit (5 MB)."},
        {"a.png", "IMAGE/PNG", 10, nullptr},
        {"a.webp", "image/webp", 10, nullptr},
        {"a.pdf", "application/pdf", 10, nullptr},
        {"a.jpg", "image/jpeg", 10, nullptr},
        {"a.gif", "image/gif", 10, "Unsupported file type. Allowed formats: JPG, PNG, WEBP images and PDF files."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto problem = FeedbackAttachment::validateAttachment(QString::fromUtf8(c.name), QString::fromUtf8(c.type), c.size);
        // A null problem needs its own branch: fromUtf8 would turn it into a null string, which is
        // a value and not the absence of a problem.
        if (c.problem)
            EXPECT_EQ(problem, QString::fromUtf8(c.problem));
        else
            EXPECT_FALSE(problem);
    }
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(FeedbackAttachment::validateAttachment(u"a"_s, u"image/png"_s, limit + 1), u"الملف أكبر من 5 ميجا."_s);
}

TEST_F(FeedbackRecordsTest, CleaningKeepsOnlyAllowedKeysWithoutSecrets) {
    struct Case {
        const char* name;
        const char* input;
        const char* kept;
    };
    // Keys are lower-cased and values trimmed, so "Platform" with " windows " is kept as platform
    // with "windows". An allowed key can still be dropped for its value: route goes because of the
    // token in it, theme_mode because it is empty. Numbers become text, nulls are dropped, and
    // keys that differ only in case fold into one, with the last value kept.
    const Case cases[] = {
        {"the mixed example", R"({"Platform":" windows ","auth_mode":"x","route":"/a?token=1","theme_mode":""})",
         R"({"platform":"windows"})"},
        {"a sensitive word anywhere in the key", R"({"author":"a","keyboard":"b","os":"linux"})", R"({"os":"linux"})"},
        {"a key not allowed", R"({"user_id":"7","locale":"en"})", R"({"locale":"en"})"},
        {"a secret in the value", R"({"user_agent":"Bearer abc","browser":"Session x"})", "{}"},
        {"numbers and null", R"({"build_number":96,"app_version":null})", R"({"build_number":"96"})"},
        {"a later key replaces an earlier one", R"({"OS":"a","os":"b"})", R"({"os":"b"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TechnicalContextCollector::toJson(TechnicalContextCollector::sanitize(Json::parse(c.input))),
                  Json::parse(c.kept));
    }
    const QString longValue(400, u'a');
    // An overlong value is cut and not dropped: 400 characters go in and the first limit leaves
    // 300. This call passes a ready TechnicalContext, so both accepted input kinds are covered.
    const TechnicalContext cut = TechnicalContextCollector::sanitize(TechnicalContext{{u"device_model"_s, longValue}});
    ASSERT_EQ(cut.size(), 1);
    EXPECT_EQ(cut[0].second.size(), 300);
    // Input that is not an object gives an empty context.
    EXPECT_TRUE(TechnicalContextCollector::sanitize(Json::array()).isEmpty());
}

TEST_F(FeedbackRecordsTest, TheCollectedContextNamesTheSystemTheProgramAndTheWindow) {
    AppLocaleRegistry::update(u"en"_s);
    // The window size is rounded to whole numbers, so 1400.4 by 899.6 becomes 1400x900. The system
    // name fills both platform and os.
    const TechnicalContext context = TechnicalContextCollector::collect(u"1.2.0"_s, 96, QSizeF(1400.4, 899.6),
                                                                        {u"windows"_s, u"10.0.19045"_s});
    EXPECT_EQ(TechnicalContextCollector::toJson(context),
              Json::parse(R"({"platform":"windows","os":"windows","os_version":"10.0.19045","app_version":"1.2.0",
                              "build_number":"96","route":"/feedback/bug-report","screen_size":"1400x900",
                              "backend_mode":"LARAVEL","locale":"en"})"));
    // Absent values leave their keys out altogether instead of writing them empty, and an empty
    // system version is treated the same way, so four keys fewer remain.
    const TechnicalContext bare = TechnicalContextCollector::collect(std::nullopt, std::nullopt, std::nullopt,
                                                                     {u"windows"_s, u""_s});
    EXPECT_EQ(TechnicalContextCollector::toJson(bare),
              Json::parse(R"({"platform":"windows","os":"windows","route":"/feedback/bug-report",
                              "backend_mode":"LARAVEL","locale":"en"})"));
}

TEST_F(FeedbackRecordsTest, ABugReportCleansItsStoredContext) {
    // Context that comes back inside a stored report goes through the same cleaning: OS is
    // lower-cased and api_key is dropped.
    const BugReport report = BugReport::fromJson(
        Json::parse(R"({"technical_context":{"OS":"windows","api_key":"k"},"reporter_name":"Mona"})"), readAt);
    EXPECT_EQ(report.technicalContext, (TechnicalContext{{u"os"_s, u"windows"_s}}));
    EXPECT_TRUE(BugReport::fromJson(Json::parse(R"({"technical_context":"os=windows"})"), readAt).technicalContext.isEmpty());
    EXPECT_EQ(report.reporterName, u"Mona"_s);
    // The text "true" does not mark a message as written by staff; the flag is as strict as those
    // of a suggestion.
    EXPECT_FALSE(BugReportMessage::fromJson(Json::parse(R"({"is_staff":"true"})")).isStaff);
}

TEST_F(FeedbackRecordsTest, TheFilterGoesIntoTheQueryAndBack) {
    const FeedbackFilterState initial;
    // Fields at their defaults are left out, so an untouched filter adds nothing to the query.
    EXPECT_TRUE(initial.toQueryParameters().isEmpty());
    const FeedbackFilterState mine = initial.copyWith(
        {.scope = SuggestionScopeFilter::mine, .sort = SuggestionSortOrder::newest, .page = 3});
    // The comparison is between lists, so the order of the parameters matters as well as their
    // values.
    EXPECT_EQ(mine.toQueryParameters(), (QList<QPair<QString, QString>>{
                                            {u"scope"_s, u"mine"_s}, {u"sort"_s, u"newest"_s}, {u"page"_s, u"3"_s}}));
    const FeedbackFilterState full = initial.copyWith({.searchQuery = u"  label "_s,
                                                       .type = SuggestionType::improvement,
                                                       .sectionSlug = u"branches"_s,
                                                       .status = SuggestionStatus::planned,
                                                       .page = 2});
    // Parameters are written as a list of pairs but read from a map, so they are carried over
    // before reading back.
    QMap<QString, QString> query;
    for (const auto& [key, value] : full.toQueryParameters()) query.insert(key, value);
    EXPECT_EQ(query.value(u"q"_s), u"label"_s) << "trimmed";
    FeedbackFilterState back = FeedbackFilterState::fromQueryParameters(query);
    // The query holds the trimmed search text, so the result is compared with a trimmed copy of
    // the filter. The page is given again because copyWith does not carry it over from the source.
    EXPECT_EQ(back, full.copyWith({.searchQuery = u"label"_s, .page = 2}));
    EXPECT_EQ(initial.copyWith({.searchQuery = u"   "_s}).toQueryParameters(), (QList<QPair<QString, QString>>{}));

    // The page of the source is 2, yet the result equals a copy of the initial filter made without
    // a page, so a changed filter starts again from the default page.
    EXPECT_EQ(full.copyWith({.type = SuggestionType::bugReport, .clearType = true, .clearSection = true}),
              initial.copyWith({.searchQuery = u"  label "_s, .status = SuggestionStatus::planned}))
        << "a clear flag wins over a given value, and the page is the one given";
}

TEST_F(FeedbackRecordsTest, TheQueryIsReadTolerantly) {
    struct Case {
        const char* page;
        int expected;
    };
    // Pages are held between 1 and 9999: 120000 becomes 9999, while 0, -5 and text that is no
    // number become 1.
    for (const Case& c : {Case{"0", 1}, Case{"120000", 9999}, Case{"x", 1}, Case{"-5", 1}, Case{"42", 42}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(FeedbackFilterState::fromQueryParameters({{u"page"_s, QString::fromUtf8(c.page)}}).page, c.expected);
    }
    // An unknown type or status does not clear that filter: it turns into the fallback of its
    // enumeration and still filters. A section is kept as given, without a check against the known
    // slugs.
    const FeedbackFilterState odd = FeedbackFilterState::fromQueryParameters(
        {{u"sort"_s, u"oldest"_s}, {u"type"_s, u"robot"_s}, {u"status"_s, u"gone"_s}, {u"section"_s, u"nowhere"_s}});
    EXPECT_EQ(odd.sort, SuggestionSortOrder::mostVoted);
    EXPECT_EQ(odd.type, SuggestionType::featureRequest);
    EXPECT_EQ(odd.status, SuggestionStatus::newStatus);
    EXPECT_EQ(odd.sectionSlug, u"nowhere"_s);
    EXPECT_EQ(odd.pageSize, 20);
    // An empty value means no filter, unlike the unknown values above.
    const FeedbackFilterState blank = FeedbackFilterState::fromQueryParameters({{u"type"_s, u""_s}, {u"status"_s, u""_s}});
    EXPECT_FALSE(blank.type || blank.status);
    EXPECT_FALSE(FeedbackFilterState::fromQueryParameters({}).sectionSlug);
}

TEST_F(FeedbackRecordsTest, WhatResetUndoes) {
    const FeedbackFilterState initial;
    EXPECT_FALSE(initial.hasActiveFilter());
    // Sorting and paging do not count as filtering, so changing them alone leaves nothing to
    // reset.
    EXPECT_FALSE(initial.copyWith({.sort = SuggestionSortOrder::newest, .page = 4}).hasActiveFilter());
    // The raw text is what counts here, although a search of blanks adds nothing to the query.
    EXPECT_TRUE(initial.copyWith({.searchQuery = u" "_s}).hasActiveFilter()) << "blanks count as typed";
    EXPECT_TRUE(initial.copyWith({.scope = SuggestionScopeFilter::voted}).hasActiveFilter());
    EXPECT_TRUE(initial.copyWith({.status = SuggestionStatus::planned}).hasActiveFilter());
}
