/*
 * Checks that the company's memberships and the manager parity are read as a whole: one malformed
 * row makes the read fail instead of being skipped.
 */
#include "features/branches/presentation/providers/branch_membership_providers.h"

#include "features/branches/branch_workspace_fixture.h"

#include "core/utils/format_error.h"
#include "core/utils/type_error.h"

using namespace tarvo;

TEST_F(BranchWorkspaceTest, TheCompanysMembershipsAreReadInOnePageAndOneBadRowFailsThem) {
    // The three replies serve the three sign-ins below in order; the last has a start, "later",
    // that is no date.
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({branchMembershipRow(3, "p1"), branchMembershipRow(4, "p2")})))
        .reply(200, listAnswer(Json::array({branchMembershipRow(3, "p1")})))
        .reply(200, listAnswer(Json::array({branchMembershipRow(3, "p1", {{"started_at", "later"}})})));
    EXPECT_EQ(waitForTask(signedIn(branchUser(UserRole::admin)).read(branchMembershipsProvider.future())).size(), 2);
    EXPECT_EQ(backend.requests().last().rawQueryString, "company_id=co1&limit=1000");
    EXPECT_EQ(waitForTask(signedIn(std::nullopt).read(branchMembershipsProvider.future())).size(), 1);
    EXPECT_EQ(backend.requests().last().rawQueryString, "limit=1000") << "signed out: no company filter";
    EXPECT_THROW(waitForTask(signedIn(branchUser(UserRole::admin)).read(branchMembershipsProvider.future())),
                 FormatError);

    // A hub_id given as the text "3" is not converted to a number. It raises TypeError, whereas
    // the unreadable date above raised FormatError.
    backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array({{{"hub_id", "3"}}})));
    EXPECT_THROW(waitForTask(signedIn(branchUser(UserRole::admin)).read(branchManagerParityProvider.future())),
                 TypeError);
}
