/*
 * Runs changes through the HR notifier against a fake backend and checks what each one leaves
 * behind: a thrown error or none, the state of hrNotifierProvider, and the number of list reads
 * that follow. Lists are loaded before a change and read again after it, so a rise in the request
 * count means the change made them stale. The other tests cover the month a payroll calculation
 * uses, reads with nobody signed in, and the switch to another user.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_auth_events.h"
#include "framework/async/launch.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/hr/data/repositories/hr_repository.h"
#include "features/hr/hr_screen_fixture.h"
#include "features/hr/presentation/providers/hr_notifier.h"
#include "framework/async/wait_for_task.h"
#include "support/reply_gate.h"

using namespace tarvo;

namespace hr_notifier_test {

// The notifier and its state are read from the same root, so a change run through notifier() is
// visible in state().
class HrNotifierTest : public HrScreenTest {
protected:
    HrNotifier& notifier() { return root().read(hrNotifierProvider.notifier()); }
    const AsyncValue<std::monostate>& state() { return root().read(hrNotifierProvider); }
    // Reads a provider and waits for its first value, so a later reload shows as a second request.
    template <typename P>
    void load(const P& provider) {
        waitForTask(root().read(provider.future()));
    }
};

}  // namespace hr_notifier_test

using namespace hr_notifier_test;

// Runs each change twice, first against a refusal and then against a success. All cases share the
// providers loaded at the top, so each case also starts from the state the one before it left.
TEST_F(HrNotifierTest, ChangesRethrowOrOnlyRecordTheirFailureAndReloadOnlyOnSuccess) {
    signInAdmin();
    backend.on("GET", u"/api/v1/hr/employees"_s).reply(200, dataAnswer(Json::array()));
    backend.on("GET", u"/api/v1/hr/attendance"_s).reply(200, dataAnswer(Json::array()));
    backend.on("GET", u"/api/v1/hr/payroll"_s).reply(200, dataAnswer(Json::array()));
    load(employeesProvider);
    load(todayAttendanceProvider(u"e1"_s));
    load(allTodayAttendanceProvider);
    load(attendanceHistoryProvider(u"e1"_s));
    load(payrollProvider);
    EmployeeProfile employee = EmployeeProfile::fromJson(employeeRow());

    // The payroll changes have no try block because they are expected to swallow the failure; if
    // one threw, the exception would leave the lambda and fail the test.
    const struct {
        const char* name;
        QByteArray method;
        QString path;
        // Sets threw when a BackendApiException reaches the caller; the lambdas that expect none
        // leave it untouched.
        std::function<void(HrNotifier&, bool& threw)> run;
        bool rethrows;
        QString reloaded;  // the read path reloaded after a success
    } cases[] = {
        {"create", "POST", u"/api/v1/hr/employees"_s,
         [&](HrNotifier& n, bool& threw) {
             try { waitForTask(n.createEmployee(employee)); } catch (const BackendApiException&) { threw = true; }
         },
         true, u"/api/v1/hr/employees"_s},
        {"update", "PATCH", u"/api/v1/hr/employees/e1"_s,
         [&](HrNotifier& n, bool& threw) {
             try { waitForTask(n.updateEmployee(employee)); } catch (const BackendApiException&) { threw = true; }
         },
         true, u"/api/v1/hr/employees"_s},
        {"check in", "POST", u"/api/v1/hr/attendance/check-in"_s,
         [](HrNotifier& n, bool& threw) {
             try { waitForTask(n.checkIn(u"e1"_s, u"p"_s, 1, 2)); } catch (const BackendApiException&) { threw = true; }
         },
         true, u"/api/v1/hr/attendance"_s},
        {"check out", "POST", u"/api/v1/hr/attendance/check-out"_s,
         [](HrNotifier& n, bool& threw) {
             try { waitForTask(n.checkOut(u"e1"_s, u"p"_s, 1, 2)); } catch (const BackendApiException&) { threw = true; }
         },
         true, u"/api/v1/hr/attendance"_s},
        {"calculate", "POST", u"/api/v1/hr/payroll/calculate-all"_s,
         [](HrNotifier& n, bool&) { waitForTask(n.calculateAllPayroll()); }, false,
         u"/api/v1/hr/payroll"_s},
        {"approve", "POST", u"/api/v1/hr/payroll/pr1/approve"_s,
         [](HrNotifier& n, bool&) { waitForTask(n.approvePayroll(u"pr1"_s)); }, false,
         u"/api/v1/hr/payroll"_s},
    };
    // The lists reload when next read: nothing watches them here.
    const auto readAll = [&] {
        // All five are read whichever case is running, but only requests to the case's own
        // reloaded path are compared.
        load(employeesProvider);
        load(todayAttendanceProvider(u"e1"_s));
        load(allTodayAttendanceProvider);
        load(attendanceHistoryProvider(u"e1"_s));
        load(payrollProvider);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replies are used in order: the 422 for the first run, the 200 for the second. The create
        // case shares its path with the employee list, but the method keeps the two apart.
        backend.on(c.method, c.path).reply(422, R"({"message": "refused"})").reply(200, dataAnswer(employeeRow()));
        // Counted anew for each case because the total keeps growing: check out starts with the
        // three extra attendance reads that check in caused.
        const int readsBefore = requestsTo("GET", c.reloaded);
        bool threw = false;
        c.run(notifier(), threw);
        EXPECT_EQ(threw, c.rethrows);
        // The state holds the error in both kinds of case, so rethrowing comes on top of recording
        // and does not replace it.
        EXPECT_TRUE(state().hasError());
        readAll();
        EXPECT_EQ(requestsTo("GET", c.reloaded), readsBefore);  // a failure reloads nothing

        threw = false;
        // The same notifier runs again, so this also shows that a success clears the error left by
        // the first run.
        c.run(notifier(), threw);
        EXPECT_FALSE(threw);
        EXPECT_FALSE(state().hasError());
        EXPECT_FALSE(state().isLoading());
        readAll();
        // Today's record, everyone's today and the month are each read again after an attendance change.
        const int reloads = c.reloaded == u"/api/v1/hr/attendance" ? 3 : 1;
        EXPECT_EQ(requestsTo("GET", c.reloaded), readsBefore + reloads);
    }
}

// The month is changed while the calculation is still waiting for its answer; the request must
// carry December, chosen before the start, and not January.
TEST_F(HrNotifierTest, TheCalculationTakesTheMonthSelectedWhenItStarts) {
    signInAdmin();
    backend.on("GET", u"/api/v1/hr/payroll"_s).reply(200, dataAnswer(Json::array()));
    // Holds back the answer to the POST, which leaves time to see the loading state and to select
    // another month.
    ReplyGate gate;
    backend.on("POST", u"/api/v1/hr/payroll/calculate-all"_s).reply(FakeReply(200, R"({"data": {"count": 3}})").heldBy(gate));
    EXPECT_EQ(root().read(selectedPayrollMonthProvider), QDate(2025, 3, 1));
    load(payrollProvider);
    EXPECT_EQ(backend.requests().last().queryValue(u"payroll_month"_s), u"2025-03-01"_s);

    // Any day may be selected: the 17th of December is sent as 2024-12-01, the first of its month.
    root().read(selectedPayrollMonthProvider.notifier()).select(QDate(2024, 12, 17));
    load(payrollProvider);
    EXPECT_EQ(backend.requests().last().queryValue(u"payroll_month"_s), u"2024-12-01"_s);
    bool done = false;
    // The notifier and the flag are passed as parameters and not captured. Captures live in the
    // lambda object, a temporary that is gone after this statement, while the coroutine still runs
    // after its first suspension.
    launch([](HrNotifier& n, bool& finished) -> QCoro::Task<> {
        co_await n.calculateAllPayroll();
        finished = true;
    }(notifier(), done),
           "calculating");
    // Checked with no wait in between: the state must already be loading when launch returns.
    EXPECT_TRUE(state().isLoading());
    root().read(selectedPayrollMonthProvider.notifier()).select(QDate(2025, 1, 5));
    gate.release();
    // The coroutine writes to the local done, so the test waits for it to finish before going on.
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_THAT(jsonOf(backend.requestsTo("POST", u"/api/v1/hr/payroll/calculate-all"_s).last().body),
                JsonIs(R"({"payroll_month": "2024-12-01"})"));
}

// No answers are registered. Both providers must settle on an empty result by themselves, without
// sending a request.
TEST_F(HrNotifierTest, NobodySignedInReadsNoRecordAndNoPayslips) {
    BackendSession::instance().clear();
    signInAs(std::nullopt);
    EXPECT_EQ(waitForTask(root().read(myEmployeeProfileProvider.future())), std::nullopt);
    EXPECT_TRUE(waitForTask(root().read(myPayrollProvider.future())).isEmpty());
    EXPECT_TRUE(backend.requests().isEmpty());
}

// The same path answers e1 first and e2 second, so getting e2 proves that a second request was
// made and the first user's record was not reused.
TEST_F(HrNotifierTest, AnotherUserGetsAFreshRepositoryAndReadsAfresh) {
    signInEmployee();
    backend.on("GET", u"/api/v1/employees/mine"_s).reply(200, dataAnswer(employeeRow("e1"))).reply(200, dataAnswer(employeeRow("e2")));
    const auto first = root().read(hrRepositoryProvider);
    EXPECT_EQ(waitForTask(root().read(myEmployeeProfileProvider.future()))->id, u"e1"_s);
    // The session gets its new user before the event goes out, so whatever reacts to the event
    // already finds u2 there.
    BackendSession::instance().seed(u"u2"_s, u"u2@x.io"_s, std::nullopt);
    LaravelAuthEvents::instance().emitChange(AuthChangeKind::signedIn);
    // The old repository is kept in first only for this comparison; a different value means the
    // provider has built a new one.
    ASSERT_TRUE(waitUntil([&] { return root().read(hrRepositoryProvider) != first; }));
    EXPECT_EQ(waitForTask(root().read(myEmployeeProfileProvider.future()))->id, u"e2"_s);
}
