/*
 * Checks the rules and Arabic texts of the branch management page through direct function calls.
 * Small builders make profiles, candidates and membership rows with fixed defaults, so a test
 * spells out only the values its rule depends on. Most tests then walk a table of cases, with a
 * trace naming the row that failed. Functions that depend on the time receive it as an argument,
 * so fixed dates in June 2024 give the same result on any day.
 */
#include "features/auth/data/models/user_profile.h"
#include "features/branches/presentation/management/branch_management_texts.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

UserProfile managementProfile(UserRole role, std::optional<QString> company = u"co1"_s) {
    return UserProfile{u"u1"_s, u"Nour"_s, role, std::move(company), 0, std::nullopt};
}

// The name is derived from the id, so offered("a", ...) is called "Name a"; the label checks
// further down rely on that spelling.
BranchCandidate offered(const char* id, std::optional<QString> company, std::optional<qint64> hub = std::nullopt) {
    return BranchCandidate{QString::fromLatin1(id), u"Name "_s + QString::fromLatin1(id), std::move(company), hub,
                           u"hub_manager"_s};
}

QStringList offeredIds(const QList<BranchCandidate>& candidates) {
    QStringList ids;
    for (const BranchCandidate& each : candidates) ids << each.id;
    return ids;
}

// The fixed profile id has sixteen characters, enough to show that the card cuts it to eight. A
// row starts out active and without an end, which is the running case.
BranchMembership helpRow(qint64 hub, BranchAssignmentFunction function, QDateTime start,
                            std::optional<QDateTime> end = std::nullopt, bool active = true) {
    BranchMembership row;
    row.hubId = hub;
    row.profileId = u"0123456789abcdef"_s;
    row.assignmentFunction = function;
    row.isActive = active;
    row.startedAt = std::move(start);
    row.endedAt = std::move(end);
    return row;
}

}  // namespace

TEST(BranchManagementRulesTest, ThePageOpensForTheThreeAdministeringRolesAndOnlyAdministratorsAppointManagers) {
    struct Case {
        std::optional<UserRole> role;
        bool opens;
        bool assigns;
    };
    // An absent profile opens the page but may not appoint a manager, so the two rules answer
    // differently while the role is unknown.
    const Case cases[] = {
        {std::nullopt, true, false},          {UserRole::admin, true, true},
        {UserRole::operation, true, false},   {UserRole::platformOwner, true, false},
        {UserRole::hubManager, false, false}, {UserRole::customerService, false, false},
        {UserRole::finance, false, false},    {UserRole::courier, false, false},
    };
    for (const Case& c : cases) {
        // The explicit std::optional gives both branches of the conditional a common type; a bare
        // profile and std::nullopt have none.
        const std::optional<UserProfile> profile = c.role ? std::optional(managementProfile(*c.role)) : std::nullopt;
        SCOPED_TRACE(c.role ? userRoleText(*c.role).toStdString() : "unknown profile");
        EXPECT_EQ(mayOpenBranchManagement(profile), c.opens);
        EXPECT_EQ(mayAssignOfficialManager(profile), c.assigns);
    }
}

TEST(BranchManagementRulesTest, ManagerCandidatesDropOtherCompaniesOnlyWhenBothAreKnownAndTheCurrentManager) {
    // Candidate c has no company, which is the case where the company rule cannot decide and must
    // keep the person.
    const QList<BranchCandidate> all{offered("a", u"co1"_s), offered("b", u"co2"_s), offered("c", std::nullopt),
                                     offered("d", u"co1"_s)};
    struct Case {
        const char* name;
        std::optional<QString> company;
        std::optional<QString> manager;
        QStringList kept;
    };
    // In the last row the user's company is unknown, so b leaves only because it is the current
    // manager, while a, c and d stay whatever their company.
    const Case cases[] = {
        {"same company kept, other dropped, unknown kept", u"co1"_s, std::nullopt, {u"a"_s, u"c"_s, u"d"_s}},
        {"the current manager is left out", u"co1"_s, u"d"_s, {u"a"_s, u"c"_s}},
        {"without the user's company nobody is dropped for it", std::nullopt, u"b"_s, {u"a"_s, u"c"_s, u"d"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(offeredIds(officialManagerCandidates(all, c.company, c.manager)), c.kept);
    }
    EXPECT_TRUE(officialManagerCandidates({offered("d", u"co1"_s)}, u"co1"_s, u"d"_s).isEmpty())
        << "only the current manager leaves nobody to choose";
}

TEST(BranchManagementRulesTest, HelpAndLegacyListsKeepTheirOrderWithinEachGroup) {
    const QDateTime start(QDate(2024, 6, 1), QTime(8, 0));
    const QList<BranchMembership> memberships{helpRow(1, BranchAssignmentFunction::helper, start),
                                              helpRow(2, BranchAssignmentFunction::manager, start),
                                              helpRow(3, BranchAssignmentFunction::helper, start),
                                              helpRow(4, BranchAssignmentFunction::operator_, start)};
    // The hub ids double as position marks: of rows 1 to 4 only the helpers 1 and 3 remain, in the
    // order given. Manager and operator rows are not help.
    QList<qint64> hubs;
    for (const BranchMembership& each : helpMemberships(memberships)) hubs << each.hubId;
    EXPECT_EQ(hubs, (QList<qint64>{1, 3}));

    // Only the action name differs between entries, because the split is decided by that name
    // alone.
    const auto entry = [](const char* action) { return LegacyUsageEntry{QString::fromLatin1(action), {}, 1, 1, 1}; };
    // The two groups are interleaved on purpose, so an implementation that sorts or regroups the
    // entries would change the expected order. The capital L in the last entry sends it to the
    // others.
    const LegacyUsageGroups groups = splitLegacyUsage(
        {entry("old_x"), entry("legacy_dispatch_path"), entry("legacy_profiles_hub_write"), entry("old_y"),
         entry("legacy_manager_write"), entry("legacy_courier_assignment"), entry("Legacy_manager_write")});
    QStringList core, others;
    for (const LegacyUsageEntry& each : groups.core) core << each.legacyAction;
    for (const LegacyUsageEntry& each : groups.others) others << each.legacyAction;
    EXPECT_EQ(core, (QStringList{u"legacy_dispatch_path"_s, u"legacy_profiles_hub_write"_s, u"legacy_manager_write"_s,
                                 u"legacy_courier_assignment"_s}));
    EXPECT_EQ(others, (QStringList{u"old_x"_s, u"old_y"_s, u"Legacy_manager_write"_s})) << "the names match exactly";
}

TEST(BranchManagementRulesTest, ThePickersOfferYesterdayToAYearAheadAndTheEndNeverOpensBeforeTheStart) {
    // Half past midnight puts now close to a day boundary. The window still runs from the previous
    // calendar day, June 9, to the same date a year later.
    const QDateTime now(QDate(2024, 6, 10), QTime(0, 30));
    const QDateTime start(QDate(2024, 6, 12), QTime(9, 0));
    // The window comes from now and only the selected day comes from the start.
    const AppDatePick startPick = helpStartPick(start, now);
    EXPECT_EQ(startPick.first, QDate(2024, 6, 9));
    EXPECT_EQ(startPick.last, QDate(2025, 6, 10));
    EXPECT_EQ(startPick.selected, QDate(2024, 6, 12));

    struct Case {
        const char* name;
        QDateTime end;
        QDate opensOn;
    };
    // The second end, June 11, lies before the start on June 12. The picker then opens on June 12,
    // since a selected day before the first one would fall outside its own range.
    const Case cases[] = {{"an end after the start", QDateTime(QDate(2024, 6, 19), QTime(9, 0)), QDate(2024, 6, 19)},
                          {"an end before the start", QDateTime(QDate(2024, 6, 11), QTime(9, 0)), QDate(2024, 6, 12)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first day moves up to the start, but the last is still counted from now: June 10,
        // 2025, not June 12.
        const AppDatePick endPick = helpEndPick(start, c.end, now);
        EXPECT_EQ(endPick.first, QDate(2024, 6, 12));
        EXPECT_EQ(endPick.last, QDate(2025, 6, 10));
        EXPECT_EQ(endPick.selected, c.opensOn);
    }
}

TEST(BranchManagementTextsTest, DaysAreUnpaddedAndTheCardLinesFollowWhatTheRowsName) {
    // The last minute and the first minute of a day check that the time of day neither shows nor
    // shifts the date.
    EXPECT_EQ(managementDayText(QDateTime(QDate(2024, 6, 1), QTime(23, 59))), u"2024/6/1"_s);
    EXPECT_EQ(managementDayText(QDateTime(QDate(2024, 11, 25), QTime(0, 0))), u"2024/11/25"_s);

    Hub hub;
    hub.name = u"Nasr"_s;
    hub.city = u"Cairo"_s;
    EXPECT_EQ(managementHubTitle(hub), u"Nasr (Cairo)"_s);

    struct ParityCase {
        const char* name;
        std::optional<BranchManagerParity> parity;
        QString line;
        QString label;
    };
    // A missing row and a row without a manager share the same manager line, but the label tells
    // them apart: a dash for no row, otherwise the row's status unchanged. The role appears in
    // brackets only when the row has one.
    const ParityCase parities[] = {
        {"no row", std::nullopt, u"المدير الحالي: بدون مدير"_s, u"—"_s},
        {"no manager", BranchManagerParity{7, std::nullopt, std::nullopt, false, u"NO_MANAGER"_s},
         u"المدير الحالي: بدون مدير"_s, u"NO_MANAGER"_s},
        {"a manager without a role", BranchManagerParity{7, u"p9"_s, std::nullopt, true, u"MATCHED"_s},
         u"المدير الحالي: p9"_s, u"MATCHED"_s},
        {"a manager with a role", BranchManagerParity{7, u"p9"_s, u"admin"_s, false, u"ROLE_MISMATCH"_s},
         u"المدير الحالي: p9 (admin)"_s, u"ROLE_MISMATCH"_s},
    };
    for (const ParityCase& c : parities) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(managementManagerLine(c.parity), c.line);
        EXPECT_EQ(managementParityLabel(c.parity), c.label);
    }

    // The branch part is added only when the candidate has a hub. The helper label also marks that
    // hub as the primary one, because helping elsewhere does not change it.
    EXPECT_EQ(managerCandidateLabel(offered("a", u"co1"_s, 4)), u"Name a (فرع 4)"_s);
    EXPECT_EQ(managerCandidateLabel(offered("a", u"co1"_s)), u"Name a"_s);
    EXPECT_EQ(helperCandidateLabel(offered("a", u"co1"_s, 4)), u"Name a (أساسي: فرع 4)"_s);
    EXPECT_EQ(helperCandidateLabel(offered("a", u"co1"_s)), u"Name a"_s);
    // Of the three numbers only 3 and 2 are printed, as records and actors; the 9 and the action
    // name stay out of the subtitle.
    EXPECT_EQ(legacyUsageSubtitle(LegacyUsageEntry{u"x"_s, u"profiles"_s, 9, 3, 2}),
              u"جدول: profiles · سجلات: 3 · فاعلون: 2"_s);
}

TEST(BranchManagementTextsTest, AHelpEntrySaysWhoseHelpItIsItsPeriodAndWhetherItStillRuns) {
    const QDateTime now(QDate(2024, 6, 10), QTime(12, 0));
    const QDateTime start(QDate(2024, 6, 1), QTime(8, 0));
    struct Case {
        const char* name;
        BranchMembership row;
        QStringList lines;
    };
    // The builder fixes the profile id, so the short one is set afterwards.
    BranchMembership shortId = helpRow(5, BranchAssignmentFunction::helper, start);
    shortId.profileId = u"p7"_s;
    // A row counts as finished either when its end is past, as June 9 is at noon on June 10, or
    // when it is switched off, even with no end date. The period leaves out its second half when
    // there is no end. The ellipsis follows the id even when nothing was cut, as in "p7…".
    const Case cases[] = {
        {"running without an end", helpRow(5, BranchAssignmentFunction::helper, start),
         {u"حساب: 01234567…"_s, u"من 2024/6/1"_s, u"شغالة دلوقتي · الفرع الأساسي زي ما هو"_s}},
        {"running until a later day",
         helpRow(5, BranchAssignmentFunction::helper, start, QDateTime(QDate(2024, 6, 20), QTime(0, 0))),
         {u"حساب: 01234567…"_s, u"من 2024/6/1 إلى 2024/6/20"_s, u"شغالة دلوقتي · الفرع الأساسي زي ما هو"_s}},
        {"ended", helpRow(5, BranchAssignmentFunction::helper, start, QDateTime(QDate(2024, 6, 9), QTime(0, 0))),
         {u"حساب: 01234567…"_s, u"من 2024/6/1 إلى 2024/6/9"_s, u"خلصت · الفرع الأساسي زي ما هو"_s}},
        {"switched off", helpRow(5, BranchAssignmentFunction::helper, start, std::nullopt, false),
         {u"حساب: 01234567…"_s, u"من 2024/6/1"_s, u"خلصت · الفرع الأساسي زي ما هو"_s}},
        {"an id shorter than eight", shortId,
         {u"حساب: p7…"_s, u"من 2024/6/1"_s, u"شغالة دلوقتي · الفرع الأساسي زي ما هو"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helpMembershipLines(c.row, now), c.lines);
    }
    EXPECT_EQ(helpMembershipTitle(helpRow(5, BranchAssignmentFunction::helper, start)), u"مساعدة لفرع 5"_s);
}
