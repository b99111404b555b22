/*
 * Checks the reading rules of branch memberships, couriers, candidates and report rows, together
 * with the workspace tab names and the paging sum. Rows are made in memory around one fixed
 * moment, and that moment is also handed to the calls that ask whether something is in force, so
 * the limits can be tested to the second. The cases separate three outcomes: a value taken as
 * sent, a silent default, and an exception that rejects the row.
 */
#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/branch_courier_item.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"
#include "features/branches/data/models/branch_page_result.h"
#include "features/branches/data/models/branch_workspace_tab.h"
#include "features/branches/data/models/legacy_usage_entry.h"
#include "features/branches/data/models/staff_scope_report_entry.h"

#include "core/utils/format_error.h"
#include "core/utils/type_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Stands in for the clock; start and end times in the rows are offsets from it, so the results
// don't depend on when the tests run.
const QDateTime now = QDateTime::fromString(u"2024-06-01T12:00:00Z"_s, Qt::ISODate);

// at(-60) gives "2024-06-01T11:59:00Z". The text holds whole seconds, so one second is the
// smallest step a case can use.
QString at(qint64 secondsFromNow) { return now.addSecs(secondsFromNow).toString(Qt::ISODate); }

// A membership row with every key it needs, changed by `extra` (a null value removes the key).
Json membershipRow(const Json& extra = Json::object()) {
    Json row{{"id", "m-1"},        {"hub_id", 7},           {"profile_id", "p-1"},
             {"company_id", "c1"}, {"started_at", at(-60)}, {"created_at", "2024-01-01T00:00:00Z"}};
    for (const auto& [key, value] : extra.items()) {
        // For ended_at and reason a null is stored as null instead of removing the key.
        if (value.is_null() && key != "ended_at" && key != "reason")
            row.erase(key);
        else
            row[key] = value;
    }
    return row;
}

}  // namespace

TEST(BranchMembershipTest, ReadsFlagsAndFunctionsOnlyFromTheirExactForms) {
    const struct {
        const char* name;
        Json extra;
        BranchAssignmentFunction function;
        bool primary;
        bool active;
    } cases[] = {
        {"defaults", Json::object(), BranchAssignmentFunction::operator_, false, true},
        {"a helper",
         {{"assignment_function", "helper"}, {"is_primary", true}},
         BranchAssignmentFunction::helper,
         true,
         true},
        {"an unknown function", {{"assignment_function", "boss"}}, BranchAssignmentFunction::operator_, false, true},
        {"texts for flags",
         {{"is_primary", "true"}, {"is_active", "false"}},
         BranchAssignmentFunction::operator_,
         false,
         true},
        {"0 is no false", {{"is_active", 0}}, BranchAssignmentFunction::operator_, false, true},
        {"a JSON false",
         {{"is_active", false}, {"assignment_function", "viewer"}},
         BranchAssignmentFunction::viewer,
         false,
         false},
    };
    // The two flags lean opposite ways: is_primary is true only for a JSON true and is_active is
    // false only for a JSON false. So the texts "true" and "false" give not primary but active,
    // and 0 leaves the row active. An unknown function falls back to operator.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BranchMembership membership = BranchMembership::fromJson(membershipRow(c.extra));
        EXPECT_EQ(membership.assignmentFunction, c.function);
        EXPECT_EQ(membership.isPrimary, c.primary);
        EXPECT_EQ(membership.isActive, c.active);
    }
    // A number with a decimal point is accepted as a hub id; 12.0 reads as 12.
    EXPECT_EQ(BranchMembership::fromJson(membershipRow({{"hub_id", 12.0}})).hubId, 12);
}

TEST(BranchMembershipTest, ARowWithoutWhatItNeedsFailsItsList) {
    const struct {
        const char* name;
        Json extra;
        bool formatError;
    } cases[] = {
        {"no created_at", {{"created_at", nullptr}}, false},
        {"a hub id as text", {{"hub_id", "7"}}, false},
        {"no profile id", {{"profile_id", nullptr}}, false},
        {"a company id as number", {{"company_id", 3}}, false},
        {"a reason as number", {{"reason", 3}}, false},
        {"a start that is no date", {{"started_at", "soon"}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value missing or of the wrong kind gives TypeError; text of the right kind that is no
        // date gives FormatError. The two are told apart because only the start "soon" has the
        // correct type.
        if (c.formatError)
            EXPECT_THROW(BranchMembership::fromJson(membershipRow(c.extra)), FormatError);
        else
            EXPECT_THROW(BranchMembership::fromJson(membershipRow(c.extra)), TypeError);
    }
}

TEST(BranchMembershipTest, IsInForceFromItsStartUntilJustBeforeItsEnd) {
    const struct {
        const char* name;
        Json extra;
        bool inForce;
    } cases[] = {
        {"started a minute ago", Json::object(), true},
        {"starts exactly now", {{"started_at", at(0)}}, true},
        {"starts in a second", {{"started_at", at(1)}}, false},
        {"ended a second ago", {{"ended_at", at(-1)}}, false},
        {"ends exactly now", {{"ended_at", at(0)}}, false},
        {"ends in a second", {{"ended_at", at(1)}}, true},
        {"an end that does not read", {{"ended_at", "someday"}}, true},
        {"inactive", {{"is_active", false}}, false},
    };
    // The start belongs to the period and the end does not: starting exactly now is in force,
    // ending exactly now no longer is. An end that can't be read counts as no end, unlike an
    // unreadable start, which throws. An inactive row is never in force, whatever its times.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BranchMembership::fromJson(membershipRow(c.extra)).isCurrentlyActive(now), c.inForce);
    }
}

TEST(BranchRecordsTest, ParityCandidatesScopeAndTelemetryRowsFillTheirDefaults) {
    // The hub id 3.7 is cut to 3, and the lower-case "matched" does not count as a match.
    const BranchManagerParity parity =
        BranchManagerParity::fromJson(Json{{"hub_id", 3.7}, {"parity_status", "matched"}});
    EXPECT_EQ(parity.hubId, 3);
    EXPECT_FALSE(parity.isMatched()) << "the status is compared exactly";
    // A missing status becomes "UNKNOWN", which is not a match either.
    EXPECT_EQ(BranchManagerParity::fromJson(Json{{"hub_id", 3}}).parityStatus, u"UNKNOWN"_s);
    EXPECT_TRUE(BranchManagerParity::fromJson(Json{{"hub_id", 3}, {"parity_status", "MATCHED"}}).isMatched());
    EXPECT_THROW(BranchManagerParity::fromJson(Json{{"hub_id", 3}, {"hub_name", 5}}), TypeError);

    // A candidate needs little more than its id: a missing name shows as a dash and a missing role
    // as empty text, while 4.2 is cut to hub 4. A numeric id is refused.
    const BranchCandidate candidate = BranchCandidate::fromJson(Json{{"id", "p-1"}, {"hub_id", 4.2}});
    EXPECT_EQ(candidate.fullName, u"—"_s);
    EXPECT_EQ(candidate.hubId, 4);
    EXPECT_EQ(candidate.role, QString());
    EXPECT_THROW(BranchCandidate::fromJson(Json{{"id", 1}}), TypeError);

    // A missing triage status becomes "UNCLASSIFIED", but a missing staff scope stays unset, so
    // the two can be told apart.
    const StaffScopeReportEntry entry = StaffScopeReportEntry::fromJson(Json{{"profile_id", "p-2"}});
    EXPECT_EQ(entry.fullName, u"—"_s);
    EXPECT_EQ(entry.triageStatus, u"UNCLASSIFIED"_s);
    EXPECT_FALSE(entry.staffScope);
    EXPECT_THROW(StaffScopeReportEntry::fromJson(Json{{"profile_id", "p-2"}, {"hub_id", "4"}}), TypeError);

    // Counts are cut to whole numbers, 3.9 to 3, and are 0 when missing; a count sent as text is
    // refused.
    const LegacyUsageEntry usage = LegacyUsageEntry::fromJson(Json{{"total_occurrences", 3.9}, {"legacy_action", "x"}});
    EXPECT_EQ(usage.totalOccurrences, 3);
    EXPECT_EQ(usage.distinctRecords, 0);
    EXPECT_EQ(usage.tableName, QString());
    EXPECT_THROW(LegacyUsageEntry::fromJson(Json{{"distinct_actors", "2"}}), TypeError);
}

TEST(BranchCourierItemTest, ReadsTheMembershipAndItsProfileWithTheirFallbacks) {
    // The row has no started_at and no courier code, its name is blank and its profile flags are
    // of the wrong kind, so nearly every value below comes from a fallback.
    const Json row{{"id", 11},
                   {"hub_id", 7},
                   {"is_primary", true},
                   {"created_at", at(-3600)},
                   {"profiles", {{"id", "c-1"}, {"full_name", "  "}, {"is_online", "true"}, {"is_active", 0}}}};
    const BranchCourierItem item = BranchCourierItem::fromMembershipJson(row, now);
    // The membership id may be a number and is turned into text, unlike the id of a profile, which
    // must be text already.
    EXPECT_EQ(item.id, u"11"_s);
    EXPECT_EQ(item.profileId, u"c-1"_s);
    // Without a code of its own, the courier is given the profile id as code.
    EXPECT_EQ(item.courierCode, u"c-1"_s);
    EXPECT_EQ(item.fullName, u"مندوب غير معروف"_s);
    // Same leaning as the membership flags: the text "true" does not make a courier online, and 0
    // does not make the profile inactive.
    EXPECT_FALSE(item.isOnline);
    EXPECT_TRUE(item.isProfileActive);
    EXPECT_EQ(item.startedAt, now.addSecs(-3600)) << "no start: the creation";
    EXPECT_EQ(item.assignmentFunction, BranchAssignmentFunction::operator_);
    EXPECT_TRUE(item.isPrimaryCourier(now)) << "a primary operator is a primary courier";
    EXPECT_TRUE(item.isOperationalActive(now));
    // With neither a start nor a creation time, the membership starts at the moment passed in.
    EXPECT_EQ(BranchCourierItem::fromMembershipJson(Json{{"profiles", Json::object()}}, now).startedAt, now);
    EXPECT_THROW(BranchCourierItem::fromMembershipJson(Json{{"profiles", {{"id", 5}}}}, now), TypeError)
        << "the courier code falls back to an id that is no text";
    EXPECT_THROW(BranchCourierItem::fromMembershipJson(Json{{"hub_id", "7"}}, now), TypeError);
}

TEST(BranchCourierItemTest, OnlyPrimaryCouriersAndHelpersInForceAreInOperation) {
    const struct {
        const char* name;
        Json membership;
        Json profile;
        bool primary;
        bool helper;
    } cases[] = {
        {"a primary helper is neither",
         {{"is_primary", true}, {"assignment_function", "helper"}},
         Json::object(),
         false,
         false},
        {"a helper", {{"assignment_function", "helper"}}, Json::object(), false, true},
        {"a non-primary operator is neither", Json::object(), Json::object(), false, false},
        {"a primary viewer is neither",
         {{"is_primary", true}, {"assignment_function", "viewer"}},
         Json::object(),
         false,
         false},
        {"a disabled primary", {{"is_primary", true}}, {{"disabled_at", at(-10)}}, false, false},
        {"an inactive profile", {{"assignment_function", "helper"}}, {{"is_active", false}}, false, false},
        {"ended exactly now", {{"is_primary", true}, {"ended_at", at(0)}}, Json::object(), false, false},
        {"not started yet", {{"assignment_function", "helper"}, {"started_at", at(5)}}, Json::object(), false, false},
    };
    // A helper counts only when not primary, and a primary only as operator, so a primary helper
    // falls between the two. Each role also needs an active profile that isn't disabled and a
    // membership in force. The primary operator who does qualify is checked in the test above.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json row = c.membership;
        // Starts the membership a minute ago unless the case sets its own start, so the start time
        // decides only the case that is about it.
        if (!row.contains("started_at")) row["started_at"] = at(-60);
        row["profiles"] = c.profile;
        const BranchCourierItem item = BranchCourierItem::fromMembershipJson(row, now);
        EXPECT_EQ(item.isPrimaryCourier(now), c.primary);
        EXPECT_EQ(item.isHelperCourier(now), c.helper);
        // In operation means exactly one of the two roles; being in force without either is not
        // enough.
        EXPECT_EQ(item.isOperationalActive(now), c.primary || c.helper);
    }
}

TEST(BranchWorkspaceTabTest, SegmentsReadBackExactlyAndNothingElseReads) {
    // The loop relies on the nine tabs having the values 0 to 8 without gaps; with another tab the
    // limit must be raised for it to be covered.
    for (int index = 0; index < 9; ++index) {
        const auto tab = static_cast<BranchWorkspaceTab>(index);
        SCOPED_TRACE(branchWorkspaceTabSegment(tab).toStdString());
        EXPECT_EQ(tryParseBranchWorkspaceTab(branchWorkspaceTabSegment(tab)), tab);
    }
    // Reading back would also succeed if a segment were renamed on both sides, so one spelling is
    // fixed here as text.
    EXPECT_EQ(branchWorkspaceTabSegment(BranchWorkspaceTab::assignments), u"assignments"_s);
    // Matching is exact: a capital letter, a leading blank, an empty text and an unknown word all
    // give no tab.
    for (const QString& other : {u"Overview"_s, QString(), u" overview"_s, u"settings"_s})
        EXPECT_FALSE(tryParseBranchWorkspaceTab(other)) << other.toStdString();
}

TEST(BranchPageResultTest, ALaterPageExistsWhileThePageIsBelowTheRoundedUpPageCount) {
    const struct {
        qint64 total;
        qint64 page;
        bool next;
    } cases[] = {{0, 1, false}, {20, 1, false}, {21, 1, true}, {21, 2, false}, {45, 2, true}, {45, 3, false}};
    // The page count is the total divided by 20, rounded up: 45 rows make three pages, so page 2
    // has a next one and page 3 has none.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.total << " rows, page " << c.page);
        EXPECT_EQ((BranchPageResult<int>{{}, c.total, c.page}.hasNextPage()), c.next);
    }
    // An empty result is still page 1 with a page size of 20, not page 0.
    EXPECT_EQ(BranchPageResult<int>::empty(), (BranchPageResult<int>{{}, 0, 1, 20}));
}
