/*
 * Follows a branch from the question whether a user may open it, through the directory of
 * branches, to the counters on its overview page. The access decision settles what it can from the
 * id and role without a request, then reads hubs and, where the user's authority rests on them,
 * memberships. The overview needs an authorized decision before its counters load, and each
 * counter ends as its own success, refusal or failure. The fake backend returns its rows whatever
 * the query asks, so the checks on rows show filtering done on this side.
 */
#include "features/branches/presentation/providers/branch_workspace_providers.h"

#include "features/branches/branch_workspace_fixture.h"

#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/state_error.h"
#include "features/branches/data/repositories/branch_workspace_repository.h"

using namespace tarvo;

namespace {

using Status = BranchAccessStatus;

class BranchAccessDecisionTest : public BranchWorkspaceTest {
protected:
    // Signs the profile in and then waits for the decision on one branch, so each call judges the
    // id against the user just given; an empty profile means signed out.
    BranchAccessDecision decide(std::optional<UserProfile> profile, std::optional<qint64> branchId) {
        ProviderContainer& container = signedIn(std::move(profile));
        return waitForTask(container.read(branchAccessDecisionProvider(branchId).future()));
    }
};

}  // namespace

TEST_F(BranchAccessDecisionTest, BadIdsSignedOutUsersAndOtherRolesAreRefusedWithoutARequest) {
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        std::optional<qint64> id;
        Status status;
        const char* message;
    } cases[] = {
        {"no id", branchUser(UserRole::admin), std::nullopt, Status::notFound, "معرف الفرع غير صحيح أو غير موجود"},
        {"id 0", branchUser(UserRole::admin), 0, Status::notFound, "معرف الفرع غير صحيح أو غير موجود"},
        {"id -3", branchUser(UserRole::admin), -3, Status::notFound, "معرف الفرع غير صحيح أو غير موجود"},
        {"signed out", std::nullopt, 7, Status::accessDenied, "يجب تسجيل الدخول للوصول إلى هذا الفرع"},
        {"a courier", branchUser(UserRole::courier), 7, Status::accessDenied,
         "ليس لديك صلاحية لإدارة الفروع أو الوصول لمساحة عمل الفرع"},
        {"customer service", branchUser(UserRole::customerService), 7, Status::accessDenied,
         "ليس لديك صلاحية لإدارة الفروع أو الوصول لمساحة عمل الفرع"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BranchAccessDecision decision = decide(c.profile, c.id);
        EXPECT_EQ(decision.status, c.status);
        EXPECT_EQ(decision.message, QString::fromUtf8(c.message));
        EXPECT_FALSE(decision.hub);
    }
    EXPECT_TRUE(backend.requests().isEmpty());
}

TEST_F(BranchAccessDecisionTest, TheHubItsCompanyItsStateAndTheUsersAuthorityDecideInTurn) {
    // Hub 7 is the plain case; 8 belongs to another company, 9 to none, and 10 is inactive.
    // Another company's hub reads as notFound, just like one that is absent, unless the platform
    // owner asks.
    const Json hubs = Json::array({hubRow(7), hubRow(8, "co2"), hubRow(9, nullptr), hubRow(10, "co1", false)});
    const Json inForce = branchMembershipRow(7, "u1");
    // One second in the past is enough to end the membership. In the table this row also comes
    // before inForce, so a decision that looked at the first row only would refuse that hub
    // manager.
    const Json ended =
        branchMembershipRow(7, "u1", {{"ended_at", QDateTime::currentDateTimeUtc().addSecs(-1).toString(Qt::ISODate)}});
    const Json otherHub = branchMembershipRow(8, "u1");
    const struct {
        const char* name;
        UserProfile profile;
        qint64 id;
        Json memberships;
        int hubsStatus;
        Status status;
        // A refusal may still carry the hub: accessDenied and inactive do in this table, notFound
        // does not. The membership is carried only where it gave the access.
        bool hub;
        bool membership;
    } cases[] = {
        {"admin", branchUser(UserRole::admin), 7, Json::array(), 200, Status::authorized, true, false},
        {"a hub that is not there", branchUser(UserRole::admin), 70, Json::array(), 200, Status::notFound, false,
         false},
        {"the hubs cannot be read", branchUser(UserRole::admin), 7, Json::array(), 500, Status::notFound, false, false},
        {"another company's hub", branchUser(UserRole::admin), 8, Json::array(), 200, Status::notFound, false, false},
        {"another company's hub for the platform owner", branchUser(UserRole::platformOwner), 8, Json::array(), 200,
         Status::authorized, true, false},
        {"a hub of no company", branchUser(UserRole::admin), 9, Json::array(), 200, Status::authorized, true, false},
        {"an inactive hub", branchUser(UserRole::platformOwner), 10, Json::array(), 200, Status::inactive, true, false},
        {"company-wide operation", branchUser(UserRole::operation, u"co1"_s, u"company"_s), 7, Json::array(), 200,
         Status::authorized, true, false},
        {"branch operation without a membership", branchUser(UserRole::operation, u"co1"_s, u"branch"_s), 7,
         Json::array(), 200, Status::accessDenied, true, false},
        {"a hub manager in force", branchUser(UserRole::hubManager), 7, Json::array({ended, inForce}), 200,
         Status::authorized, true, true},
        {"a hub manager whose membership ended", branchUser(UserRole::hubManager), 7, Json::array({ended}), 200,
         Status::accessDenied, true, false},
        {"a membership of another hub", branchUser(UserRole::hubManager), 7, Json::array({otherHub}), 200,
         Status::accessDenied, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend for each case gives it its own replies and its own request record. It has to
        // be in place before decide runs, or the reads would go to the fixture's backend.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", "/api/v1/hubs").reply(c.hubsStatus, listAnswer(hubs));
        caseBackend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array({{{"hub_id", c.id}}})));
        caseBackend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(c.memberships));
        const BranchAccessDecision decision = decide(c.profile, c.id);
        EXPECT_EQ(decision.status, c.status);
        EXPECT_EQ(decision.hub.has_value(), c.hub);
        EXPECT_EQ(decision.membership.has_value(), c.membership);
        // Manager parity comes with an authorized decision and a message with a refused one, so a
        // decision here holds exactly one of the two.
        EXPECT_EQ(decision.managerParity.has_value(), c.status == Status::authorized);
        EXPECT_EQ(decision.message.has_value(), c.status != Status::authorized);
        const QList<RecordedRequest> asked = caseBackend.requestsTo("GET", u"/api/v1/branch-memberships"_s);
        // Cases settled by the hub or by the role need no memberships, so the query is checked
        // only where one was sent; it then names both the user and the branch.
        if (!asked.isEmpty())
            EXPECT_EQ(asked.first().rawQueryString,
                      "user_id=u1&branch_id=" + QByteArray::number(c.id) + "&per_page=500");
    }
}

TEST_F(BranchWorkspaceTest, TheDirectoryListsTheCompanysHubsOrTheHubsOfTheUsersMemberships) {
    backend.on("GET", "/api/v1/hubs")
        .reply(200, listAnswer(Json::array({hubRow(3), hubRow(4, "co2"), hubRow(5, "co1", false), hubRow(6)})));
    backend.on("GET", "/api/v1/hubs/parity")
        .reply(200, listAnswer(Json::array({{{"hub_id", 3}, {"parity_status", "MISSING"}},
                                            {{"hub_id", 3}, {"parity_status", "MATCHED"}}})));
    // Hub 5 has three memberships with the primary one in the middle, so taking simply the first
    // or the last row would be caught. Hub 6 has only an inactive one.
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({branchMembershipRow(5, "u1", {{"id", "first"}}),
                                            branchMembershipRow(5, "u1", {{"id", "primary"}, {"is_primary", true}}),
                                            branchMembershipRow(5, "u1", {{"id", "later"}}),
                                            branchMembershipRow(6, "u1", {{"is_active", false}})})));
    const auto hubIds = [](const QList<BranchDirectoryEntry>& entries) {
        QList<qint64> ids;
        for (const BranchDirectoryEntry& entry : entries) ids << entry.hub.id;
        return ids;
    };
    // The company id is matched trimmed: " co1 " still finds hubs 3, 5 and 6. Inactive hub 5 stays
    // in the list, marked by isActive, and hub 4 of co2 goes.
    const QList<BranchDirectoryEntry> everyHub =
        waitForTask(signedIn(branchUser(UserRole::admin, u" co1 "_s)).read(branchDirectoryEntriesProvider.future()));
    EXPECT_EQ(hubIds(everyHub), (QList<qint64>{3, 5, 6}));
    EXPECT_TRUE(everyHub.first().managerParity->isMatched()) << "a later parity row replaces an earlier one";
    EXPECT_FALSE(everyHub[1].isActive);
    EXPECT_TRUE(everyHub.first().isVacantManager());
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).isEmpty());

    const QList<BranchDirectoryEntry> held =
        waitForTask(signedIn(branchUser(UserRole::hubManager)).read(branchDirectoryEntriesProvider.future()));
    EXPECT_EQ(hubIds(held), (QList<qint64>{5})) << "an inactive hub stays, a hub without a membership in force goes";
    EXPECT_EQ(held.first().membership->isPrimary, true);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).first().rawQueryString,
              "user_id=u1&per_page=500");

    // A merchant and an administrator with a blank company both get an empty list before anything
    // is sent; the earlier reads are still in the record, hence the count.
    const qsizetype before = backend.requests().size();
    for (const UserProfile& outside : {branchUser(UserRole::merchant), branchUser(UserRole::admin, u"  "_s)})
        EXPECT_TRUE(waitForTask(signedIn(outside).read(branchDirectoryEntriesProvider.future())).isEmpty());
    EXPECT_EQ(backend.requests().size(), before);
}

TEST_F(BranchWorkspaceTest, OverviewCountersLoadTogetherAndOneFailingNeverFailsThePage) {
    // The reply mixes rows the counters must sort out. The first four are couriers in force, among
    // them one who is both primary and helper; then come a hub manager, an operation user and a
    // disabled one, an inactive row, an ended one and one without a profile.
    const Json members = Json::array(
        {{{"is_primary", true}, {"profiles", {{"role", "courier"}}}},
         {{"assignment_function", "helper"}, {"profiles", {{"role", "courier"}}}},
         {{"is_primary", true}, {"assignment_function", "helper"}, {"profiles", {{"role", "courier"}}}},
         {{"assignment_function", "viewer"}, {"profiles", {{"role", "courier"}}}},
         {{"is_primary", true}, {"assignment_function", "manager"}, {"profiles", {{"role", "hub_manager"}}}},
         {{"is_primary", true}, {"profiles", {{"role", "operation"}}}},
         {{"is_primary", true}, {"profiles", {{"role", "operation"}, {"disabled_at", "2024-01-01"}}}},
         {{"is_primary", true}, {"is_active", false}, {"profiles", {{"role", "courier"}}}},
         {{"is_primary", true}, {"ended_at", "2000-01-01T00:00:00Z"}, {"profiles", {{"role", "courier"}}}},
         {{"is_primary", true}}});
    // The access decision runs before the counters and needs hub 7 in this reply to come out
    // authorized.
    backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(Json::array({hubRow(7)})));
    backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
    backend.on("GET", "/api/v1/branch-memberships").reply(200, listAnswer(members));
    backend.on("GET", "/api/v1/shipments").reply(403, R"({"message":"Forbidden"})");
    backend.on("GET", "/api/v1/runsheets").reply(200, R"({"data":[{"id":1}]})");
    // Only target 31 is used: 32 carries its hub id as text, which does not match the number 7,
    // and 33 is a courier. The rows sit one level deeper here, in data inside data.
    backend.on("GET", "/api/v1/dispatch-targets")
        .reply(
            200,
            R"({"data":{"data":[{"id":31,"target_type":"branch","hub_id":7},{"id":32,"target_type":"branch","hub_id":"7"},
                                        {"id":33,"target_type":"courier","hub_id":7}]}})");
    backend.on("GET", "/api/v1/manifests").reply(500, R"({"message":"down"})");
    const BranchOverviewData overview =
        waitForTask(signedIn(branchUser(UserRole::admin)).read(branchOverviewStatsProvider(7).future()));
    // 2, 1 and 1 add up to the four courier rows in force, so the one who is both primary and
    // helper counts once.
    EXPECT_EQ(overview.couriers, (MetricResult<CourierStats>(MetricSuccess<CourierStats>{{2, 1, 1}})));
    // The manager and the enabled operation user make up the two; the disabled account and the row
    // without a profile add nothing.
    EXPECT_EQ(overview.staff, (MetricResult<StaffStats>(MetricSuccess<StaffStats>{{1, 1, 0}})));
    EXPECT_EQ(overview.custodyShipments, MetricResult<qint64>(MetricPermissionDenied{})) << "a 403 is a refusal";
    EXPECT_EQ(overview.activeRunsheets, MetricResult<qint64>(MetricSuccess<qint64>{1})) << "no meta: the rows";
    EXPECT_EQ(overview.incomingTransfers, MetricResult<qint64>(MetricFailure{}));
    const QList<RecordedRequest> manifests = backend.requestsTo("GET", u"/api/v1/manifests"_s);
    ASSERT_EQ(manifests.size(), 1);
    EXPECT_EQ(manifests.first().rawQueryString, "target_ids=31&statuses=created%2Cin_transit&per_page=1");
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).first().rawQueryString,
              "current_hub_id=7&statuses%5B0%5D=created&statuses%5B1%5D=pending_pickup&statuses%5B2%5D=in_warehouse"
              "&statuses%5B3%5D=processing&statuses%5B4%5D=out_for_delivery&statuses%5B5%5D=rescheduled"
              "&statuses%5B6%5D=return_in_warehouse&statuses%5B7%5D=line_in_warehouse"
              "&statuses%5B8%5D=not_received_from_courier&per_page=1");
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/runsheets"_s).first().rawQueryString,
              "hub_id=7&status=active&per_page=1");
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).last().rawQueryString,
              "branch_id=7&is_active=1&per_page=500");

    try {
        waitForTask(signedIn(branchUser(UserRole::courier)).read(branchOverviewStatsProvider(7).future()));
        ADD_FAILURE() << "an unauthorized branch loads no counters";
    } catch (const StateError& error) {
        EXPECT_STREQ(error.what(), "Cannot load operational overview stats for unauthorized branch 7");
    }
}

TEST_F(BranchWorkspaceTest, CountersReadTotalsFromMetaAndABranchWithoutTargetsAsksForNoManifests) {
    const BranchWorkspaceRepository repository;
    backend.on("GET", "/api/v1/dispatch-targets")
        .reply(200, R"({"data":[{"id":1,"target_type":"courier","hub_id":7}]})");
    // The only target is a courier, so there is no id to ask manifests for and the count is 0
    // without a second request.
    EXPECT_EQ(waitForTask(repository.fetchIncomingTransfersCount(7)), 0);
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/manifests"_s).isEmpty());
    // This counter does not fall back to counting rows, unlike the runsheet counter above and
    // branchPageTotal below.
    backend.on("GET", "/api/v1/shipments").reply(200, R"({"data":[{"id":"s"}]})");
    EXPECT_EQ(waitForTask(repository.fetchOperationalCustodyCount(7)), 0) << "no meta: 0, whatever the rows";
    // A fraction is cut, 12.9 to 12. The text total "5" gives way to the two rows beside it, a
    // body with neither meta nor a list in data gives 0, and a total stands even with no data at
    // all.
    const struct {
        const char* answer;
        qint64 total;
    } cases[] = {
        {R"({"data":[],"meta":{"total":12.9}})", 12},
        {R"({"data":{"data":[{},{}],"meta":{"total":"5"}}})", 2},
        {R"({"data":{"rows":[]}})", 0},
        {R"({"meta":{"total":3}})", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(branchPageTotal(Json::parse(c.answer)), c.total);
    }
}

TEST(MetricRefusalTest, OnlyRefusalsOfAccessReadAsPermissionDenied) {
    // The text says permission denied at every status, so the 500 case shows that a backend
    // exception is judged by its status and not by its words.
    const auto backendError = [](int status) {
        return std::make_exception_ptr(BackendApiException(status, u"http_%1"_s.arg(status), u"permission denied"_s,
                                                           std::nullopt, {}, false, false));
    };
    EXPECT_TRUE(isMetricRefusal(backendError(401)));
    EXPECT_TRUE(isMetricRefusal(backendError(403)));
    EXPECT_FALSE(isMetricRefusal(backendError(500))) << "the server's words are not its text form";
    // Other exceptions carry no status and are judged by their text, where the capitals in NOT
    // ALLOWED make no difference.
    EXPECT_TRUE(isMetricRefusal(std::make_exception_ptr(std::runtime_error("ERROR: 42501 insufficient"))));
    EXPECT_TRUE(isMetricRefusal(std::make_exception_ptr(std::runtime_error("Action NOT ALLOWED"))));
    EXPECT_FALSE(isMetricRefusal(std::make_exception_ptr(std::runtime_error("timeout"))));
}
