/*
 * Reads the role directory as three users and checks both the request it sends and the rows it
 * keeps, so the company limit is proved in the query and again in the result.
 */
#include "features/branches/presentation/providers/branch_mutation_providers.h"

#include "features/branches/branch_workspace_fixture.h"

using namespace tarvo;

TEST_F(BranchWorkspaceTest, TheRoleDirectoryKeepsToTheSignedInCompanyButForThePlatformOwner) {
    // The reply is the same whatever the query asks, so p2 can only go for the administrator
    // because the provider drops rows of another company itself; p3 names no company and stays.
    backend.on("GET", "/api/v1/profiles")
        .reply(200,
               listAnswer(Json::array(
                   {{{"id", "p1"}, {"company_id", "co1"}}, {{"id", "p2"}, {"company_id", "co2"}}, {{"id", "p3"}}})));
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        const char* query;
        QStringList kept;
    } cases[] = {
        {"an administrator",
         branchUser(UserRole::admin),
         "role=hub_manager&company_id=co1&is_active=true&per_page=300",
         {u"p1"_s, u"p3"_s}},
        {"the platform owner",
         branchUser(UserRole::platformOwner),
         "role=hub_manager&is_active=true&per_page=300",
         {u"p1"_s, u"p2"_s, u"p3"_s}},
        {"signed out", std::nullopt, "role=hub_manager&is_active=true&per_page=300", {u"p1"_s, u"p2"_s, u"p3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList kept;
        for (const BranchCandidate& candidate :
             waitForTask(signedIn(c.profile).read(branchDirectoryProvider(u"hub_manager"_s).future())))
            kept << candidate.id;
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(backend.requests().last().rawQueryString, QByteArray(c.query));
    }
}
