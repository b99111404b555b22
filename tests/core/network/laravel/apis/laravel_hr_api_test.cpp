/*
 * Checks the requests LaravelHrApi sends and what it returns for them. A table covers the methods
 * that need one request, among them the payroll count with its fallbacks. The fixture tests follow
 * eligibleEmployeeProfiles, which reads the pages of employees and then those of profiles and
 * joins the two, through its filters, its page bound and a failing page. The rest cover
 * employeeMine, which turns failures into nothing, a count of the wrong type and refused ids. They
 * share the fixture's backend, so replies are scripted before the call and the recorded requests
 * read after it.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_hr_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_paging.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/type_error.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace laravel_hr_api_test {
LaravelHrApi api(LaravelTarvoBackend& backend) { return LaravelHrApi(backend); }

// Three pages are claimed, but the expected kRows holds only the two objects of this one.
const char* const kRowsAnswer = R"({"data": [{"id": "e1", "name": "منى"}, "not a row", {"id": "e2"}], "last_page": 3})";
const char* const kRows = R"([{"id": "e1", "name": "منى"}, {"id": "e2"}])";
// Used as the argument, once parsed, and as the expected body of both checkIn and checkOut, so the
// coordinates have to come through without being rounded.
const char* const kAttendanceBody =
    R"({"employee_id": "e1", "photo_url": "https://files.example/p.jpg", "latitude": 24.7136, "longitude": 46.6753})";

QByteArray pageOf(const char* rows, int lastPage) {
    // last_page is written as text, "2" and not 2, so the paged tests also rely on numeric text
    // being accepted. The second arg() runs over the rows already put in, so a "%1" or "%2" inside
    // them would be taken for a marker.
    return uR"({"data": %1, "last_page": "%2"})"_s.arg(QString::fromUtf8(rows)).arg(lastPage).toUtf8();
}

class LaravelHrApiTest : public LaravelBackendTest {
protected:
    // `client` belongs to the base class and is therefore built before this member and destroyed
    // after it.
    LaravelHrApi hr{client};
};

TEST(LaravelHrApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // The calculateAllPayroll rows fix the order of its fallbacks: "calculated" first, then
    // "count", then 0. A null counts as absent, so {"calculated": null, "count": 3.9} moves on to
    // count and is cut to 3, not rounded to 4. In the last of them "calculated": 5 stands outside
    // "data" and is not read, which gives 0.
    expectApiRequests({
        {.name = "employees with filters, nulls left out",
         .call = [](auto& b) {
             // The null branch_id is left out of the query, and the other filters keep their
             // order.
             return resultJson(api(b).employees(Json{{"status", "active"}, {"branch_id", nullptr}, {"page", 2}}));
         },
         .method = "GET", .rawPath = "/api/v1/hr/employees", .rawQuery = "status=active&page=2", .answer = kRowsAnswer,
         .result = kRows},
        {.name = "employees with no filters",
         .call = [](auto& b) { return resultJson(api(b).employees(Json::object())); }, .method = "GET",
         .rawPath = "/api/v1/hr/employees", .answer = R"({"data": {"rows": []}})", .result = "[]"},
        {.name = "createEmployee",
         .call = [](auto& b) {
             // The "message" beside "data" in the answer is dropped. When there is no "data"
             // object, as in the next row, the result is {} even if the answer itself looks like a
             // record.
             return resultJson(api(b).createEmployee(Json{{"profile_id", "p1"}, {"salary", 4500.5}, {"name", "منى"}}));
         },
         .method = "POST", .rawPath = "/api/v1/hr/employees",
         .body = R"({"profile_id": "p1", "salary": 4500.5, "name": "منى"})",
         .answer = R"({"data": {"id": "e1"}, "message": "created"})", .result = R"({"id": "e1"})"},
        {.name = "createEmployee answered without a data object",
         .call = [](auto& b) { return resultJson(api(b).createEmployee(Json{{"profile_id", "p1"}})); },
         .method = "POST", .rawPath = "/api/v1/hr/employees", .body = R"({"profile_id": "p1"})",
         .answer = R"({"id": "e1"})", .result = "{}"},
        {.name = "updateEmployee puts the id in as one segment",
         .call = [](auto& b) { return resultJson(api(b).updateEmployee(u"e/1 x"_s, Json{{"salary", 5000}})); },
         .method = "PATCH", .rawPath = "/api/v1/hr/employees/e%2F1%20x", .body = R"({"salary": 5000})",
         .answer = R"({"data": {"id": "e/1 x"}})", .result = R"({"id": "e/1 x"})"},
        {.name = "employeeMine", .call = [](auto& b) { return resultJson(api(b).employeeMine()); }, .method = "GET",
         .rawPath = "/api/v1/employees/mine", .answer = R"({"data": {"id": "e1", "role": "courier"}})",
         .result = R"({"id": "e1", "role": "courier"})"},
        {.name = "attendance",
         .call = [](auto& b) { return resultJson(api(b).attendance(Json{{"date", "2026-12-01"}})); }, .method = "GET",
         .rawPath = "/api/v1/hr/attendance", .rawQuery = "date=2026-12-01", .answer = kRowsAnswer, .result = kRows},
        {.name = "checkIn", .call = [](auto& b) { return resultJson(api(b).checkIn(Json::parse(kAttendanceBody))); },
         .method = "POST", .rawPath = "/api/v1/hr/attendance/check-in", .body = kAttendanceBody,
         .answer = R"({"data": {"checked_in_at": "08:01"}})", .result = R"({"checked_in_at": "08:01"})"},
        {.name = "checkOut", .call = [](auto& b) { return resultJson(api(b).checkOut(Json::parse(kAttendanceBody))); },
         .method = "POST", .rawPath = "/api/v1/hr/attendance/check-out", .body = kAttendanceBody,
         .answer = R"({"data": {"checked_out_at": "17:02"}})", .result = R"({"checked_out_at": "17:02"})"},
        {.name = "payroll",
         .call = [](auto& b) { return resultJson(api(b).payroll(Json{{"month", "2026-11"}, {"approved", false}})); },
         .method = "GET", .rawPath = "/api/v1/hr/payroll", .rawQuery = "month=2026-11&approved=false",
         .answer = kRowsAnswer, .result = kRows},
        {.name = "calculateAllPayroll reads calculated first",
         .call = [](auto& b) { return resultJson(api(b).calculateAllPayroll(u"2026-11"_s)); }, .method = "POST",
         .rawPath = "/api/v1/hr/payroll/calculate-all", .body = R"({"payroll_month": "2026-11"})",
         .answer = R"({"data": {"calculated": 7, "count": 9}})", .result = "7"},
        {.name = "calculateAllPayroll falls back to count",
         .call = [](auto& b) { return resultJson(api(b).calculateAllPayroll(u"2026-11"_s)); }, .method = "POST",
         .rawPath = "/api/v1/hr/payroll/calculate-all", .body = R"({"payroll_month": "2026-11"})",
         .answer = R"({"data": {"count": 12}})", .result = "12"},
        {.name = "calculateAllPayroll treats a null calculated as absent, truncating",
         .call = [](auto& b) { return resultJson(api(b).calculateAllPayroll(u"2026-11"_s)); }, .method = "POST",
         .rawPath = "/api/v1/hr/payroll/calculate-all", .body = R"({"payroll_month": "2026-11"})",
         .answer = R"({"data": {"calculated": null, "count": 3.9}})", .result = "3"},
        {.name = "calculateAllPayroll with neither count",
         .call = [](auto& b) { return resultJson(api(b).calculateAllPayroll(u"2026-11"_s)); }, .method = "POST",
         .rawPath = "/api/v1/hr/payroll/calculate-all", .body = R"({"payroll_month": "2026-11"})",
         .answer = R"({"calculated": 5})", .result = "0"},
        {.name = "payrollAction approves with an empty body",
         .call = [](auto& b) { return resultJson(api(b).payrollAction(u"pr9"_s)); }, .method = "POST",
         .rawPath = "/api/v1/hr/payroll/pr9/approve", .body = "{}", .answer = R"({"data": {"status": "approved"}})",
         .result = R"({"status": "approved"})"},
        {.name = "myPayslips, bare list answer", .call = [](auto& b) { return resultJson(api(b).myPayslips()); },
         .method = "GET", .rawPath = "/api/v1/hr/payslips/mine", .answer = R"([{"month": "2026-11"}, 7])",
         .result = R"([{"month": "2026-11"}])"},
        {.name = "report",
         .call = [](auto& b) { return resultJson(api(b).report(Json{{"from", "2026-01-01"}, {"branch", nullptr}})); },
         .method = "GET", .rawPath = "/api/v1/hr/report", .rawQuery = "from=2026-01-01",
         .answer = R"({"data": {"headcount": 14}})", .result = R"({"headcount": 14})"},
    });
}

// A profile is offered when no employee record names it, its is_active is true and its role is a
// staff role. The data below has at least one profile failing on each of these.
TEST_F(LaravelHrApiTest, EligibleProfilesAreActiveStaffWithoutAnEmployeeRecord) {
    // Employees over two pages; a numeric profile_id names nobody.
    backend.on("GET", "/api/v1/hr/employees")
        .reply(200, pageOf(R"([{"id": "e1", "profile_id": "p1"}, {"id": "e2", "profile_id": 7}, "x"])", 2))
        .reply(200, pageOf(R"([{"id": "e3", "profile_id": "p3"}, {"id": "e4", "profile_id": null}])", 2));
    // Profiles over three pages.
    backend.on("GET", "/api/v1/profiles")
        .reply(200, pageOf(R"([{"id": "p1", "role": "courier", "is_active": true},
                               {"id": "p2", "role": "operation", "is_active": false},
                               {"id": "p4", "role": "merchant", "is_active": true}])",
                           3))
        .reply(200, pageOf(R"([{"id": "p5", "profile": {"id": "inner", "role": "hub_manager", "is_active": true, "name": "نادر"}},
                               {"id": "p6", "role": "admin", "is_active": 1},
                               {"id": "7", "role": "admin", "is_active": true}])",
                           3))
        .reply(200, pageOf(R"([{"id": "p3", "role": "admin", "is_active": true},
                               {"id": "p9", "role": "finance", "is_active": true},
                               {"id": "p10", "role": "platform_owner", "is_active": true},
                               {"id": "p8", "role": "customer_service", "is_active": true}])",
                           3));

    // Left out are p1 and p3, which have employee records (p3 only on the second page), p2 as
    // inactive, p4, p9 and p10 for their roles, and p6, whose is_active is the number 1 and not
    // true. Profile "7" stays, because the employee's profile_id is the number 7 and not that
    // text.
    const auto offered = waitForTask(hr.eligibleEmployeeProfiles());

    // p5 has its role and is_active only inside "profile", so flattening must come before
    // filtering or it would be lost. It keeps its outer id, not "inner". The order is that of the
    // pages.
    EXPECT_THAT(jsonArray(offered), JsonIs(R"([
        {"id": "p5", "profile": {"id": "inner", "role": "hub_manager", "is_active": true, "name": "نادر"},
         "role": "hub_manager", "is_active": true, "name": "نادر"},
        {"id": "7", "role": "admin", "is_active": true},
        {"id": "p8", "role": "customer_service", "is_active": true}])"));
    // Employee pages come first, then profile pages, one after the other. The targets are compared
    // with their queries, so the order of per_page and page counts too.
    const QList<QByteArray> sent = {"/api/v1/hr/employees?per_page=200&page=1", "/api/v1/hr/employees?per_page=200&page=2",
                                    "/api/v1/profiles?per_page=200&page=1", "/api/v1/profiles?per_page=200&page=2",
                                    "/api/v1/profiles?per_page=200&page=3"};
    // Fatal, because the loop indexes the recorded requests by the length of this list.
    ASSERT_EQ(backend.requests().size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(backend.requests()[i].method, "GET");
        EXPECT_EQ(backend.requests()[i].rawTarget, sent[i]);
        EXPECT_FALSE(backend.requests()[i].headers.contains("Idempotency-Key"));
    }
}

TEST_F(LaravelHrApiTest, EligibleProfilesStopAtThePagedReadersBoundWithWhatWasRead) {
    // Every page claims a billion pages; the profiles give more rows than were asked for, the employees none.
    QString rows = u"["_s;
    // Each row ends in a comma, which is why the next line closes the list with an empty object.
    // That makes 251 rows, and since p0 to p199 fill the 200 asked for, the {} is never among
    // those kept.
    for (int n = 0; n < 250; ++n) rows += uR"({"id": "p%1", "role": "admin", "is_active": true},)"_s.arg(n);
    rows += u"{}]"_s;
    // A last_page this large must not be trusted: the reader has to stop by itself, either at an
    // empty page or at its bound.
    backend.on("GET", "/api/v1/hr/employees").reply(200, pageOf("[]", 1'000'000'000));
    // One scripted reply has to serve every profile page, so each of them brings the same ids
    // again.
    backend.on("GET", "/api/v1/profiles").reply(200, pageOf(rows.toUtf8().constData(), 1'000'000'000));

    const auto offered = waitForTask(hr.eligibleEmployeeProfiles());

    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/hr/employees").size(), 1);  // its empty page ends it
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/profiles").size(), kPageCap);
    // 200 of the 251 rows count per page. The ids repeat from page to page and are all kept, so
    // profiles are not made unique.
    EXPECT_EQ(offered.size(), kPageCap * 200);
    // Pages count from 1, so the last one asked for has the number of the cap itself.
    EXPECT_EQ(backend.requests().last().queryValue("page"), QString::number(kPageCap));
}

// The first page holds a profile that would be offered, yet the caller must get the failure and
// not a list of one that looks complete.
TEST_F(LaravelHrApiTest, AFailingPageEndsTheEligibleProfilesWithItsFailure) {
    backend.on("GET", "/api/v1/hr/employees").reply(200, pageOf("[]", 1));
    backend.on("GET", "/api/v1/profiles")
        .reply(200, pageOf(R"([{"id": "p1", "role": "admin", "is_active": true}])", 4))
        .reply(503, R"({"message": "down"})");

    // The employees are read without trouble, with an empty single page, so the failure can only
    // come from the profiles.
    const auto failure = failureOf(hr.eligibleEmployeeProfiles());

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), "http_503");
    EXPECT_EQ(backend.requestsTo("GET", "/api/v1/profiles").size(), 2);  // nothing after the failure
}

// Callers of employeeMine can't tell a missing record from a failed look-up: both give
// std::nullopt, and no exception gets out.
TEST_F(LaravelHrApiTest, EmployeeMineIsNothingWhenThereIsNoRecordOrTheLookUpFails) {
    struct Case {
        const char* name;
        FakeReply reply;
    };
    // The last three are successful answers that still hold no record: an empty "data" object
    // counts as none, a record outside "data" is not read, and a list is not searched for one.
    const Case cases[] = {
        {"not found", FakeReply(404, R"({"message": "no employee"})")},
        {"server error", FakeReply(500, R"({"message": "boom"})")},
        {"unreadable answer", FakeReply(200, "not json")},
        {"connection lost", FakeReply::dropped()},
        {"empty record", FakeReply(200, R"({"data": {}})")},
        {"no data object", FakeReply(200, R"({"id": "e1"})")},
        {"data is a list", FakeReply(200, R"({"data": [{"id": "e1"}]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        caseBackend.on("GET", "/api/v1/employees/mine").reply(c.reply);
        LaravelTarvoBackend caseClient(caseBackend.baseUrl(), store, std::chrono::seconds(30));
        // Needs the API to return an optional; an empty Json object in place of std::nullopt would
        // not pass.
        EXPECT_EQ(waitForTask(LaravelHrApi(caseClient).employeeMine()), std::nullopt);
        // Shows that the server was really asked, as a method that returned nothing straight away
        // would pass the line above. The number of requests is left open.
        EXPECT_FALSE(caseBackend.requests().isEmpty());
    }
}

// Numeric text is accepted for last_page, but not for the payroll count: "7" is neither converted
// to 7 nor passed over in favour of 0.
TEST_F(LaravelHrApiTest, ACountGivenAsTextFailsWithATypeError) {
    backend.on("POST", "/api/v1/hr/payroll/calculate-all").reply(200, R"({"data": {"calculated": "7"}})");
    EXPECT_THROW(waitForTask(hr.calculateAllPayroll(u"2026-11"_s)), TypeError);
}

// updateEmployee and payrollAction are the calls here that put an id into the path. An id such as
// "e/1 x" is escaped into one segment, as the table shows, but an empty one or a dot segment would
// change which path is addressed, and escaping can't help there.
TEST_F(LaravelHrApiTest, AnIdThatIsNoPathSegmentIsRefusedBeforeAnyRequest) {
    for (const QString& id : {QString(), u"."_s, u".."_s}) {
        SCOPED_TRACE(id.toStdString());
        // The task is awaited inside the macro, so an exception kept in the coroutine is seen as
        // well as one thrown by the call.
        EXPECT_THROW(waitForTask(hr.updateEmployee(id, Json::object())), InvalidPathSegment);
        EXPECT_THROW(waitForTask(hr.payrollAction(id)), InvalidPathSegment);
    }
    // The refusal has to come before anything is sent, so the shared backend must have recorded
    // nothing from the six calls.
    EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace laravel_hr_api_test
