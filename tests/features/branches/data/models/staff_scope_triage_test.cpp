/*
 * Checks the decisions behind giving staff users a scope: who may do it, which report rows still
 * wait for one, which scope is offered first and when saving is refused. The gate works on the
 * asynchronous profile state, the rest on plain report rows. The helpers build such rows and
 * reduce lists of them to their ids, so that an expectation covers both membership and order.
 */
#include "features/branches/data/models/staff_scope_triage.h"

#include "features/branches/branch_workspace_fixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace tarvo;

namespace {

using ProfileState = AsyncValue<std::optional<UserProfile>>;

// The defaults describe a row without scope, branch, membership or expected scope, so a case
// spells out only what it depends on.
StaffScopeReportEntry entry(const char* id, const char* role, std::optional<QString> scope = std::nullopt,
                            std::optional<qint64> hubId = std::nullopt, bool primary = false,
                            std::optional<QString> expected = std::nullopt) {
    StaffScopeReportEntry row;
    row.profileId = QString::fromLatin1(id);
    row.role = QString::fromLatin1(role);
    row.staffScope = std::move(scope);
    row.hubId = hubId;
    row.hasActivePrimaryMembership = primary;
    row.expectedScope = std::move(expected);
    return row;
}

QStringList idsOf(const QList<StaffScopeReportEntry>& rows) {
    QStringList ids;
    for (const StaffScopeReportEntry& row : rows) ids << row.profileId;
    return ids;
}

}  // namespace

TEST(StaffScopeTriageTest, OnlyALoadedAdministratorOrPlatformOwnerPassesTheGate) {
    // Kept in a variable because it serves twice: as the plain passing case, and as the earlier
    // value carried by the reloading case.
    const ProfileState admin = ProfileState::data(branchUser(UserRole::admin));
    const struct {
        const char* name;
        // A reload that still carries an administrator's profile must not pass. The gate therefore
        // has to look at the state itself and not just at whether a profile can be found in it.
        ProfileState profile;
        bool passes;
    } cases[] = {
        {"administrator", admin, true},
        {"platform owner", ProfileState::data(branchUser(UserRole::platformOwner)), true},
        {"operation", ProfileState::data(branchUser(UserRole::operation)), false},
        {"hub manager", ProfileState::data(branchUser(UserRole::hubManager)), false},
        {"finance", ProfileState::data(branchUser(UserRole::finance)), false},
        {"nobody signed in", ProfileState::data(std::nullopt), false},
        {"still loading", ProfileState::loading(), false},
        {"reloading after an administrator", ProfileState::loading().withPrevious(admin), false},
        {"failed read", ProfileState::error(std::make_exception_ptr(std::runtime_error("x"))), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mayTriageStaffScope(c.profile), c.passes);
    }
}

TEST(StaffScopeTriageTest, OperationUsersWithoutAScopeWaitAndEveryoneElseIsDoneInReportOrder) {
    // A row waits only if it has the operation role and no scope. "b" has the role but also a
    // scope, and "c" lacks a scope but is a courier, so both count as done.
    const StaffScopeTriageRows rows = splitStaffScopeTriage({
        entry("a", "operation"),
        entry("b", "operation", u"branch"_s),
        entry("c", "courier"),
        entry("d", "operation"),
        entry("e", "admin", u"company"_s),
    });
    EXPECT_EQ(idsOf(rows.pending), (QStringList{u"a"_s, u"d"_s}));
    EXPECT_EQ(idsOf(rows.done), (QStringList{u"b"_s, u"c"_s, u"e"_s}));
    const StaffScopeTriageRows empty = splitStaffScopeTriage({});
    EXPECT_TRUE(empty.pending.isEmpty());
    EXPECT_TRUE(empty.done.isEmpty());
}

TEST(StaffScopeTriageTest, ABranchScopeNeedsABranchIdOrAnActivePrimaryMembership) {
    const QString refusal = u"نطاق الفرع يتطلب تعيين فرع صالح أولا."_s;
    const struct {
        const char* name;
        StaffScopeReportEntry row;
        // The first choice follows the expected scope even when saving it would be refused: row
        // "c" starts on "branch" and is then turned down. Without an expected scope the choice
        // falls to "company".
        const char* initial;
        bool refusesBranch;
    } cases[] = {
        {"with a branch id", entry("a", "operation", std::nullopt, 3, false, u"branch"_s), "branch", false},
        {"with a primary membership only", entry("b", "operation", std::nullopt, std::nullopt, true, u"branch"_s),
         "branch", false},
        {"without either, expected branch", entry("c", "operation", std::nullopt, std::nullopt, false, u"branch"_s),
         "branch", true},
        {"without either, expected company", entry("d", "operation", std::nullopt, std::nullopt, false, u"company"_s),
         "company", true},
        {"no expectation", entry("e", "operation"), "company", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(initialTriageScope(c.row), QString::fromLatin1(c.initial));
        // No value means that saving is allowed. A branch id or an active primary membership is
        // enough alone: row "a" has only the id 3, row "b" only the membership.
        EXPECT_EQ(staffScopeSaveRefusal(c.row, u"branch"_s), c.refusesBranch ? std::optional(refusal) : std::nullopt);
        EXPECT_EQ(staffScopeSaveRefusal(c.row, u"company"_s), std::nullopt) << "the company scope is always allowed";
    }
}
