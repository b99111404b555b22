/*
 * Checks which reads a courier move, a help grant and a refused move set off. The fixture signs in
 * an admin and keeps the couriers and counters of branches 7 and 9, the company's memberships and
 * the manager parity watched, so that whatever a change invalidates is read again over the fake
 * backend. Each test notes how many requests were recorded so far, runs one controller action, and
 * counts only the requests after that mark. The marks hold only because everything has settled
 * before the first action starts.
 */
#include "features/branches/presentation/providers/branch_courier_controller.h"

#include "features/branches/branch_workspace_fixture.h"
#include "support/wait_until.h"

#include "features/branches/data/models/branch_server_exception.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/providers/branch_membership_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "framework/state/provider_subscription.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

// Couriers, counters and the company's memberships and parity of branches 7 and 9 on screen.
class BranchCourierControllerTest : public BranchWorkspaceTest {
protected:
    // Subscriptions kept for the whole test, because the read counts rely on invalidated providers
    // being read again while somebody watches them.
    std::vector<ProviderSubscription> watching;
    // One "is it still loading" probe for each watched provider, with the provider's type erased
    // so that providers of different types fit in one list.
    std::vector<std::function<bool()>> loading;

    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hubRow(7), hubRow(9)})));
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
        backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(Json::array()));
        ProviderContainer& container = signedIn(branchUser(UserRole::admin));
        for (const qint64 hub : {7, 9}) {
            keep(container, branchCouriersListProvider(hub));
            keep(container, branchOverviewStatsProvider(hub));
        }
        keep(container, branchMembershipsProvider);
        keep(container, branchManagerParityProvider);
        // The first loads must be over here, or their late requests would be counted as reads
        // caused by the action under test.
        EXPECT_TRUE(waitUntil([&] { return settled(); }));
    }
    // The probes hold a reference to the container and the subscriptions belong to it, so both
    // lists are emptied before the base fixture tears down.
    void TearDown() override {
        watching.clear();
        loading.clear();
        BranchWorkspaceTest::TearDown();
    }
    // Watches a provider with a listener that does nothing and adds its probe. The probe takes the
    // container by reference and the provider by value, so it may outlive the argument but not the
    // container.
    template <typename P>
    void keep(ProviderContainer& container, const P& provider) {
        watching.push_back(container.watch(provider, [](const auto&) {}));
        loading.push_back([&container, provider] { return container.read(provider).isLoading(); });
    }
    bool settled() const {
        return std::none_of(loading.begin(), loading.end(), [](const auto& isLoading) { return isLoading(); });
    }
    BranchCourierController& controller() { return container_->read(branchCourierControllerProvider.notifier()); }
    // GET requests since the `from`th to the path whose query is exactly `query`.
    qsizetype sent(const char* path, const char* query, qsizetype from) const {
        // The query is compared as raw text, so a changed parameter order or an extra parameter
        // counts as no match.
        const QList<RecordedRequest>& all = backend.requests();
        return std::count_if(all.begin() + from, all.end(), [&](const RecordedRequest& request) {
            return request.method == "GET" && request.path == QString::fromLatin1(path) && request.rawQueryString == query;
        });
    }
    // Each branch's courier list and member counts, and the decisions' hub reads.
    QList<qsizetype> branchReads(qsizetype from) const {
        return {sent("/api/v1/branch-memberships", "branch_id=7&is_active=1&per_page=500", from),
                sent("/api/v1/branch-memberships", "branch_id=9&is_active=1&per_page=500", from),
                sent("/api/v1/hubs", "per_page=100", from)};
    }
};

}  // namespace

TEST_F(BranchCourierControllerTest, AMoveReadsBothBranchesAgainOnceAndAHelpGrantOnlyTheHelpBranch) {
    backend.on("POST", "/api/v1/staff/c1/move").reply(200, R"({"data":{"id":"m1","branch_id":9}})");
    backend.on("POST", "/api/v1/staff/c1/help")
        .reply(200, R"({"data":{"id":"m2","started_at":"2024-06-01T08:00:00Z","ended_at":"2024-06-08T08:00:00Z"}})");
    const QDateTime start = QDateTime::currentDateTime();
    // The move gives {2, 2, 2}: the courier list and the counters each read the memberships of 7
    // and of 9, and each branch's decision reads the hubs. Parity comes to 3, two for the
    // decisions and one for the company. The help grant leaves 7 at 0 and has one decision, for 9,
    // hence one hub read and one parity read.
    const struct {
        const char* name;
        std::function<QCoro::Task<bool>()> change;
        QList<qsizetype> reads;
        qsizetype companyReads;
        qsizetype parityReads;
    } cases[] = {
        {"move",
         [&]() -> QCoro::Task<bool> { co_return bool(co_await controller().moveCourier(u"c1"_s, u" peak "_s, 7, 9)); },
         {2, 2, 2}, 1, 3},
        {"help",
         [&]() -> QCoro::Task<bool> {
             co_return bool(co_await controller().grantHelp(start.addDays(7), 9, u"c1"_s, std::nullopt, start));
         },
         {0, 2, 1}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype from = backend.requests().size();
        EXPECT_TRUE(waitForTask(c.change()));
        // Counting starts only when the re-reads have finished; the action's own task does not
        // show that they have.
        ASSERT_TRUE(waitUntil([&] { return settled(); }));
        EXPECT_EQ(branchReads(from), c.reads) << "couriers and counters of 7, of 9, and the decisions' hubs";
        EXPECT_EQ(sent("/api/v1/branch-memberships", "company_id=co1&limit=1000", from), c.companyReads);
        EXPECT_EQ(sent("/api/v1/hubs/parity", "", from), c.parityReads)
            << "the decisions' own parity reads, and the company's parity after a move";
    }
    // The reason " peak " is sent trimmed, and the body names only the target branch 9, not the 7
    // the courier leaves.
    EXPECT_THAT(backend.requestsTo("POST", u"/api/v1/staff/c1/move"_s).first().body,
                JsonIs(R"({"hub_id":9,"reason":"peak"})"));
}

TEST_F(BranchCourierControllerTest, ARefusedMoveReturnsItsFailureAndReadsNothingAgain) {
    backend.on("POST", "/api/v1/staff/c1/move").reply(422, R"({"message":"Cannot move profile with active workload"})");
    const qsizetype from = backend.requests().size();
    const ActionOutcome<MoveBranchResult> moved = waitForTask(controller().moveCourier(u"c1"_s, std::nullopt, 7, 9));
    ASSERT_FALSE(moved);
    EXPECT_THROW(std::rethrow_exception(moved.error()), BranchServerException);
    EXPECT_TRUE(container_->read(branchCourierControllerProvider).hasError());
    // The one extra request is the refused POST itself, so no watched provider was invalidated.
    EXPECT_EQ(backend.requests().size(), from + 1);
}
