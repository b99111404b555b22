/*
 * Checks that staff changes refresh the staff views when the server accepted them and leave the
 * views alone when it refused. The fixture watches the memberships and the staff scope report, so
 * a refresh shows up as two more GET requests. Actions return their failure as an outcome and also
 * leave the controller in an error state.
 */
#include "features/branches/presentation/providers/branch_mutation_controller.h"

#include "features/branches/branch_workspace_fixture.h"

#include "features/branches/data/models/branch_server_exception.h"
#include "features/branches/presentation/providers/branch_membership_providers.h"
#include "features/branches/presentation/providers/branch_mutation_providers.h"
#include "support/wait_until.h"

using namespace tarvo;

namespace {

class BranchMutationControllerTest : public BranchWorkspaceTest {
protected:
    // Both subscriptions are members so that they last through the test body; the counted re-reads
    // depend on them.
    ProviderSubscription memberships;
    ProviderSubscription report;

    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/staff-scope-report").reply(200, listAnswer(Json::array()));
        ProviderContainer& container = signedIn(branchUser(UserRole::admin));
        // Watched, as a screen would: an invalidation reads them again at once.
        memberships = container.watch(branchMembershipsProvider, [](const auto&) {});
        report = container.watch(staffScopeReportProvider, [](const auto&) {});
        // Both first reads must be recorded before a test takes its starting count.
        EXPECT_TRUE(waitUntil([&] { return reads() == 2; }));
    }
    BranchMutationController& controller() { return container_->read(branchMutationControllerProvider.notifier()); }
    // Adds up both paths, so one refresh raises the sum by exactly two.
    int reads() const {
        return int(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).size() +
                   backend.requestsTo("GET", u"/api/v1/staff-scope-report"_s).size());
    }
};

}  // namespace

TEST_F(BranchMutationControllerTest, AnAcceptedChangeRefreshesTheStaffViewsAndARefusalDoesNot) {
    // The "unreadable" answer has a number where the accepted one has text as id. The action
    // fails, but status 200 means the server took the change, so the views are read again all the
    // same.
    const struct {
        const char* profile;
        FakeReply reply;
        bool succeeds;
        bool refreshes;
    } cases[] = {
        {"accepted", FakeReply(200, R"({"data":{"id":"m1","branch_id":4}})"), true, true},
        {"refused", FakeReply(422, R"({"message":"Cannot move profile with active workload"})"), false, false},
        {"unreadable", FakeReply(200, R"({"data":{"id":9}})"), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile);
        const QString profile = QString::fromLatin1(c.profile);
        // Each case has its own profile in the path, so its reply cannot be used by another case.
        backend.on("POST", u"/api/v1/staff/"_s + profile + u"/move"_s).reply(c.reply);
        const int before = reads();
        const ActionOutcome<MoveBranchResult> outcome = waitForTask(controller().moveProfile(profile, std::nullopt, 4));
        EXPECT_EQ(bool(outcome), c.succeeds);
        EXPECT_EQ(container_->read(branchMutationControllerProvider).hasError(), !c.succeeds);
        if (!outcome) EXPECT_THROW(std::rethrow_exception(outcome.error()), BranchServerException);
        // The re-reads may arrive after the action has finished, so the count is waited for.
        if (c.refreshes)
            EXPECT_TRUE(waitUntil([&] { return reads() == before + 2; }));
        else
            EXPECT_EQ(reads(), before);
    }
}

// The scope "region" without a valid assignment is turned down before anything is sent, yet it
// arrives as the same exception type as a server refusal.
TEST_F(BranchMutationControllerTest, ALocalRefusalFailsTheActionWithoutARequest) {
    const qsizetype before = backend.requests().size();
    const ActionOutcome<> classified = waitForTask(controller().classifyScope(u"p1"_s, u"r"_s, u"region"_s));
    ASSERT_FALSE(classified);
    // Caught by hand because the code has to be read from the exception, which EXPECT_THROW does
    // not hand over.
    try {
        std::rethrow_exception(classified.error());
    } catch (const BranchServerException& refused) {
        EXPECT_EQ(refused.code(), u"invalid_branch_assignment"_s);
    }
    EXPECT_EQ(backend.requests().size(), before);
}
