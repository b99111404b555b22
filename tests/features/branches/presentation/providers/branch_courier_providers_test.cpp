/*
 * Checks how a branch's courier list is put together from its memberships, one workload summary
 * and one page of runsheets. The fixture answers the hub and parity reads, and each test queues
 * the membership and workload answers before it reads the list through a signed-in user.
 * Memberships decide who is listed, while the workload reads only add numbers, so their failure
 * must not cost the list.
 */
#include "features/branches/presentation/providers/branch_courier_providers.h"

#include "features/branches/branch_workspace_fixture.h"

using namespace tarvo;

namespace {

// The role is written last, so the row is a courier's whatever the given profile holds. Passing
// {"disabled_at": ...} gives a profile with both disabled_at and role.
Json membershipCourierRow(const char* profileId, const Json& membership, const Json& profile = Json::object()) {
    Json row = branchMembershipRow(7, profileId, membership);
    row["profiles"] = profile;
    row["profiles"]["role"] = "courier";
    return row;
}

class BranchCouriersTest : public BranchWorkspaceTest {
protected:
    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hubRow(7)})));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
    }
    // Signs in anew on each call, and the request counts below rely on that second sign-in reading
    // the hub, parity and memberships again.
    QList<BranchCourierItem> couriers(UserRole role) {
        return waitForTask(signedIn(branchUser(role)).read(branchCouriersListProvider(7).future()));
    }
};

}  // namespace

TEST_F(BranchCouriersTest, TheCouriersInOperationGetTheirWorkloadFromOneSummaryAndOneRunsheetPage) {
    // Five seconds in the past is enough for the membership to count as ended when the list is
    // built.
    const QString ended = QDateTime::currentDateTimeUtc().addSecs(-5).toString(Qt::ISODate);
    // An operation profile and, below, a row without any courier role (x1) show that other staff
    // are dropped from the list.
    Json operation = branchMembershipRow(7, "o1", {{"is_primary", true}});
    operation["profiles"] = {{"role", "operation"}};
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({membershipCourierRow("c1", {{"is_primary", true}}),
                                            membershipCourierRow("c1", {{"is_primary", true}, {"ended_at", ended}}),
                                            membershipCourierRow("c2", {{"is_primary", true}}, {{"disabled_at", "2024-01-01"}}),
                                            operation, branchMembershipRow(7, "x1")})));
    // The summary also offers 9 for c2, so the zeros expected for c2 cannot come from a missing
    // answer.
    backend.on("GET", "/api/v1/couriers/ops-summary")
        .reply(200, listAnswer(Json::array({{{"courier_id", "c1"}, {"active_count", 3}, {"custody_count", 2}},
                                            {{"courier_id", "c2"}, {"active_count", 9}}})));
    backend.on("GET", "/api/v1/runsheets")
        .reply(200, listAnswer(Json::array({{{"status", "active"}, {"courier_id", "c1"}},
                                            {{"status", "closed"}, {"courier_id", "c1"}},
                                            {{"status", "created"}, {"courier_id", "c1"}}})));
    const QList<BranchCourierItem> items = couriers(UserRole::admin);
    ASSERT_EQ(items.size(), 3) << "only courier rows, every one of them";
    // The 3 is active_count and one 2 is custody_count. The other 2 is the runsheets of c1, with
    // the active and the created one counted and the closed one left out.
    EXPECT_EQ(items[0].workload, (CourierWorkloadSummary{2, 3, 2}));
    EXPECT_EQ(items[1].workload, items[0].workload) << "the same courier's ended row shares the summary";
    EXPECT_FALSE(items[1].isOperationalActive());
    EXPECT_EQ(items[2].workload, CourierWorkloadSummary()) << "a disabled courier is not asked for";
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).first().rawQueryString,
              "branch_id=7&is_active=1&per_page=500");
    // c1 has two rows but is asked for once, and the disabled c2 is left out of the query.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/couriers/ops-summary"_s).first().queryValue(u"courier_ids"_s),
              u"c1"_s);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/runsheets"_s).first().rawQueryString, "hub_id=7&per_page=500");
}

TEST_F(BranchCouriersTest, AFailedWorkloadReadLeavesZerosAndABranchWithoutCouriersAsksNothingMore) {
    // Replies are used up in order: the first read gets the helper courier, the second a row that
    // is no courier's.
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({membershipCourierRow("c1", {{"assignment_function", "helper"}})})))
        .reply(200, listAnswer(Json::array({branchMembershipRow(7, "x1")})));
    backend.on("GET", "/api/v1/couriers/ops-summary").reply(500, R"({"message":"down"})");
    // A 200 whose data is text instead of a list must end in zeros just like the 500 above.
    backend.on("GET", "/api/v1/runsheets").reply(200, R"({"data":"none"})");
    const QList<BranchCourierItem> helpers = couriers(UserRole::admin);
    ASSERT_EQ(helpers.size(), 1);
    EXPECT_TRUE(helpers.first().isHelperCourier());
    EXPECT_EQ(helpers.first().workload, CourierWorkloadSummary());

    // With no courier in the rows, neither the summary nor the runsheets are asked for, which
    // keeps the count at three.
    const qsizetype before = backend.requests().size();
    EXPECT_TRUE(couriers(UserRole::admin).isEmpty());
    EXPECT_EQ(backend.requests().size(), before + 3) << "the hub, its parity and the memberships";

    // The merchant is refused before the hub is even read, so the total stays where the admin's
    // second read left it.
    EXPECT_TRUE(couriers(UserRole::merchant).isEmpty());
    EXPECT_EQ(backend.requests().size(), before + 3) << "a branch the user may not open reads nothing";
}
