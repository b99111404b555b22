/*
 * Checks how a branch's staff roster sorts memberships into operators, helpers, inactive staff and
 * the official manager, and when it does without a read. Tests edit the fixture's hub row first
 * and then call the roster helper, which registers that row as the hub answer and reads the roster
 * as the given role. The manager is taken from the memberships where possible and looked up by
 * profile otherwise. A failed look-up costs only the manager, but a malformed row fails the whole
 * roster.
 */
#include "features/branches/presentation/providers/branch_employee_providers.h"

#include "features/branches/branch_workspace_fixture.h"

#include "core/utils/type_error.h"

using namespace tarvo;

namespace {

// Gives UTC time in ISO form; a negative number of seconds lies in the past, so -1 makes a
// membership that has just ended.
QString isoSecondsFromNow(qint64 seconds) {
    return QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODate);
}

// Keeps the order and any repeats, so the comparisons below check both the sorting and the removal
// of duplicates.
QStringList idsOf(const QList<BranchStaffMemberItem>& items) {
    QStringList ids;
    for (const BranchStaffMemberItem& item : items) ids << item.profileId;
    return ids;
}

class BranchEmployeesTest : public BranchWorkspaceTest {
protected:
    // Changes must be made before roster() is called, since the row is copied into the hub answer
    // there.
    Json hub = hubRow(7);

    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
    }
    BranchEmployeeRoster roster(UserRole role = UserRole::admin) {
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hub})));
        return waitForTask(signedIn(branchUser(role)).read(branchEmployeesRosterProvider(7).future()));
    }
    qsizetype membershipReads() const { return backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).size(); }
};

}  // namespace

TEST_F(BranchEmployeesTest, EachMembershipLandsInTheSectionsItsStateAndFunctionGive) {
    // The padded id must still match the profile "mgr", so manager_id is compared trimmed.
    hub["manager_id"] = " mgr ";
    const Json primary{{"is_primary", true}};
    // Each row differs from a plain primary operator in the point its name tells. The two "mgr"
    // rows give one person both a manager and a helper membership.
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({
                        branchStaffRow("op", primary),
                        branchStaffRow("no-start", {{"is_primary", true}, {"started_at", nullptr}}),
                        branchStaffRow("hm", primary, {{"role", " hub_manager "}}),
                        branchStaffRow("helper", {{"assignment_function", "helper"}}),
                        branchStaffRow("viewer", {{"is_primary", true}, {"assignment_function", "viewer"}}),
                        branchStaffRow("secondary", Json::object()),
                        branchStaffRow("primary-helper", {{"is_primary", true}, {"assignment_function", "helper"}}),
                        branchStaffRow("future", {{"is_primary", true}, {"started_at", isoSecondsFromNow(3600)}}),
                        branchStaffRow("ended", {{"is_primary", true}, {"ended_at", isoSecondsFromNow(-1)}}),
                        branchStaffRow("off-ended", {{"is_primary", true}, {"ended_at", isoSecondsFromNow(-1)}},
                                 {{"role", "operation"}, {"disabled_at", "2024-01-01T00:00:00Z"}}),
                        branchStaffRow("inactive", primary, {{"role", "operation"}, {"is_active", false}}),
                        branchStaffRow("mgr", {{"assignment_function", "manager"}}, {{"role", "hub_manager"}}),
                        branchStaffRow("mgr", {{"assignment_function", "helper"}}, {{"role", "hub_manager"}}),
                        branchStaffRow("other-mgr", {{"assignment_function", "manager"}}, {{"role", "hub_manager"}}),
                        branchStaffRow("courier", primary, {{"role", "courier"}}),
                        branchStaffRow("capital", primary, {{"role", "Operation"}}),
                        branchMembershipRow(7, "no-profile"),
                    })));
    const BranchEmployeeRoster staff = roster();
    // Being primary is not enough: the viewer and helper functions, a future start and a past end
    // each keep a row out. The padded role " hub_manager " is still recognised.
    EXPECT_EQ(idsOf(staff.primaryOperators), (QStringList{u"op"_s, u"no-start"_s, u"hm"_s}));
    // "primary-helper" is missing because a helper membership marked primary is not listed here,
    // and "mgr" enters through the second of its rows.
    EXPECT_EQ(idsOf(staff.helpers), (QStringList{u"helper"_s, u"mgr"_s}));
    // This section follows the profile, not the membership: "off-ended" is here for its disabled
    // profile, while "ended", whose profile is active, is not.
    EXPECT_EQ(idsOf(staff.inactiveStaff), (QStringList{u"off-ended"_s, u"inactive"_s}));
    // Of 17 rows, three are dropped: the courier, the role "Operation", as case matters, and the
    // row without a profile. The two "mgr" rows count once, at the place of the first, which
    // leaves 13.
    EXPECT_EQ(idsOf(staff.allStaff),
              (QStringList{u"op"_s, u"no-start"_s, u"hm"_s, u"helper"_s, u"viewer"_s, u"secondary"_s,
                           u"primary-helper"_s, u"future"_s, u"ended"_s, u"off-ended"_s, u"inactive"_s, u"mgr"_s,
                           u"other-mgr"_s}));
    // Three operators and two helpers make 5; the manager is already among the helpers and is not
    // added again.
    EXPECT_EQ(staff.totalActiveStaff(), 5);
    ASSERT_TRUE(staff.officialManager);
    // "other-mgr" also holds a manager membership, but the hub's manager_id decides between them.
    EXPECT_EQ(staff.officialManager->profileId, u"mgr"_s);
    // Dividing whole seconds by 60 drops the remainder, so up to 59 seconds of test run still give
    // 1440 minutes.
    EXPECT_EQ(staff.allStaff[1].startedAt.secsTo(QDateTime::currentDateTime()) / 60, 24 * 60)
        << "a membership without a start counts as started a day ago";
    EXPECT_EQ(membershipReads(), 1);
    // Unlike the courier list's read, this one sends no is_active filter.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).first().rawQueryString,
              "branch_id=7&per_page=500");
    // The manager was found among the memberships, so no profile look-up is needed.
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/profiles"_s).isEmpty());
}

TEST_F(BranchEmployeesTest, AManagerWithoutAManagerMembershipIsLookedUpAndAFailedLookUpLeavesNone) {
    hub["manager_id"] = "mgr";
    // Without memberships the manager can come only from the profile read, which answers once and
    // then fails.
    backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
    backend.on("GET", "/api/v1/profiles")
        .reply(200, listAnswer(Json::array({{{"id", "mgr"}, {"phone", "0100"}, {"staff_scope", "company"}}})))
        .reply(500, R"({"message":"down"})");
    const BranchEmployeeRoster found = roster();
    ASSERT_TRUE(found.officialManager);
    // The looked-up profile has neither name nor role, so a fixed name and the hub_manager role
    // fill in.
    EXPECT_EQ(found.officialManager->fullName, u"المدير المسند"_s);
    EXPECT_EQ(found.officialManager->role, u"hub_manager"_s);
    EXPECT_EQ(found.officialManager->phone, u"0100"_s);
    EXPECT_EQ(found.officialManager->staffScopeLabel(), u"نطاق شركة"_s);
    // No membership stands behind a looked-up manager, so it must not show as active.
    EXPECT_FALSE(found.officialManager->isMembershipActive);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/profiles"_s).first().rawQueryString, "id=mgr");

    EXPECT_FALSE(roster().officialManager) << "the look-up failed; the roster did not";
}

TEST_F(BranchEmployeesTest, ABranchTheUserMayNotOpenGivesAnEmptyRosterWithoutAMembershipRead) {
    // An inactive branch is closed even to an admin, yet its hub row was read and can still be
    // shown.
    hub["is_active"] = false;
    const BranchEmployeeRoster inactive = roster();
    EXPECT_EQ(inactive.hub.id, 7);
    EXPECT_EQ(inactive.hub.name, u"Hub 7"_s) << "the decision's own branch";
    EXPECT_EQ(inactive.totalActiveStaff(), 0);

    const BranchEmployeeRoster refused = roster(UserRole::merchant);
    // For the merchant no hub row is available, so a placeholder is built from the id alone and
    // marked inactive.
    EXPECT_EQ(refused.hub.name, u"فرع #7"_s);
    EXPECT_FALSE(refused.hub.isActive);
    EXPECT_TRUE(refused.allStaff.isEmpty());
    EXPECT_EQ(membershipReads(), 0);
}

TEST_F(BranchEmployeesTest, ARowOfTheWrongKindFailsTheWholeRoster) {
    // The number 5 as full_name is a type error. The valid "op" row before it does not save the
    // roster, so no partial staff list is shown.
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({branchStaffRow("op", {{"is_primary", true}}),
                                            branchStaffRow("bad", Json::object(), {{"role", "operation"}, {"full_name", 5}})})));
    backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hub})));
    EXPECT_THROW(waitForTask(signedIn(branchUser(UserRole::admin)).read(branchEmployeesRosterProvider(7).future())),
                 TypeError);
}
