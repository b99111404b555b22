/*
 * Covers the follow-up providers from key to request to save. A query key decides which watchers
 * share one read; a save sends a PUT, refuses a second save while one runs, and on success makes
 * the summary and the person's assigned branches load again. A sign-in by another user also renews
 * the summary. The provider tests watch first, wait until the request is recorded and only then
 * act, since the later counts are measured from there. The selection helpers at the end are plain
 * functions over summary rows.
 */
#include "features/branches/presentation/providers/employee_followup_actions.h"
#include "features/branches/presentation/providers/employee_followup_providers.h"
#include "features/branches/presentation/providers/followup_selection.h"

#include "features/branches/branch_workspace_fixture.h"

#include "core/network/laravel/backend_session.h"
#include "core/network/laravel/laravel_auth_events.h"

#include "support/reply_gate.h"
#include "support/wait_until.h"

#include <algorithm>
#include <vector>

using namespace tarvo;

namespace {

FollowupShipmentQuery query(std::optional<QStringList> statuses, std::optional<QString> q = std::nullopt,
                            qint64 hubId = 4) {
    return FollowupShipmentQuery{hubId, std::move(statuses), std::move(q)};
}

class EmployeeFollowupProvidersTest : public BranchWorkspaceTest {
protected:
    // Each test starts with empty or minimal replies and an operation user signed in. The replies
    // are registered before signedIn, so no provider can ask before there is an answer.
    void SetUp() override {
        BranchWorkspaceTest::SetUp();
        backend.on("GET", "/api/v1/followup/shipments").reply(200, R"({"rows":[]})");
        backend.on("GET", "/api/v1/followup/summary").reply(200, R"({"data":[]})");
        backend.on("GET", "/api/v1/followup/assignments/p1").reply(200, R"({"data":[1]})");
        signedIn(branchUser(UserRole::operation));
    }
    EmployeeFollowupActions& actions() { return container_->read(employeeFollowupActionsProvider.notifier()); }
    qsizetype requestsTo(const char* method, const char* path) const {
        return backend.requestsTo(method, QString::fromUtf8(path)).size();
    }
};

}  // namespace

TEST(FollowupShipmentQueryTest, NoStatusListDiffersFromAnEmptyOne) {
    // Order and repetition of statuses count, so lost, damaged and damaged, lost are two keys, and
    // lost twice differs from lost once.
    const struct {
        const char* name;
        FollowupShipmentQuery a;
        FollowupShipmentQuery b;
        bool equal;
    } cases[] = {
        {"both without statuses and search", query(std::nullopt), query(std::nullopt), true},
        {"absent and empty statuses", query(std::nullopt), query(QStringList()), false},
        {"both empty", query(QStringList()), query(QStringList()), true},
        {"same statuses", query(QStringList{u"lost"_s}), query(QStringList{u"lost"_s}), true},
        {"statuses in another order", query(QStringList{u"lost"_s, u"damaged"_s}),
         query(QStringList{u"damaged"_s, u"lost"_s}), false},
        {"one status more", query(QStringList{u"lost"_s}), query(QStringList{u"lost"_s, u"lost"_s}), false},
        {"absent and given search", query(std::nullopt), query(std::nullopt, u"a"_s), false},
        {"another branch", query(std::nullopt), query(std::nullopt, std::nullopt, 5), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
        // Equal keys must hash alike or a shared read would not be found. Unequal keys may
        // collide, so nothing is asked of their hashes.
        if (c.equal) EXPECT_EQ(qHash(c.a), qHash(c.b));
    }
}

TEST_F(EmployeeFollowupProvidersTest, EqualKeysShareOneReadAndAbsentAndEmptyStatusesAreReadApart) {
    std::vector<ProviderSubscription> watching;
    for (const FollowupShipmentQuery& key :
         {query(std::nullopt), query(std::nullopt), query(QStringList()), query(QStringList{u"lost"_s}, u" x "_s)})
        watching.push_back(container_->watch(followupShipmentsProvider(key), [](const auto&) {}));
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/followup/shipments") == 3; }));
    // The three reads go out together, so they may arrive in any order.
    QList<QByteArray> queries;
    for (const RecordedRequest& request : backend.requestsTo("GET", u"/api/v1/followup/shipments"_s))
        queries << request.rawQueryString;
    std::sort(queries.begin(), queries.end());
    // Four watchers make three requests. Absent and empty statuses are read apart although both
    // send the same query, and the search goes out trimmed from " x " to x.
    EXPECT_EQ(queries, (QList<QByteArray>{"hub_id=4&limit=200", "hub_id=4&limit=200",
                                          "hub_id=4&limit=200&statuses=lost&q=x"}));
}

TEST_F(EmployeeFollowupProvidersTest, ASaveWhileAnotherRunsSendsNothingAndSuccessRereadsTheViews) {
    ProviderSubscription ids = container_->watch(employeeFollowupHubIdsProvider(u"p1"_s), [](const auto&) {});
    ProviderSubscription summary = container_->watch(followupSummaryProvider, [](const auto&) {});
    // These two reads are requests 1 and 2, which makes the held PUT number 3 and lets each later
    // reread show as a second request.
    ASSERT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/followup/summary") == 1 &&
               requestsTo("GET", "/api/v1/followup/assignments/p1") == 1;
    }));
    ReplyGate held;
    backend.on("PUT", "/api/v1/followup/assignments/p1").reply(FakeReply(200, "{}").heldBy(held));
    QCoro::Task<bool> first = actions().setBranches({2, 3}, u"p1"_s);
    ASSERT_TRUE(backend.waitForRequest(3));
    // The first PUT is still held, so this call returns false without sending anything; the count
    // of one PUT below confirms it.
    EXPECT_FALSE(waitForTask(actions().setBranches({5}, u"p1"_s)));
    held.release();
    EXPECT_TRUE(waitForTask(std::move(first)));
    EXPECT_EQ(requestsTo("PUT", "/api/v1/followup/assignments/p1"), 1);
    EXPECT_TRUE(waitUntil([&] {
        return requestsTo("GET", "/api/v1/followup/summary") == 2 &&
               requestsTo("GET", "/api/v1/followup/assignments/p1") == 2;
    }));
    EXPECT_FALSE(container_->read(employeeFollowupActionsProvider).hasError());
}

TEST_F(EmployeeFollowupProvidersTest, AFailedSaveIsTheStateAndFalseAndRereadsNothing) {
    ProviderSubscription summary = container_->watch(followupSummaryProvider, [](const auto&) {});
    ASSERT_TRUE(waitUntil([&] { return requestsTo("GET", "/api/v1/followup/summary") == 1; }));
    backend.on("PUT", "/api/v1/followup/assignments/p1").reply(422, R"({"message":"no"})");
    EXPECT_FALSE(waitForTask(actions().setBranches({2}, u"p1"_s)));
    EXPECT_TRUE(container_->read(employeeFollowupActionsProvider).hasError());
    EXPECT_EQ(requestsTo("GET", "/api/v1/followup/summary"), 1);
    // Drops the scripted 422 so that only the 200 answers; the save that then succeeds also clears
    // the error left in the state.
    backend.on("PUT", "/api/v1/followup/assignments/p1").clear().reply(200, "{}");
    EXPECT_TRUE(waitForTask(actions().setBranches({2}, u"p1"_s)));
    EXPECT_FALSE(container_->read(employeeFollowupActionsProvider).hasError());
}

TEST_F(EmployeeFollowupProvidersTest, AnotherUsersSignInReadsTheFollowUpSummaryAgain) {
    backend.on("GET", "/api/v1/followup/summary")
        .clear()
        .reply(200, R"({"data":[{"hub_id":1,"hub_name":"A"}]})")
        .reply(200, R"({"data":[{"hub_id":2,"hub_name":"B"}]})");
    ProviderSubscription summary = container_->watch(followupSummaryProvider, [](const auto&) {});
    // Gives -1 while loading, without a value or on an empty list, so waiting for 2 cannot end on
    // a state that is still being read.
    const auto shownHub = [&] {
        const AsyncValue<QList<Json>>& state = container_->read(followupSummaryProvider);
        return state.isLoading() || !state.hasValue() || state.value().isEmpty()
                   ? qint64(-1)
                   : state.value().first()["hub_id"].get<qint64>();
    };
    ASSERT_TRUE(waitUntil([&] { return shownHub() == 1; }));
    // The session is seeded before the event, so that the reread it sets off finds the new user in
    // place.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    ASSERT_TRUE(waitUntil([&] { return shownHub() == 2; }));
    EXPECT_EQ(requestsTo("GET", "/api/v1/followup/summary"), 2);
    // Session and events are shared instances that outlive the test, so the user is signed out
    // again here for the tests that follow.
    BackendSession::instance().clear();
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedOut);
}

TEST(FollowupSelectionTest, TheSelectedBranchFallsBackToTheFirstRow) {
    const QList<Json> summary{Json{{"hub_id", 3}, {"hub_name", "A"}}, Json{{"hub_id", 8}}, Json{{"hub_name", "C"}}};
    const struct {
        const char* name;
        std::optional<qint64> selected;
        int shown;
    } cases[] = {
        {"nothing selected", std::nullopt, 0},
        {"a listed branch", 8, 1},
        {"a branch that disappeared", 99, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares addresses: the result points into the list passed in and is valid only as long
        // as that list. Unknown branch 99 falls back to row 0, and an empty list gives nullptr.
        EXPECT_EQ(selectedFollowupRow(summary, c.selected), &summary[c.shown]);
    }
    EXPECT_EQ(selectedFollowupRow({}, 3), nullptr);
    EXPECT_EQ(followupRowHubId(summary[2]), std::nullopt);
}

TEST(FollowupSelectionTest, TheListKeyTakesOneStatusOrNoneAndTheTrimmedSearch) {
    // A search of blanks becomes no search, so it shares the key of a query without one; a single
    // status becomes a list of one.
    EXPECT_EQ(followupListQuery(3, std::nullopt, u"   "_s), query(std::nullopt, std::nullopt, 3));
    EXPECT_EQ(followupListQuery(3, u"lost"_s, u" AWB 1 "_s), query(QStringList{u"lost"_s}, u"AWB 1"_s, 3));
    EXPECT_EQ(followupFilterStatuses().size(), 15);
    EXPECT_EQ(followupFilterStatuses().first(), u"created"_s);
    EXPECT_EQ(followupFilterStatuses().last(), u"damaged"_s);
}
