/*
 * Runs HrRepository against a scripted backend and checks both the requests it sends and what it
 * makes of the answers. A test first queues replies for a method and route, then waits for a
 * repository call to finish, then looks at the result and at the recorded requests. Replies are
 * used up in the order they were queued, so the order of calls in a test matters. The clock and
 * the time zone are fixed by the fixture, which makes calendar days and photo names predictable.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/network/laravel/laravel_path.h"
#include "core/utils/format_error.h"
#include "core/utils/state_error.h"
#include "core/utils/type_error.h"
#include "features/hr/data/models/attendance_record.h"
#include "features/hr/data/models/employee_profile.h"
#include "features/hr/data/models/monthly_payroll.h"
#include "features/hr/data/repositories/hr_repository.h"
#include "features/hr/hr_json_rows.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"
#include "support/scoped_time_zone.h"

#include <QtCore/QUrlQuery>

using namespace tarvo;

namespace hr_repository_test {

using Query = QList<std::pair<QString, QString>>;

// Half past midnight in Cairo on 1 March 2025 is still 28 February in UTC.
const QDateTime cairoAfterMidnight = QDateTime(QDate(2025, 2, 28), QTime(22, 30), Qt::UTC);

// Members are built in the order they are declared, so the Cairo zone is in force before the
// repository exists and is restored only after the repository is gone.
class HrRepositoryTest : public ShipmentBackendTest {
protected:
    ScopedTimeZone cairo{"Africa/Cairo"};
    // The repository takes its clock as a function, which lets the tests hold the moment still.
    HrRepository repository{[] { return cairoAfterMidnight; }};

    // Looks at the most recent request only, so call it right after the change under test and
    // before another request goes out. It needs at least one recorded request.
    Json lastBody() const { return jsonOf(backend.requests().last().body); }
};

// lastPage is Json and not an int because a test also passes it as the text "2".
QByteArray page(const Json& rows, const Json& lastPage) {
    return QByteArray::fromStdString(Json{{"data", rows}, {"last_page", lastPage}}.dump());
}

}  // namespace hr_repository_test

using namespace hr_repository_test;

// Days in a query must be those of the local calendar. At the fixed moment UTC is still on 28
// February, so a repository that took the UTC day would ask for 2025-02-28 and fail the first
// case.
TEST_F(HrRepositoryTest, ReadsAskForTheLocalCalendarDays) {
    // Empty lists are enough here, since the cases check what was asked and ignore what came back.
    backend.on("GET", u"/api/v1/hr/attendance"_s).reply(200, dataAnswer(Json::array()));
    backend.on("GET", u"/api/v1/hr/payroll"_s).reply(200, dataAnswer(Json::array()));
    const struct {
        const char* name;
        std::function<void()> call;
        const char* path;
        // A list of pairs, so the order of the parameters is compared as well as their values.
        Query query;
    } cases[] = {
        {"today's record", [&] { waitForTask(repository.getTodayAttendance(u"e 1"_s)); }, "/api/v1/hr/attendance",
         {{u"employee_id"_s, u"e 1"_s}, {u"from"_s, u"2025-03-01"_s}, {u"to"_s, u"2025-03-01"_s}}},
        {"a range for everyone", [&] { waitForTask(repository.getAttendance(QDate(2025, 3, 1), QDate(2025, 3, 9))); },
         "/api/v1/hr/attendance", {{u"from"_s, u"2025-03-01"_s}, {u"to"_s, u"2025-03-09"_s}}},
        {"a range of one employee",
         [&] { waitForTask(repository.getAttendance(QDate(2025, 3, 1), QDate(2025, 3, 9), u"e1"_s)); },
         "/api/v1/hr/attendance",
         {{u"employee_id"_s, u"e1"_s}, {u"from"_s, u"2025-03-01"_s}, {u"to"_s, u"2025-03-09"_s}}},
        {"a payroll month", [&] { waitForTask(repository.getPayroll(QDate(2024, 11, 1))); }, "/api/v1/hr/payroll",
         {{u"payroll_month"_s, u"2024-11-01"_s}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(backend.requests().last().path, QString::fromLatin1(c.path));
        EXPECT_EQ(backend.requests().last().query, c.query);
    }
    EXPECT_EQ(repository.today(), QDate(2025, 3, 1));
}

// Asks three times and meets three answers: none, two records, and one record behind a value that
// is no object. The text "junk" is skipped instead of failing the call, so a3 counts as the first
// record.
TEST_F(HrRepositoryTest, TodaysRecordIsTheFirstOfTheAnswerOrNone) {
    // A route's last answer repeats, so every one is queued at the start.
    backend.on("GET", u"/api/v1/hr/attendance"_s)
        .reply(200, dataAnswer(Json::array()))
        .reply(200, dataAnswer(Json::array({attendanceRow("a1"), attendanceRow("a2")})))
        .reply(200, dataAnswer(Json::array({"junk", attendanceRow("a3")})));
    EXPECT_EQ(waitForTask(repository.getTodayAttendance(u"e1"_s)), std::nullopt);
    const std::optional<AttendanceRecord> first = waitForTask(repository.getTodayAttendance(u"e1"_s));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, u"a1"_s);
    const std::optional<AttendanceRecord> objectOnly = waitForTask(repository.getTodayAttendance(u"e1"_s));
    ASSERT_TRUE(objectOnly);
    EXPECT_EQ(objectOnly->id, u"a3"_s);
}

TEST_F(HrRepositoryTest, EachChangeSendsItsBodyAndReadsItsAnswer) {
    backend.on("POST", u"/api/v1/hr/employees"_s).reply(200, dataAnswer(employeeRow("e9")));
    backend.on("PATCH", u"/api/v1/hr/employees/e/9"_s).reply(200, dataAnswer(employeeRow("e/9")));
    // Two replies for two check-ins: the first has a numeric id, which comes back as the text
    // "41", the second has no data at all.
    backend.on("POST", u"/api/v1/hr/attendance/check-in"_s)
        .reply(200, R"({"data": {"id": 41}})")
        .reply(200, R"({"message": "ok"})");
    backend.on("POST", u"/api/v1/hr/attendance/check-out"_s).reply(200, R"({"data": {}})");
    backend.on("POST", u"/api/v1/hr/payroll/calculate-all"_s).reply(200, R"({"data": {"calculated": 12}})");
    backend.on("POST", u"/api/v1/hr/payroll/pr 1/approve"_s).reply(200, R"({"data": {"status": "approved"}})");

    EmployeeProfile added = EmployeeProfile::fromJson(employeeRow());
    added.id.clear();
    EXPECT_EQ(waitForTask(repository.createEmployee(added)).id, u"e9"_s);
    // The id was cleared above, so it must be absent from the body, not sent as an empty string.
    EXPECT_FALSE(lastBody().contains("id"));
    EmployeeProfile edited = EmployeeProfile::fromJson(employeeRow("e/9"));
    EXPECT_EQ(waitForTask(repository.updateEmployee(edited)).id, u"e/9"_s);
    // The slash in the id has to be escaped, or e/9 would become two path segments and reach a
    // different route. The route above is registered with the decoded path, so the raw one is
    // checked separately.
    EXPECT_EQ(backend.requests().last().rawPath, "/api/v1/hr/employees/e%2F9");
    EXPECT_EQ(waitForTask(repository.checkIn(u"e1"_s, u"attendance_photos/e1_1.jpg"_s, 30.05, 31.25)), u"41"_s);
    EXPECT_THAT(lastBody(), JsonIs(R"({"employee_id": "e1", "photo_url": "attendance_photos/e1_1.jpg",
        "latitude": 30.05, "longitude": 31.25})"));
    EXPECT_EQ(waitForTask(repository.checkIn(u"e1"_s, u"p"_s, 30.0, 31.0)), QString());  // no data: still done
    EXPECT_THAT(lastBody(), JsonIs(R"({"employee_id": "e1", "photo_url": "p", "latitude": 30.0, "longitude": 31.0})"));
    // An empty data object still counts as a successful check-out.
    EXPECT_TRUE(waitForTask(repository.checkOut(u"e1"_s, u"p"_s, 30.0, 31.0)));
    EXPECT_EQ(waitForTask(repository.calculateAllPayroll(QDate(2025, 3, 1))), 12);
    EXPECT_THAT(lastBody(), JsonIs(R"({"payroll_month": "2025-03-01"})"));
    waitForTask(repository.approvePayroll(u"pr 1"_s));
    EXPECT_EQ(backend.requests().last().rawPath, "/api/v1/hr/payroll/pr%201/approve");
    // Approving has nothing to send, yet the body is an empty JSON object and not zero bytes.
    EXPECT_EQ(backend.requests().last().body, "{}");
    // Goes over all requests this test has made, so a key added to any one of these changes would
    // fail here.
    for (const RecordedRequest& request : backend.requests()) EXPECT_FALSE(request.headers.contains("Idempotency-Key"));
}

// A create without a record in its answer throws, unlike a check-in, which returns an empty id in
// the same situation.
TEST_F(HrRepositoryTest, ACreatedEmployeeWithoutAReadableAnswerFails) {
    backend.on("POST", u"/api/v1/hr/employees"_s).reply(200, R"({"message": "created"})");
    EmployeeProfile added = EmployeeProfile::fromJson(employeeRow());
    added.id.clear();
    EXPECT_THROW(waitForTask(repository.createEmployee(added)), TypeError);
    // An id of ".." means the parent in a URL path and would point the request at another route,
    // so it is refused with an exception of its own.
    EXPECT_THROW(waitForTask(repository.updateEmployee(EmployeeProfile::fromJson(employeeRow("..")))), InvalidPathSegment);
}

// A value that is no object, here 7, is passed over, so three entries give two employees. An
// object that cannot be read as an employee fails the whole list, so the caller never gets a list
// with a record silently missing.
TEST_F(HrRepositoryTest, ListsReadEveryObjectAndAnUnreadableOneFailsTheList) {
    backend.on("GET", u"/api/v1/hr/employees"_s)
        .reply(200, dataAnswer(Json::array({employeeRow("e1"), 7, employeeRow("e2")})))
        .reply(200, dataAnswer(Json::array({employeeRow("e1", R"({"updated_at": null})")})));
    backend.on("GET", u"/api/v1/hr/payslips/mine"_s).reply(200, dataAnswer(Json::array({payrollRow("pr1")})));
    const QList<EmployeeProfile> employees = waitForTask(repository.getEmployees());
    ASSERT_EQ(employees.size(), 2);
    EXPECT_EQ(employees[1].id, u"e2"_s);
    EXPECT_TRUE(backend.requests().last().rawQueryString.isEmpty());  // no paging: one answer is listed
    EXPECT_THROW(waitForTask(repository.getEmployees()), TypeError);
    // value(0) yields a default record on an empty list, so a wrong answer fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(waitForTask(repository.getMyPayroll()).value(0).id, u"pr1"_s);
}

// The four replies are met in turn. A 503 and an empty data object both come back as nullopt, so
// the caller cannot tell them apart; a record that did arrive but has an unreadable date throws.
TEST_F(HrRepositoryTest, MyRecordIsNoneWhenTheLookUpFailsButAnUnreadableRecordStillFails) {
    backend.on("GET", u"/api/v1/employees/mine"_s)
        .reply(503, R"({"message": "down"})")
        .reply(200, R"({"data": {}})")
        .reply(200, dataAnswer(employeeRow("e5")))
        .reply(200, dataAnswer(employeeRow("e5", R"({"hire_date": "someday"})")));
    EXPECT_EQ(waitForTask(repository.getMyEmployeeProfile()), std::nullopt);
    EXPECT_EQ(waitForTask(repository.getMyEmployeeProfile()), std::nullopt);
    const std::optional<EmployeeProfile> mine = waitForTask(repository.getMyEmployeeProfile());
    ASSERT_TRUE(mine);
    EXPECT_EQ(mine->id, u"e5"_s);
    EXPECT_THROW(waitForTask(repository.getMyEmployeeProfile()), FormatError);
}

TEST_F(HrRepositoryTest, EligibleProfilesReadEveryPageUntilTheLastOrAnEmptyOne) {
    // The text "2" must be read as a number for the second page to be asked for at all. That page
    // claims nine but is empty, which ends the loop after two requests.
    backend.on("GET", u"/api/v1/hr/employees"_s)
        .reply(200, page(Json::array({{{"id", "e1"}, {"profile_id", "p1"}}}), "2"))
        .reply(200, page(Json::array(), 9));  // claims more pages than it fills
    // One profile of four survives. p1 already belongs to employee e1, and p2 and p4 carry "true"
    // and 1 where a real JSON true is needed. A passes, being active and without an employee.
    backend.on("GET", u"/api/v1/profiles"_s)
        .reply(200, page(Json::array({{{"id", "p1"}, {"role", "admin"}, {"is_active", true}},
                                      {{"id", "p2"}, {"role", "courier"}, {"is_active", "true"}}}),
                         3))
        .reply(200, page(Json::array({{{"id", "A"}, {"role", "courier"}, {"is_active", true},
                                       {"profile", {{"id", "B"}, {"full_name", "سعيد"}, {"phone", "010"}}}}}),
                         3))
        .reply(200, page(Json::array({{{"id", "p4"}, {"role", "operation"}, {"is_active", 1}}}), 3));
    const QList<Json> eligible = waitForTask(repository.getEligibleEmployeeProfiles());
    // The name and phone are copied from the nested profile to the top level, while the outer id A
    // is kept and not replaced by the nested B.
    EXPECT_THAT(jsonList(eligible), JsonIs(R"([{"id": "A", "role": "courier", "is_active": true,
        "profile": {"id": "B", "full_name": "سعيد", "phone": "010"}, "full_name": "سعيد", "phone": "010"}])"));
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/hr/employees"_s).size(), 2);
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/profiles"_s).size(), 3);
    EXPECT_EQ(backend.requests().last().query, (Query{{u"per_page"_s, u"200"_s}, {u"page"_s, u"3"_s}}));
}

// The file name joins the employee's id and the clock's milliseconds: 22:30 UTC on 28 February
// 2025 is 1740781800000. The result of the call is the path from the answer, and a 500 surfaces as
// StateError.
TEST_F(HrRepositoryTest, TheSelfieIsStoredUnderAnAsciiNameOfTheEmployeeAndTheMoment) {
    backend.on("POST", u"/api/v1/storage/attendance_photos/upload"_s)
        .reply(200, R"({"data": {"path": "attendance_photos/e1_1740781800000.jpg"}})")
        .reply(500, "broken");
    EXPECT_EQ(waitForTask(repository.uploadAttendancePhoto(u"e1"_s, "jpeg")), u"attendance_photos/e1_1740781800000.jpg"_s);
    const MultipartPart* file = backend.requests().last().part(u"file"_s);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, u"e1_1740781800000.jpg"_s);
    EXPECT_EQ(file->body, "jpeg");
    EXPECT_THROW(waitForTask(repository.uploadAttendancePhoto(u"e1"_s, "jpeg")), StateError);

    // Calls the naming function directly with odd ids. Slashes, spaces, line breaks and Arabic
    // letters are dropped while dots, hyphens and underscores stay, so "../../etc/passwd" becomes
    // "....etcpasswd" and the last id shrinks to "1".
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC);
    const struct {
        QString id;
        QString name;
    } names[] = {
        {u"7f1c-22_ab"_s, u"7f1c-22_ab_1700000000123.jpg"_s},
        {u"../../etc/passwd"_s, u"....etcpasswd_1700000000123.jpg"_s},
        {u"موظف 1\n"_s, u"1_1700000000123.jpg"_s},
    };
    for (const auto& n : names) EXPECT_EQ(attendancePhotoName(n.id, at), n.name) << n.id.toStdString();
}
