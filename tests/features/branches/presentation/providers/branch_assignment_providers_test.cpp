/*
 * Runs the branch assignment repository and providers against a fake HTTP backend and checks both
 * the results and the requests sent to get them. Repository tests queue answers, wait for one task
 * and compare the query strings. Provider tests sign a user in, then read through the container,
 * where the user's role and company decide what may load. The last test keeps many views open and
 * counts what each invalidation reads again. Request counts start from a position noted in the
 * backend's log just before the action, so earlier traffic does not disturb them.
 */
#include "features/branches/presentation/providers/branch_assignment_providers.h"

#include "features/branches/branch_workspace_fixture.h"
#include "support/wait_until.h"

#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/repositories/branch_assignment_repository.h"
#include "features/branches/data/repositories/branch_mutation_repository.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/providers/branch_employee_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "framework/state/provider_subscription.h"

using namespace tarvo;

namespace {

// The profile argument replaces the default one entirely. A case that passes only a role therefore
// has no full name, rather than keeping "Sara".
Json assignmentRow(const std::string& profileId, const Json& membership = Json::object(),
                   const Json& profile = {{"full_name", "Sara"}, {"role", "operation"}}) {
    Json row = branchMembershipRow(7, profileId.c_str(), membership);
    row["profiles"] = profile;
    return row;
}

// The extra keys land beside "data" at the top level of the answer, which is where a reported
// total is read from.
QByteArray rowsAnswer(int count, const Json& extra = Json::object()) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) rows.push_back(assignmentRow("p" + std::to_string(i)));
    Json answer{{"data", rows}};
    for (const auto& [key, value] : extra.items()) answer[key] = value;
    return QByteArray::fromStdString(answer.dump());
}

// Returns profile ids, which stay distinct even where the full name is a placeholder or empty.
QStringList namesOf(const QList<BranchAssignmentItem>& items) {
    QStringList names;
    for (const BranchAssignmentItem& item : items) names << item.profileId;
    return names;
}

class BranchAssignmentsTest : public BranchWorkspaceTest {
protected:
    // Two hubs let a test change one and see whether the other was left alone.
    Json hubs = Json::array({hubRow(7), hubRow(9)});
    std::vector<ProviderSubscription> watching;

    // The manager ids carry the hub number, so a request for m7 or m9 shows which hub caused it.
    // The parity list is empty, so no hub has a parity row unless a test passes one itself.
    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        hubs[0]["manager_id"] = "m7";
        hubs[1]["manager_id"] = "m9";
        backend.on("GET", "/api/v1/hubs/parity").reply(200, listAnswer(Json::array()));
    }
    // The subscriptions belong to a container and the loading checks hold its address, so both are
    // dropped before the base class tears down its own state.
    void TearDown() override {
        watching.clear();
        loading.clear();
        BranchWorkspaceTest::TearDown();
    }
    // The hubs are serialised when this is called, so a change to them must come before it to be
    // seen.
    ProviderContainer& admin() {
        backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(hubs));
        return signedIn(branchUser(UserRole::admin));
    }
    // A fresh repository on each call carries nothing over between cases. Used inside waitForTask,
    // the temporary lives to the end of the full expression and so outlasts the task.
    BranchAssignmentRepository repository() {
        return BranchAssignmentRepository(std::make_shared<const BranchMutationRepository>());
    }
    // GET requests to the path since the `from`th whose query holds every one of the parts.
    qsizetype sent(const char* path, const QStringList& parts, qsizetype from) const {
        const QList<RecordedRequest>& all = backend.requests();
        return std::count_if(all.begin() + from, all.end(), [&](const RecordedRequest& request) {
            // Parts are matched as substrings of the raw, still encoded query. Callers end a part
            // with "&" where a longer number could match too, such as page=1 in page=10.
            const QString query = QString::fromUtf8(request.rawQueryString);
            return request.method == "GET" && request.path == QString::fromLatin1(path) &&
                   std::all_of(parts.begin(), parts.end(), [&](const QString& part) { return query.contains(part); });
        });
    }
    // True as well when nothing has been kept yet, so it only means something after keep has been
    // called.
    bool settled() const {
        return std::none_of(loading.begin(), loading.end(), [](const auto& isLoading) { return isLoading(); });
    }
    // The listener does nothing; the subscription itself matters, since it keeps the provider
    // watched and thus read again after an invalidation. The provider is copied into the check,
    // while the container is held by address and must outlive it.
    template <typename P>
    void keep(ProviderContainer& container, const P& provider) {
        watching.push_back(container.watch(provider, [](const auto&) {}));
        loading.push_back([&container, provider] { return container.read(provider).isLoading(); });
    }
    // Providers have different types, so each loading check is stored as a plain function.
    std::vector<std::function<bool()>> loading;
};

}  // namespace

TEST_F(BranchAssignmentsTest, ARosterPageAsksForACountOnlyWhenItsTotalIsUnknownAndThePageCouldBeOneOfSeveral) {
    FakeRoute& memberships = backend.on("GET", "/api/v1/branch-memberships");
    // A count is the answer to a second request and is absent where none may be sent. Seven rows
    // on page 1 are fewer than the twenty asked for, so they are the whole total; twenty rows may
    // have a next page, and a later page says nothing of those before it. A reported 61.9 is cut
    // to 61, page 0 is read as page 1, and a count answer without a total falls back to the 3 rows
    // at hand.
    const struct {
        const char* name;
        qint64 page;
        QByteArray answer;
        std::optional<QByteArray> count;
        qint64 total;
        qint64 readPage;
    } cases[] = {
        {"a reported total", 3, rowsAnswer(20, {{"total", 61.9}}), std::nullopt, 61, 3},
        {"a short first page", 0, rowsAnswer(7), std::nullopt, 7, 1},
        {"a full first page", 1, rowsAnswer(20), R"({"data":[{"total":45}]})", 45, 1},
        {"a later page", 2, rowsAnswer(3), R"({"data":[{"total":23}]})", 23, 2},
        {"a count without a total", 2, rowsAnswer(3), R"({"data":[]})", 3, 2},
    };
    // Answers go out in turn, so the whole script comes first.
    for (const auto& c : cases) {
        memberships.reply(200, c.answer);
        // Queued only where a second request is expected; a surplus answer would be taken by the
        // next case and shift all that follow.
        if (c.count) memberships.reply(200, *c.count);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = backend.requests().size();
        const auto page = waitForTask(repository().fetchPrimaryAssignments(7, c.page));
        EXPECT_EQ(page.total, c.total);
        EXPECT_EQ(page.page, c.readPage);
        const QList<RecordedRequest> asked = backend.requests().mid(before);
        // An assertion rather than an expectation, because the lines below index into this list.
        ASSERT_EQ(asked.size(), c.count ? 2 : 1);
        EXPECT_EQ(asked[0].rawQueryString, "branch_id=7&is_primary=1&assignment_function=operator&is_active=1&"
                                           "current_only=1&page=" + QByteArray::number(c.readPage) + "&per_page=20");
        // The count request repeats the filters but drops page and per_page, so it counts the same
        // rows the pages are drawn from.
        if (c.count)
            EXPECT_EQ(asked[1].rawQueryString,
                      "branch_id=7&is_primary=1&assignment_function=operator&is_active=1&current_only=1&count_only=1");
    }
}

TEST_F(BranchAssignmentsTest, DisabledAccountsAndManagerRowsLeaveThePageButNotItsTotal) {
    // A null profile differs from a disabled one: the row stays and gets placeholder values.
    Json bare = assignmentRow("bare");
    bare["profiles"] = nullptr;
    backend.on("GET", "/api/v1/branch-memberships")
        .reply(200, listAnswer(Json::array({
                        assignmentRow("kept", {{"assignment_function", "something"}}),
                        assignmentRow("off", Json::object(), {{"role", "courier"}, {"is_active", false}}),
                        assignmentRow("gone", Json::object(), {{"disabled_at", "2024-02-01T00:00:00Z"}}),
                        assignmentRow("boss", {{"assignment_function", "manager"}}),
                        bare,
                        assignmentRow("blank", Json::object(), {{"full_name", "   "}}),
                    })))
        .reply(200, listAnswer(Json::array({assignmentRow("x", Json::object(), {{"full_name", 3}})})));
    // Six rows arrive and three survive: off is inactive, gone has a disabled date and boss is a
    // manager. The total stays 6 because it is taken from the rows before they are filtered.
    const auto page = waitForTask(repository().fetchHelperAssignments(7, 1));
    EXPECT_EQ(namesOf(page.items), (QStringList{u"kept"_s, u"bare"_s, u"blank"_s}));
    EXPECT_EQ(page.total, 6);
    // An unrecognised function is read as operator, so the row is kept instead of being dropped.
    EXPECT_EQ(page.items[0].assignmentFunction, BranchAssignmentFunction::operator_);
    // Without a profile the name and role fall back to placeholders and the account counts as
    // active.
    EXPECT_EQ(page.items[1].fullName, u"مستخدم"_s);
    EXPECT_EQ(page.items[1].role, u"unknown"_s);
    EXPECT_TRUE(page.items[1].profileIsActive);
    EXPECT_EQ(page.items[2].fullName, QString()) << "blanks are a name, an empty one";
    EXPECT_EQ(backend.requests().first().queryValue(u"is_primary"_s), u"0"_s);
    EXPECT_EQ(backend.requests().first().queryValue(u"assignment_function"_s), u"helper"_s);

    // Takes the second queued answer, where the full name is a number. A wrong type throws, unlike
    // a missing or blank name.
    EXPECT_THROW(waitForTask(repository().fetchHelperAssignments(7, 1)), TypeError);
}

TEST_F(BranchAssignmentsTest, TheOfficialManagerComesFromTheirMembershipElseTheirProfile) {
    Hub hub = Hub::fromJson(hubs[0]);
    FakeRoute& memberships = backend.on("GET", "/api/v1/branch-memberships");
    FakeRoute& profiles = backend.on("GET", "/api/v1/profiles");
    const Json withPhone{{"full_name", "Mona"}, {"role", "hub_manager"}, {"phone", "0100"}};
    const Json disabled{{"full_name", "Mona"}, {"disabled_at", "2024-01-01T00:00:00Z"}};
    // A default parity row has the status UNKNOWN. Passed in beside a valid membership it shows
    // that the row's status wins over the MATCHED otherwise worked out from the membership.
    BranchManagerParity unknown;
    // The request count tells the path taken: none without a usable manager id, one when the
    // membership is enough, two when a disabled membership makes the lookup go on to the profile.
    const struct {
        const char* name;
        std::optional<QString> managerId;
        std::optional<Json> membership;
        std::optional<BranchManagerParity> parity;
        const char* status;
        const char* fullName;
        bool hasMembership;
        int requests;
    } cases[] = {
        {"no manager", std::nullopt, std::nullopt, std::nullopt, "NO_MANAGER", nullptr, false, 0},
        {"blank manager", u"  "_s, std::nullopt, std::nullopt, "NO_MANAGER", nullptr, false, 0},
        {"a membership", u" m7 "_s, assignmentRow("m7", {{"assignment_function", "manager"}}, withPhone), std::nullopt,
         "MATCHED", "Mona", true, 1},
        {"a disabled membership", u"m7"_s, assignmentRow("m7", {{"assignment_function", "manager"}}, disabled),
         std::nullopt, "NO_MEMBERSHIP", "مدير الفرع", false, 2},
        {"a parity row", u"m7"_s, assignmentRow("m7", {{"assignment_function", "manager"}}, withPhone), unknown,
         "UNKNOWN", "Mona", true, 1},
    };
    for (const auto& c : cases) {
        if (c.membership) memberships.reply(200, listAnswer(Json::array({*c.membership})));
        // This profile holds nothing but an id, so the expected name and role in that case are the
        // fallbacks.
        if (c.requests == 2) profiles.reply(200, listAnswer(Json::array({{{"id", "m7"}}})));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hub.managerId = c.managerId;
        const qsizetype before = backend.requests().size();
        const BranchOfficialManager manager = waitForTask(repository().fetchOfficialManager(hub, c.parity));
        EXPECT_EQ(manager.parityStatus, QString::fromUtf8(c.status));
        EXPECT_EQ(manager.hasMembership, c.hasMembership);
        EXPECT_EQ(manager.isMatched(), QString::fromUtf8(c.status) == u"MATCHED"_s);
        EXPECT_EQ(backend.requests().size() - before, c.requests);
        // A null name marks the cases without a manager. They sent no request, so the query check
        // below would have nothing to look at.
        if (!c.fullName) {
            EXPECT_FALSE(manager.hasOfficialManager());
            continue;
        }
        EXPECT_EQ(manager.profileId, u"m7"_s);
        EXPECT_EQ(manager.fullName, QString::fromUtf8(c.fullName));
        EXPECT_EQ(manager.role, u"hub_manager"_s);
        // The id is trimmed before it is sent: " m7 " and "m7" give the same query.
        EXPECT_EQ(backend.requests()[before].rawQueryString,
                  "branch_id=7&profile_id=m7&assignment_function=manager&is_active=1&current_only=1&per_page=1");
    }
}

TEST_F(BranchAssignmentsTest, ACandidateSearchSendsItsModeAndTrimmedTextAndReadsAtMostTwentyRows) {
    Json rows = Json::array();
    // Three rows more than the page size, to show that the surplus is cut even if the server sends
    // it.
    for (int i = 0; i < 23; ++i) rows.push_back({{"id", "c" + std::to_string(i)}, {"role", "courier"}});
    backend.on("GET", "/api/v1/profiles")
        .reply(200, QByteArray::fromStdString(Json{{"data", rows}, {"last_page", 3}}.dump()))
        .reply(200, listAnswer(Json::array({{{"id", "h1"}, {"role", "hub_manager"}}})));
    // More pages follow because page 2 is below the last page, 3. The search text is trimmed to
    // "Sa", and the commas between the roles travel as %2C.
    const BranchCandidatePage staff = waitForTask(repository().searchStaffCandidates(u"co1"_s, u"  Sa "_s, 2));
    EXPECT_EQ(staff.items.size(), 20);
    EXPECT_TRUE(staff.hasMore);
    EXPECT_EQ(backend.requests().last().rawQueryString,
              "company_id=co1&role=operation%2Chub_manager%2Ccourier&is_active=1&search=Sa&per_page=20&page=2");

    // Page -1 is raised to 1, and a search of blanks leaves the parameter out instead of sending
    // it empty.
    const BranchCandidatePage managers = waitForTask(repository().searchManagerCandidates(u"co1"_s, u"   "_s, -1));
    EXPECT_EQ(managers.page, 1);
    EXPECT_FALSE(managers.hasMore) << "no last page: this one is the last";
    EXPECT_EQ(backend.requests().last().rawQueryString, "company_id=co1&role=hub_manager&is_active=1&per_page=20&page=1");

    // A blank company gives an empty page at once, without asking the server, even though there is
    // a search text.
    const qsizetype before = backend.requests().size();
    EXPECT_EQ(waitForTask(repository().searchManagerCandidates(u" "_s, u"Mona"_s, 1)), BranchCandidatePage{});
    EXPECT_EQ(backend.requests().size(), before);
}

TEST_F(BranchAssignmentsTest, MovesGoOnlyToTheCompanysOtherActiveBranches) {
    // Each dropped hub fails one condition: 7 is the branch being left, 9 belongs to another
    // company, 10 is inactive and 11 has no active flag.
    backend.on("GET", "/api/v1/hubs")
        .reply(200, listAnswer(Json::array({hubRow(7), hubRow(8), hubRow(9, "co2"), hubRow(10, "co1", false),
                                            {{"id", 11}, {"name", "No flag"}, {"city", "Giza"}, {"company_id", "co1"}},
                                            hubRow(12)})));
    QList<qint64> ids;
    for (const Hub& hub : waitForTask(repository().fetchTargetBranches(u"co1"_s, 7))) ids << hub.id;
    EXPECT_EQ(ids, (QList<qint64>{8, 12})) << "an absent active flag is not the JSON true";
    // The query names no company, so the company and active conditions are applied to the rows
    // after they arrive.
    EXPECT_EQ(backend.requests().last().rawQueryString, "per_page=100");
}

TEST_F(BranchAssignmentsTest, PermissionsFollowTheRoleInsideTheBranchsCompany) {
    // The first flag is the one that covers the official manager; noManager clears only that one.
    const BranchAssignmentPermissions none, all{true, true, true, true}, noManager{false, true, true, true};
    // Only the platform owner is free of the company match. An admin needs a branch of the same
    // known company, and an operation user must also be company-wide, which still leaves the
    // manager flag off.
    const struct {
        const char* name;
        std::optional<UserProfile> profile;
        std::optional<QString> branchCompany;
        BranchAssignmentPermissions expected;
    } cases[] = {
        {"signed out", std::nullopt, u"co1"_s, none},
        {"platform owner elsewhere", branchUser(UserRole::platformOwner, u"co9"_s), u"co1"_s, all},
        {"admin", branchUser(UserRole::admin), u"co1"_s, all},
        {"admin of another company", branchUser(UserRole::admin), u"co2"_s, none},
        {"admin and a branch without company", branchUser(UserRole::admin), std::nullopt, none},
        {"company-wide operation", branchUser(UserRole::operation, u"co1"_s, u"company"_s), u"co1"_s, noManager},
        {"branch operation", branchUser(UserRole::operation, u"co1"_s, u"branch"_s), u"co1"_s, none},
        {"hub manager", branchUser(UserRole::hubManager), u"co1"_s, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProviderContainer& container = signedIn(c.profile);
        const BranchPermissionsKey key{c.branchCompany, 7};
        // Permissions are read synchronously below, so the profile must have loaded first. Signed
        // out also counts as having a value, namely no profile.
        ASSERT_TRUE(waitUntil([&] { return container.read(userProfileProvider).hasValue(); }));
        EXPECT_EQ(container.read(branchAssignmentPermissionsProvider(key)), c.expected);
    }
}

TEST_F(BranchAssignmentsTest, TheRostersAndManagerOfABranchTheUserMayNotOpenFailWithoutARead) {
    backend.on("GET", "/api/v1/hubs").reply(200, listAnswer(hubs));
    // The admin helper is not used here because the user must belong to co2, while hub 7 belongs
    // to co1.
    ProviderContainer& container = signedIn(branchUser(UserRole::admin, u"co2"_s));
    // Only StateError is turned into text; an exception of another kind escapes and fails the
    // test. A read that succeeds returns "no failure", which matches none of the expected
    // messages.
    const auto failure = [&](auto future) -> std::string {
        try {
            waitForTask(container.read(future));
        } catch (const StateError& error) {
            return error.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failure(branchPrimaryAssignmentsProvider(BranchRosterQuery{.hubId = 7}).future()),
              "Cannot load primary assignments for unauthorized branch 7");
    EXPECT_EQ(failure(branchHelperAssignmentsProvider(BranchRosterQuery{.hubId = 7}).future()),
              "Cannot load helper assignments for unauthorized branch 7");
    EXPECT_EQ(failure(branchOfficialManagerProvider(7).future()), "Cannot load official manager for unauthorized branch 7");
    // Access is decided before the memberships are asked for, so the refusal must leave no trace
    // on that route.
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/branch-memberships"_s).isEmpty());
}

TEST_F(BranchAssignmentsTest, AnAssignmentChangeReadsEveryViewOfItsBranchAndEveryRosterPageOnceWithManyViewsOpen) {
    // The reported total of 0 spares the count request, so each roster page costs exactly one read
    // and the numbers below stay simple.
    backend.on("GET", "/api/v1/branch-memberships").reply(200, R"({"data":[],"total":0})");
    backend.on("GET", "/api/v1/profiles").reply(200, listAnswer(Json::array()));
    ProviderContainer& container = admin();
    // Each hub gets nine views: two pages of both rosters plus five single ones, eighteen in all.
    for (const qint64 hub : {7, 9}) {
        for (const qint64 page : {1, 2}) {
            keep(container, branchPrimaryAssignmentsProvider(BranchRosterQuery{.hubId = hub, .page = page}));
            keep(container, branchHelperAssignmentsProvider(BranchRosterQuery{.hubId = hub, .page = page}));
        }
        keep(container, branchOfficialManagerProvider(hub));
        keep(container, branchEmployeesRosterProvider(hub));
        keep(container, branchCouriersListProvider(hub));
        keep(container, branchOverviewStatsProvider(hub));
        keep(container, branchCandidatesProvider(BranchCandidateQuery{.companyId = u"co1"_s, .hubId = hub}));
    }
    // The first load must be finished before counting starts, or its requests would be mixed with
    // those of the first change.
    ASSERT_TRUE(waitUntil([&] { return settled(); }, std::chrono::seconds(60)));

    // A move touches both of its branches. When source and target are the same hub it must cost no
    // more than a plain assignment change, so hub 7 is still read once, not twice.
    const struct {
        const char* name;
        std::function<void()> change;
        int readsOfHub9;  // 1 when the change touched hub 9 as well
    } changes[] = {
        {"assignment", [&] { invalidateBranchAssignments(container, 7); }, 0},
        {"move", [&] { invalidateBranchMove(container, 7, 9); }, 1},
        {"move within the branch", [&] { invalidateBranchMove(container, 7, 7); }, 0},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const qsizetype from = backend.requests().size();
        c.change();
        ASSERT_TRUE(waitUntil([&] { return settled(); }, std::chrono::seconds(60)));
        for (const qint64 hub : {7, 9}) {
            const QString branch = u"branch_id=%1&"_s.arg(hub);
            SCOPED_TRACE(hub);
            // Roster pages are expected again for both hubs after every change, even where only
            // hub 7 was touched; the other views follow the changed hubs.
            for (const char* function : {"is_primary=1&assignment_function=operator", "is_primary=0&assignment_function=helper"})
                for (const char* page : {"page=1&", "page=2&"})
                    EXPECT_EQ(sent("/api/v1/branch-memberships", {branch, QString::fromLatin1(function), QString::fromLatin1(page)}, from), 1)
                        << function << page << ": every roster page, of every branch";
            // Hub 7 is part of every change, so its own views are read once each; hub 9 follows
            // the table, with 0 or 1.
            const int own = hub == 7 ? 1 : c.readsOfHub9;
            EXPECT_EQ(sent("/api/v1/branch-memberships", {u"profile_id=m%1"_s.arg(hub)}, from), own) << "manager";
            EXPECT_EQ(sent("/api/v1/profiles", {u"id=m%1"_s.arg(hub)}, from), 2 * own)
                << "the manager's profile, for the manager card and the employees";
            // The employees' query has per_page directly after the branch id, which keeps it apart
            // from the one below, where is_active stands between them.
            EXPECT_EQ(sent("/api/v1/branch-memberships", {u"branch_id=%1&per_page=500"_s.arg(hub)}, from), own)
                << "employees";
            // Couriers and overview send the same query, so they cannot be told apart here and are
            // counted together as two.
            EXPECT_EQ(sent("/api/v1/branch-memberships", {u"branch_id=%1&is_active=1&per_page=500"_s.arg(hub)}, from),
                      2 * own)
                << "couriers and the overview's member counts";
        }
        // One candidate page is open per hub, and both are read again whatever the change, so the
        // number does not depend on hub 9.
        EXPECT_EQ(sent("/api/v1/profiles", {u"company_id=co1"_s}, from), 2) << "both candidate pages";
        // With no parts to match, every GET to this exact path counts; the parity route has a
        // longer path and stays out. That makes 1 for a change to hub 7 and 2 for the move from 7
        // to 9.
        EXPECT_EQ(sent("/api/v1/hubs", {}, from), 1 + c.readsOfHub9) << "each access decision once";
    }
}
