/*
 * Runs the branch repository against a fake HTTP backend that answers by method and path and
 * records each request in order. The tests check what is sent, what is refused before sending, and
 * how answers and failures come back. Moves, manager and scope changes and help grants fail with a
 * BranchServerException, or with BranchResultUnreadable when the server accepted the change but
 * its answer can't be read. Guarded bulk assignment instead returns one outcome per shipment, and
 * the staff scope report lets a TypeError through.
 */
#include "features/branches/data/repositories/branch_mutation_repository.h"

#include "features/shipment/shipment_backend_fixture.h"

#include "core/utils/iso_date_time.h"
#include "features/branches/data/models/branch_candidate.h"
#include "features/branches/data/models/branch_mutation_results.h"
#include "features/branches/data/models/branch_server_exception.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/branches/data/models/legacy_usage_entry.h"
#include "features/branches/data/models/staff_scope_report_entry.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <functional>

using namespace tarvo;

namespace {

// The trailing Z makes this a UTC time, so adding days or seconds to it doesn't depend on the
// machine's time zone.
const QDateTime helpStart = QDateTime::fromString(u"2024-06-01T08:00:00Z"_s, Qt::ISODate);

class BranchMutationRepositoryTest : public ShipmentBackendTest {
protected:
    // The tests swap backends under this one object, so it has to find the backend in use at each
    // call rather than hold on to the first.
    BranchMutationRepository repository;

    // The branch failure a change ended with; a test failure when it succeeded or failed otherwise.
    template <typename R>
    BranchServerException failureOf(QCoro::Task<R> change, bool unreadable = false) {
        // The unreadable failure must be caught first, because the BranchServerException clause
        // would take it too and the two cases could no longer be told apart. Any other exception
        // leaves this function and fails the test through GoogleTest.
        try {
            waitForTask(std::move(change));
        } catch (const BranchResultUnreadable& failure) {
            EXPECT_TRUE(unreadable) << "the server took the change";
            return failure;
        } catch (const BranchServerException& failure) {
            EXPECT_FALSE(unreadable) << "the change was refused";
            return failure;
        }
        // ADD_FAILURE only records the failure and doesn't leave the function, so an empty
        // exception is returned to let the caller finish its checks.
        ADD_FAILURE() << "the change did not fail";
        return BranchServerException({}, {});
    }
};

}  // namespace

TEST_F(BranchMutationRepositoryTest, EachChangeSendsItsOwnRequestWithTheReasonTrimmedOrLeftOut) {
    // One answer serves every change in the table: the id is what a membership answer needs, and a
    // help grant also needs started_at.
    backend.onPrefix("POST", u"/api/v1/"_s).reply(200, R"({"data":{"id":"m-9","started_at":"2024-06-01T08:00:00Z"}})");
    const QDateTime helpEnd = helpStart.addDays(2);
    const struct {
        const char* name;
        // Held as a function so that the request goes out inside the loop. Calling the repository
        // while the table is built would send all the requests before the first check.
        std::function<void()> change;
        const char* path;
        // What is missing matters as much as what is there: the help's start and the scope's
        // reason are passed in but must not be sent, and a reason of blanks drops its key instead
        // of sending an empty text.
        std::string body;
    } cases[] = {
        {"move", [&] { waitForTask(repository.moveProfileBranch(u"p1"_s, u"  new shift  "_s, 4)); },
         "/api/v1/staff/p1/move", R"({"hub_id":4,"reason":"new shift"})"},
        {"move without a reason", [&] { waitForTask(repository.moveProfileBranch(u"p1"_s, u"   "_s, 4)); },
         "/api/v1/staff/p1/move", R"({"hub_id":4})"},
        {"manager", [&] { waitForTask(repository.assignBranchManager(3, u"p2"_s, std::nullopt)); },
         "/api/v1/hubs/3/manager", R"({"profile_id":"p2"})"},
        {"help, without its start",
         [&] { waitForTask(repository.grantBranchHelp(helpEnd, 5, u"p3"_s, u"cover"_s, helpStart)); },
         "/api/v1/staff/p3/help",
         R"({"hub_id":5,"ends_at":")" + isoDateTimeText(helpEnd).toStdString() + R"(","reason":"cover"})"},
        {"scope, without its reason",
         [&] { waitForTask(repository.classifyStaffScope(u"p4"_s, u"why"_s, u"company"_s)); }, "/api/v1/staff/p4/scope",
         R"({"scope":"company"})"},
        {"guarded assignment", [&] { waitForTask(repository.assignCourierGuarded(u"c1"_s, u"s1"_s, u" hq "_s)); },
         "/api/v1/shipments/s1/assign-courier", R"({"courier_id":"c1","reason":"hq"})"},
        {"guarded unassignment", [&] { waitForTask(repository.unassignCourierGuarded(u"s/1"_s)); },
         "/api/v1/shipments/s/1/unassign-courier", "{}"},
    };
    qsizetype sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // The counter grows by one per case, so a change that sends nothing or sends twice is
        // caught. It is an ASSERT because the next line needs a last request to exist.
        ASSERT_EQ(backend.requests().size(), ++sent);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.path, QString::fromUtf8(c.path));
        EXPECT_THAT(request.body, JsonIs(c.body));
    }
    // The decoded path in the table looks the same whether or not the slash in the id "s/1" was
    // escaped; only the raw path shows it. Unescaped, the id would split into two segments and
    // address another route.
    EXPECT_EQ(backend.requests().last().rawPath, "/api/v1/shipments/s%2F1/unassign-courier") << "one segment";
}

TEST_F(BranchMutationRepositoryTest, LocalChecksRefuseBeforeAnyRequest) {
    // This backend would accept every POST, so a failure below can only come from the repository's
    // own checks.
    backend.onPrefix("POST", u"/api/v1/"_s).reply(200, R"({"data":{"id":"m-9","started_at":"2024-06-01T08:00:00Z"}})");
    // The end must lie strictly after the start: the same moment is refused, while one second
    // later passes further down.
    const BranchServerException sameMoment = failureOf(repository.grantBranchHelp(helpStart, 5, u"p"_s, {}, helpStart));
    EXPECT_EQ(sameMoment.code(), u"expired_helper"_s);
    EXPECT_EQ(sameMoment.message(), u"المساعدة المؤقتة تحتاج تاريخ نهاية بعد تاريخ البداية."_s);
    // The scope is compared exactly, so "Company" with a capital fails just as an empty or an
    // unknown one does.
    for (const QString& scope : {QString(), u"Company"_s, u"hq"_s}) {
        SCOPED_TRACE(scope.toStdString());
        const BranchServerException refused = failureOf(repository.classifyStaffScope(u"p"_s, {}, scope));
        EXPECT_EQ(refused.code(), u"invalid_branch_assignment"_s);
        EXPECT_EQ(refused.message(), u"النطاق المختار غير صالح (شركة / فرع فقط)."_s) << "Arabic in both languages";
    }
    EXPECT_TRUE(backend.requests().isEmpty());
    const HelpGrantResult granted =
        waitForTask(repository.grantBranchHelp(helpStart.addSecs(1), 5, u"p"_s, {}, helpStart));
    EXPECT_EQ(granted.endedAt, helpStart.addSecs(1)) << "the end sent stands when the answer has none";
    EXPECT_EQ(backend.requests().size(), 1);
}

TEST_F(BranchMutationRepositoryTest, RefusalsCarryTheirBranchCodeAndUnreadableAnswersFailAsUnknown) {
    const struct {
        const char* name;
        FakeReply reply;
        // Tells whether the server took the change. A refusal or a lost connection is an ordinary
        // failure, but a 200 answer with a missing or numeric id means the change was accepted, so
        // a caller shouldn't treat it as one that never happened.
        bool unreadable;
        const char* code;
    } cases[] = {
        {"a workload refusal", FakeReply(422, R"({"message":"Cannot move profile with active workload"})"), false,
         "workload_conflict"},
        {"an unknown refusal", FakeReply(500, R"({"message":"boom"})"), false, "unknown"},
        {"a lost connection", FakeReply::dropped(), false, "unknown"},
        {"no membership id", FakeReply(200, R"({"data":{"user_id":"p1"}})"), true, "unknown"},
        {"a numeric membership id", FakeReply(200, R"({"id":12})"), true, "unknown"},
        {"a numeric user id", FakeReply(200, R"({"id":"m1","user_id":7})"), true, "unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh backend, so no reply or request is left over from the one before.
        // The client is declared after it and is therefore released first.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("POST", "/api/v1/staff/p1/move").reply(c.reply);
        const BranchServerException failure = failureOf(repository.moveProfileBranch(u"p1"_s, {}, 4), c.unreadable);
        EXPECT_EQ(failure.code(), QString::fromUtf8(c.code));
        EXPECT_TRUE(failure.details()) << "the wrapped failure is kept for support";
    }
    // The backends of the loop are gone by now, so a living one has to be put in use before the
    // repository is called again.
    FakeBackend lastBackend;
    std::shared_ptr<LaravelTarvoBackend> lastClient;
    useBackend(lastBackend, lastClient);
    lastBackend.on("POST", "/api/v1/staff/p1/move")
        .reply(422, R"({"message":"Cannot move profile with active workload"})");
    // The message is the one for the code in the current language, not the server's own words.
    EXPECT_EQ(failureOf(repository.moveProfileBranch(u"p1"_s, {}, 4)).message(),
              u"Cannot reassign account while active runsheets or shipments remain in custody."_s);
    lastBackend.on("POST", "/api/v1/staff/p1/help")
        .reply(200, R"({"data":{"id":"m1","ended_at":"2024-06-03T00:00:00Z"}})");
    // A missing end is filled in from the request, as the local checks test shows, but a missing
    // start is not: the answer holds an id and an end and still counts as unreadable.
    EXPECT_EQ(failureOf(repository.grantBranchHelp(helpStart.addDays(1), 5, u"p1"_s, {}, helpStart), true).code(),
              u"unknown"_s)
        << "a help grant's answer must name its start";
}

TEST_F(BranchMutationRepositoryTest, GuardedCourierChangesNeverThrowButSayHowEachShipmentEnded) {
    // The replies vary on purpose. "a" wraps its mode in data, "b" has it at the top level but as
    // a number, "c" is refused, and "d" gives no mode at all.
    backend.on("POST", "/api/v1/shipments/a/assign-courier")
        .reply(200, R"({"data":{"assignment_mode":"hq_override"}})");
    backend.on("POST", "/api/v1/shipments/b/assign-courier").reply(200, R"({"assignment_mode":3})");
    backend.on("POST", "/api/v1/shipments/c/assign-courier")
        .reply(422, R"({"message":"HQ override requires a mandatory non-empty reason"})");
    backend.on("POST", "/api/v1/shipments/d/assign-courier").reply(200, "{}");
    const CourierBulkOutcome bulk = waitForTask(
        repository.assignCourierBulkGuarded(u"k1"_s, std::nullopt, {u"a"_s, u"b"_s, u"c"_s, u""_s, u"d"_s}));
    const QString unknown = u"Unable to complete branch operation. Please try again."_s;
    // There is one outcome per id in the order given, the blank one included, and a failure
    // doesn't stop the ones after it. "b" counts as failed despite its 200 because its mode can't
    // be read, while "d" succeeds with an unknown mode.
    EXPECT_EQ(bulk.outcomes, (QList<CourierGuardOutcome>{
                                 {u"a"_s, true, {}, {}, CourierAssignmentMode::hqOverride},
                                 {u"b"_s, false, u"unknown"_s, unknown},
                                 {u"c"_s, false, u"override_reason_required"_s,
                                  u"Assigning outside the home branch requires a documented override reason."_s},
                                 {u""_s, false, u"unknown"_s, unknown},
                                 {u"d"_s, true, {}, {}, CourierAssignmentMode::unknown}}));
    QStringList order;
    // The path begins with a slash, so field 0 is empty, fields 1 to 3 are api, v1 and shipments,
    // and field 4 is the shipment id.
    for (const RecordedRequest& request : backend.requests()) order << request.path.section(u'/', 4, 4);
    EXPECT_EQ(order, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s})) << "in turn; a blank id sends nothing";
    // "c" does ask for a reason, but "b" and the blank id failed for other causes, which a reason
    // wouldn't cure.
    EXPECT_FALSE(bulk.needsOverrideReason());
    EXPECT_FALSE(bulk.allOk());

    // An empty selection counts as all assigned, because nothing failed, and the request count
    // stays at 4.
    const CourierBulkOutcome none = waitForTask(repository.assignCourierBulkGuarded(u"k1"_s, u"r"_s, {}));
    EXPECT_TRUE(none.outcomes.isEmpty());
    EXPECT_TRUE(none.allOk());
    EXPECT_FALSE(none.needsOverrideReason());
    EXPECT_EQ(backend.requests().size(), 4);

    backend.on("POST", "/api/v1/shipments/a/unassign-courier")
        .reply(200, R"({"assignment_mode":"already_unassigned"})");
    EXPECT_EQ(waitForTask(repository.unassignCourierGuarded(u"a"_s)).mode, CourierAssignmentMode::alreadyUnassigned);
}

TEST(CourierBulkOutcomeTest, AnOverrideReasonIsNeededOnlyWhenEveryFailureAsksForOne) {
    const CourierGuardOutcome ok{u"a"_s, true, {}, {}};
    const CourierGuardOutcome override{u"b"_s, false, u"override_reason_required"_s, u"m"_s};
    const CourierGuardOutcome workload{u"c"_s, false, u"workload_conflict"_s, u"m"_s};
    const struct {
        const char* name;
        // With no failure the answer is false, not true by default, so both the empty and the
        // all-assigned list need no reason. Successes are ignored: {ok, override} needs one, while
        // {override, workload} doesn't, because a reason would leave the workload conflict
        // standing.
        QList<CourierGuardOutcome> outcomes;
        bool needed;
    } cases[] = {
        {"none", {}, false},
        {"all assigned", {ok, ok}, false},
        {"one override among successes", {ok, override}, true},
        {"every failure an override", {override, override}, true},
        {"an override and a workload conflict", {override, workload}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CourierBulkOutcome{c.outcomes}.needsOverrideReason(), c.needed);
    }
    EXPECT_EQ(courierAssignmentModeFromServer(u"branch_helper"_s), CourierAssignmentMode::branchHelper);
    // A mode name that isn't known reads like a missing one instead of failing, so an assignment
    // the server made still counts as made.
    EXPECT_EQ(courierAssignmentModeFromServer(u"assigned"_s), CourierAssignmentMode::unknown);
    EXPECT_EQ(courierAssignmentModeFromServer(std::nullopt), CourierAssignmentMode::unknown);
}

TEST_F(BranchMutationRepositoryTest, ReadsCountWorkloadsAndFilterTheRoleDirectory) {
    // Created and active runsheets count while the closed one doesn't, and the row "x" is skipped
    // because it isn't an object, which leaves 2. Of the shipments only the two out for delivery
    // count. The replies also cover both list shapes, a page nested in data and a plain list.
    backend.on("GET", "/api/v1/runsheets")
        .reply(200, R"({"data":{"data":[{"status":"created"},{"status":"active"},{"status":"closed"},"x"]}})");
    backend.on("GET", "/api/v1/shipments")
        .reply(200, R"({"data":[{"status":"out_for_delivery"},{"status":"out_for_delivery"},{"status":"delivered"}]})");
    EXPECT_EQ(waitForTask(repository.fetchActiveWorkload(u"c7"_s)), (ActiveWorkload{2, 2}));
    ASSERT_EQ(backend.requests().size(), 2);
    EXPECT_EQ(backend.requests()[0].rawQueryString, "courier_id=c7&per_page=100");
    EXPECT_EQ(backend.requests()[1].path, u"/api/v1/shipments"_s) << "after the runsheets";

    // The company is checked again on the rows that come back: "p2" belongs to c2 and is dropped,
    // while "p3" names no company and is kept. The name may stand in the nested profile or on the
    // row itself.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, R"({"data":[{"id":"p1","company_id":"c1","profile":{"full_name":"Mona"}},
                               {"id":"p2","company_id":"c2"},{"id":"p3","full_name":"Sara"}]})");
    QStringList kept;
    for (const BranchCandidate& candidate : waitForTask(repository.fetchRoleDirectory(u"hub_manager"_s, u"c1"_s)))
        kept << candidate.id + u':' + candidate.fullName;
    EXPECT_EQ(kept, (QStringList{u"p1:Mona"_s, u"p3:Sara"_s}));
    EXPECT_EQ(backend.requests().last().rawQueryString, "role=hub_manager&company_id=c1&is_active=true&per_page=300");
    // Without a company all three rows are kept, and the query leaves the company key out rather
    // than sending it empty.
    EXPECT_EQ(waitForTask(repository.fetchRoleDirectory(u"courier"_s, std::nullopt)).size(), 3);
    EXPECT_EQ(backend.requests().last().rawQueryString, "role=courier&is_active=true&per_page=300");

    // The two replies are used in turn, the first by the next report fetch and the second by the
    // one at the end. A row that isn't an object, like 7, is skipped, but an object with a numeric
    // profile_id makes the whole read throw.
    backend.on("GET", "/api/v1/staff-scope-report")
        .reply(200, R"({"data":{"data":[{"profile_id":"p1"},7]}})")
        .reply(200, R"({"data":[{"profile_id":9}]})");
    backend.on("GET", "/api/v1/admin/branch-telemetry").reply(200, R"({"data":[{"legacy_action":"assign"}]})");
    EXPECT_EQ(waitForTask(repository.fetchStaffScopeReport()).size(), 1);
    EXPECT_EQ(waitForTask(repository.fetchLegacyUsageSummary()).first().legacyAction, u"assign"_s);
    EXPECT_THROW(waitForTask(repository.fetchStaffScopeReport()), TypeError) << "one bad row fails the report";
}
