/*
 * Checks how complaint JSON becomes queue rows, pages and a detail, and how statuses, priorities
 * and categories are labelled. Every reader is given a fixed read time, which stands in for an
 * absent creation time, so the results don't depend on the clock. Rows are read inside pages and
 * entries inside details, so one bad field fails the whole answer around it. The label functions
 * take their language from the shared locale registry, which the last test sets before each round
 * and returns to Arabic at its end.
 */
#include "features/admin/data/models/complaint.h"

#include "core/localization/app_locale_registry.h"
#include "core/utils/format_error.h"
#include "core/utils/type_error.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Built without a time spec, so it is local time, while a stored text ending in Z reads as UTC.
const QDateTime complaintReadAt(QDate(2026, 3, 2), QTime(9, 30));

Json complaintJson(const char* text) { return Json::parse(text); }

}  // namespace

// The match is case-sensitive: in_progress and inProgress both give inProgress, but Closed with a
// capital falls back to open. An unknown or absent text also reads as open instead of failing.
TEST(ComplaintRecords, StatusTextsReadByTheBackendWordOrTheValueName) {
    const struct {
        std::optional<QString> text;
        ComplaintStatus status;
    } cases[] = {
        {u"open"_s, ComplaintStatus::open},        {u"in_progress"_s, ComplaintStatus::inProgress},
        {u"inProgress"_s, ComplaintStatus::inProgress}, {u"resolved"_s, ComplaintStatus::resolved},
        {u"closed"_s, ComplaintStatus::closed},    {u"Closed"_s, ComplaintStatus::open},
        {u"escalated"_s, ComplaintStatus::open},   {std::nullopt, ComplaintStatus::open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or(u"(none)"_s).toStdString());
        EXPECT_EQ(complaintStatusFromText(c.text), c.status);
    }
}

// An absent text takes a default where the field is plain and stays empty where it is optional, so
// a missing tracking number can be told from an empty one.
TEST(ComplaintRecords, ARowTakesItsDefaultsAndKeepsTheZoneOfItsTime) {
    const ComplaintQueueItem bare = ComplaintQueueItem::fromJson(complaintJson("{}"), complaintReadAt);
    EXPECT_EQ(bare.id, QString());
    EXPECT_EQ(bare.status, ComplaintStatus::open);
    EXPECT_EQ(bare.category, u"general"_s);
    EXPECT_EQ(bare.priority, u"medium"_s);
    EXPECT_EQ(bare.createdAt, complaintReadAt);
    EXPECT_FALSE(bare.trackingNumber);
    EXPECT_FALSE(bare.creatorName);

    // The null assigned_to has to read without a throw, just as an absent one does.
    const ComplaintQueueItem full = ComplaintQueueItem::fromJson(complaintJson(R"({
        "id":"ab12cd-9f-77","subject":"Late","status":"in_progress","category":"lost_item","priority":"urgent",
        "created_at":"2026-02-28T22:15:00Z","tracking_number":"AWB1","creator_name":"Mona","source":"portal",
        "assigned_to":null,"sla_due_at":"2026-03-01T10:00:00+02:00","updated_at":"2026-03-01T08:00:00Z"})"),
                                                                 complaintReadAt);
    // The number is the leading part of the id in capitals after a hash sign: ab12cd-9f-77 gives
    // #AB12CD, with nothing from the first dash on.
    EXPECT_EQ(full.shortNumber(), u"#AB12CD"_s);
    EXPECT_EQ(full.status, ComplaintStatus::inProgress);
    // QDateTime equality compares instants, so a value moved to local time would still be equal;
    // the spec and the clock time have to be checked separately.
    EXPECT_EQ(full.createdAt.timeSpec(), Qt::UTC) << "shown as stored, never moved to local time";
    EXPECT_EQ(full.createdAt.time(), QTime(22, 15));
    EXPECT_EQ(full.trackingNumber, u"AWB1"_s);
    // With no dash to cut at, the whole id is used.
    EXPECT_EQ(ComplaintQueueItem::fromJson(complaintJson(R"({"id":"nodash"})"), complaintReadAt).shortNumber(), u"#NODASH"_s);
}

TEST(ComplaintRecords, AMistypedFieldOrAnUnreadableTimeFailsTheRecordAndItsPage) {
    // Each page holds a single wrong value, so a throw can only come from that one. Nothing is
    // coerced: 25.5 is not cut to 25, the text "3" is not read as a total and 1 is not taken as
    // true.
    const struct {
        const char* name;
        const char* page;
    } cases[] = {
        {"a numeric subject", R"({"rows":[{"subject":5}]})"},
        {"a kept-for-types source of another kind", R"({"rows":[{"source":true}]})"},
        {"an unreadable creation time", R"({"rows":[{"created_at":"yesterday"}]})"},
        {"an unreadable closing time", R"({"rows":[{"closed_at":"soon"}]})"},
        {"a numeric update time", R"({"rows":[{"updated_at":12}]})"},
        {"rows that are no list", R"({"rows":{"id":"a"}})"},
        {"a row that is no object", R"({"rows":["a"]})"},
        {"a total written as text", R"({"rows":[],"total":"3"})"},
        {"a real page size", R"({"rows":[],"limit":25.5})"},
        {"an offset written as text", R"({"rows":[],"offset":"0"})"},
        {"a has-more flag written as a number", R"({"rows":[],"has_more":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The exception differs with the kind of fault, so here only the failure itself is
        // required; the two checks after the loop pin the types.
        EXPECT_ANY_THROW(ComplaintQueuePage::fromJson(complaintJson(c.page), complaintReadAt));
    }
    // "x" has the right JSON type and fails only when it is parsed as a time, hence FormatError.
    // The numeric id in the next check fails on its type, hence TypeError.
    EXPECT_THROW(ComplaintQueueItem::fromJson(complaintJson(R"({"created_at":"x"})"), complaintReadAt), FormatError);
    EXPECT_THROW(ComplaintQueueItem::fromJson(complaintJson(R"({"id":1})"), complaintReadAt), TypeError);
}

// The total is not derived from the rows: two rows without a total still give 0. The page size
// falls back to 25.
TEST(ComplaintRecords, APageWithoutItsMetaFieldsTakesItsDefaults) {
    const ComplaintQueuePage page = ComplaintQueuePage::fromJson(complaintJson(R"({"rows":[{"id":"a"},{"id":"b"}]})"), complaintReadAt);
    ASSERT_EQ(page.rows.size(), 2);
    EXPECT_EQ(page.rows[1].id, u"b"_s);
    EXPECT_EQ(page.total, 0);
    EXPECT_EQ(page.limit, 25);
    EXPECT_FALSE(page.hasMore);
    // The values 60, 10 and true all differ from the defaults 0, 25 and false, so a reader that
    // skipped these keys would fail here.
    const ComplaintQueuePage full =
        ComplaintQueuePage::fromJson(complaintJson(R"({"rows":[],"total":60,"limit":10,"offset":20,"has_more":true})"), complaintReadAt);
    EXPECT_EQ(full.total, 60);
    EXPECT_EQ(full.limit, 10);
    EXPECT_TRUE(full.hasMore);
}

// A detail counts as found when it has a header that isn't null and found is not exactly false.
// The text "false" is no boolean, so it does not hide the header.
TEST(ComplaintRecords, ADetailIsFoundOnlyWithAHeaderAndWithoutAFalseFound) {
    const struct {
        const char* name;
        const char* answer;
        bool found;
    } cases[] = {
        {"found false beside a header", R"({"found":false,"header":{"id":"a"}})", false},
        {"no header", R"({"timeline":[]})", false},
        {"a null header", R"({"header":null})", false},
        {"a header", R"({"header":{"id":"a"}})", true},
        {"a header with found true", R"({"found":true,"header":{"id":"a"}})", true},
        {"a header with a found that is no boolean", R"({"found":"false","header":{"id":"a"}})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComplaintDetailData detail = ComplaintDetailData::fromJson(complaintJson(c.answer), complaintReadAt);
        EXPECT_EQ(detail.found, c.found);
        // The header is dropped along with found: an answer with found false carries no header
        // even though the JSON had one.
        EXPECT_EQ(detail.header.has_value(), c.found);
    }

    // The description and the resolution note sit inside the header in the JSON but are read into
    // fields of the detail itself.
    const ComplaintDetailData detail = ComplaintDetailData::fromJson(complaintJson(R"({
        "header":{"id":"a","status":"resolved","description":"Box torn","resolution_note":"Refunded",
                  "shipment_id":"s1","shipment_status":"delivered"},
        "timeline":[{"summary":"Called","direction":"outbound","author_name":"Ali","channel":"phone"},
                    {"summary":"Checked","created_at":"2026-03-01T10:00:00Z"}]})"),
                                                                     complaintReadAt);
    EXPECT_EQ(detail.description, u"Box torn"_s);
    EXPECT_EQ(detail.resolutionNote, u"Refunded"_s);
    // Stops the test on a wrong size, since the checks below index both entries.
    ASSERT_EQ(detail.timeline.size(), 2);
    EXPECT_FALSE(detail.timeline[0].isInternal());
    EXPECT_EQ(detail.timeline[0].authorName, u"Ali"_s);
    // The first entry has no created_at, so it takes the read time as a queue row does.
    EXPECT_EQ(detail.timeline[0].createdAt, complaintReadAt);
    EXPECT_TRUE(detail.timeline[1].isInternal()) << "an entry without a direction is an internal note";
    // A valid header does not save the detail: the numeric channel in one timeline entry fails the
    // whole read.
    EXPECT_THROW(ComplaintDetailData::fromJson(complaintJson(R"({"header":{"id":"a"},"timeline":[{"channel":3}]})"), complaintReadAt),
                 TypeError);
}

// The codes normal and vip are in neither label table, so they come back unchanged in both
// languages.
TEST(ComplaintRecords, LabelsFollowTheLanguageAndUnknownCodesShowAsTheyStand) {
    const struct {
        QString code;
        QString ar;
        QString en;
    } priorities[] = {{u"urgent"_s, u"عاجلة"_s, u"Urgent"_s},
                      {u"high"_s, u"عالية"_s, u"High"_s},
                      {u"medium"_s, u"متوسطة"_s, u"Medium"_s},
                      {u"low"_s, u"قليلة"_s, u"Low"_s},
                      {u"normal"_s, u"normal"_s, u"normal"_s}},
      categories[] = {{u"failed_delivery"_s, u"تسليم ما نجحش"_s, u"Failed delivery"_s},
                      {u"general"_s, u"عام"_s, u"General"_s},
                      {u"vip"_s, u"vip"_s, u"vip"_s}};
    for (const QString& language : {u"ar"_s, u"en"_s}) {
        // The label functions get no language argument, so the registry must be updated before
        // they are called.
        AppLocaleRegistry::update(language);
        const bool en = language == u"en"_s;
        for (const auto& c : priorities) EXPECT_EQ(complaintPriorityLabel(c.code), en ? c.en : c.ar);
        for (const auto& c : categories) EXPECT_EQ(complaintCategoryLabel(c.code), en ? c.en : c.ar);
        // The inProgress status is shown as "In Review", so its label cannot be derived from the
        // value's name.
        EXPECT_EQ(complaintStatusLabel(ComplaintStatus::inProgress), en ? u"In Review"_s : u"تحت المراجعة"_s);
    }
    // The loop ends on English, and the registry outlives this test; without this line, later
    // tests in the same process would see English labels.
    AppLocaleRegistry::update(u"ar"_s);
}
