/*
 * Checks the accounting and administration calls of the operations repository against the exact
 * requests they send. Most cases are table rows: a coroutine makes one call, the row gives the
 * expected method, path, query and body, then the answer served and the JSON the call should
 * produce from it. Calls that yield no value return JSON null so they fit the same table. The
 * expense test works directly on the backend instead, because it also inspects a header and two
 * sends in sequence.
 */
#include "features/operations/operations_request_table.h"

#include "features/operations/data/models/accounting/company_expense_form.h"

using namespace tarvo;

namespace {

using Repository = AdvancedOperationsRepository;

// Coroutines that hold the repository by reference, so it must outlive the returned task. They are
// named because several rows reuse them with different answers.
QCoro::Task<Json> ledger(const Repository& r) { co_return rowsJson(co_await r.getLedgerEntries()); }
QCoro::Task<Json> receipts(const Repository& r) { co_return rowsJson(co_await r.getCourierCashReceipts()); }

// The strings are taken by value so the coroutine owns them; its callers pass temporaries that
// could be gone before a suspended task resumes.
QCoro::Task<Json> userAction(const Repository& r, QString action, std::optional<QString> password,
                             std::optional<QString> reason) {
    co_await r.runAdminUserAction(action, u"u9"_s, password, reason);
    co_return Json(nullptr);
}

}  // namespace

TEST_F(OperationsRequestTable, TheAccountingCallsSendTheirRequestsAndReadTheirAnswers) {
    // The accepted shape differs by call. The ledger reads a list under data or under data.data,
    // while receipts read only the first form and yield an empty list for the second. Entries that
    // are not objects, such as "x", are dropped, and a list under another key counts as empty
    // rather than as an error.
    expectRequests({
        {.name = "ledger rows under data",
         .call = ledger, .method = "GET", .rawPath = "/api/v1/accounting-ledger", .rawQuery = "limit=150",
         .answer = R"({"data":[{"id":1},"x"]})", .result = R"([{"id":1}])"},
        {.name = "ledger rows under data then data",
         .call = ledger, .method = "GET", .rawPath = "/api/v1/accounting-ledger", .rawQuery = "limit=150",
         .answer = R"({"data":{"data":[{"id":2}],"total":1}})", .result = R"([{"id":2}])"},
        {.name = "ledger rows under another key are none",
         .call = ledger, .method = "GET", .rawPath = "/api/v1/accounting-ledger", .rawQuery = "limit=150",
         .answer = R"({"entries":[{"id":2}]})", .result = "[]"},
        {.name = "closings",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getDailyClosings()); },
         .method = "GET", .rawPath = "/api/v1/accounting-closings", .rawQuery = "limit=90",
         .answer = R"({"data":[{"closing_date":"2025-03-07"}]})", .result = R"([{"closing_date":"2025-03-07"}])"},
        {.name = "expenses",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getCompanyExpenses()); },
         .method = "GET", .rawPath = "/api/v1/expenses", .rawQuery = "limit=120",
         .answer = R"({"data":{"data":[{"id":"e1"}]}})", .result = R"([{"id":"e1"}])"},
        {.name = "a profit summary of two calendar days",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Both dates go out as plain calendar days with no time or zone, so 1 to 14 March
             // becomes start_date=2025-03-01 and end_date=2025-03-14.
             co_return co_await r.getProfitSummary(QDate(2025, 3, 1), QDate(2025, 3, 14));
         },
         .method = "GET", .rawPath = "/api/v1/finance/profit-summary",
         .rawQuery = "start_date=2025-03-01&end_date=2025-03-14", .answer = R"({"data":{"net_profit":5}})",
         .result = R"({"net_profit":5})"},
        {.name = "receipts under data",
         .call = receipts, .method = "GET", .rawPath = "/api/v1/courier-receipts", .rawQuery = "limit=120",
         .answer = R"({"data":[{"id":"c1"}]})", .result = R"([{"id":"c1"}])"},
        {.name = "receipts under data then data are none",
         .call = receipts, .method = "GET", .rawPath = "/api/v1/courier-receipts", .rawQuery = "limit=120",
         .answer = R"({"data":{"data":[{"id":"c1"}]}})", .result = "[]"},
        {.name = "a day closed without notes",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Notes of spaces alone are left out of the body altogether. The numeric id 3 in the
             // answer comes back as the text "3".
             co_return co_await r.closeAccountingDay(QDate(2025, 3, 7), u"   "_s);
         },
         .method = "POST", .rawPath = "/api/v1/accounting-closings", .body = R"({"closing_date":"2025-03-07"})",
         .answer = R"({"data":{"id":3}})", .result = R"("3")"},
        {.name = "a day closed with notes as typed",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // Notes with content keep their outer spaces: the blank test decides whether to send
             // them, but does not change what is sent. This row sets no answer and expects an
             // empty id.
             co_return co_await r.closeAccountingDay(QDate(2025, 3, 7), u" counted "_s);
         },
         .method = "POST", .rawPath = "/api/v1/accounting-closings",
         .body = R"({"closing_date":"2025-03-07","notes":" counted "})", .result = R"("")"},
        {.name = "a cash receipt",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The id is found here at the top level of the answer, whereas the day closing above
             // has it under data.
             co_return co_await r.createCourierCashReceipt(u"tx1"_s);
         },
         .method = "POST", .rawPath = "/api/v1/courier-receipts", .body = R"({"transaction_id":"tx1"})",
         .answer = R"({"id":"rc1"})", .result = R"("rc1")"},
    });
}

TEST_F(OperationsRequestTable, AnExpenseCarriesItsFormsKeyAndItsTrimmedTexts) {
    // The replies are used in order: the first call gets id 41, the second an empty object without
    // an id.
    backend.on("POST", u"/api/v1/expenses"_s).reply(201, R"({"data":{"id":41}})").reply(201, "{}");
    const AdvancedOperationsRepository repository(&operationsTestNow);
    // Each text field shows a different rule. The category is trimmed to "fuel", the blank
    // description is still sent as an empty string, and the payment method is sent as typed when
    // it is not blank.
    const CompanyExpenseForm expense{.amount = 250,
                                     .category = u" fuel "_s,
                                     .description = u"  "_s,
                                     .expenseDate = QDate(2025, 3, 7),
                                     .paymentMethod = u" cash "_s,
                                     .idempotencyKey = u"key-1"_s};
    EXPECT_EQ(waitForTask(repository.recordCompanyExpense(expense)), u"41"_s);
    // The copy keeps the idempotency key, so both requests must carry key-1: the key belongs to
    // the form and is not made afresh for each send.
    CompanyExpenseForm withoutMethod = expense;
    withoutMethod.paymentMethod = u"   "_s;
    // An answer without an id gives an empty string and does not fail; the request has already
    // been accepted with a 201.
    EXPECT_EQ(waitForTask(repository.recordCompanyExpense(withoutMethod)), QString());

    const QList<RecordedRequest> sent = backend.requestsTo("POST", u"/api/v1/expenses"_s);
    // Stops the test here on a wrong count, since the lines below index both requests.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_THAT(sent[0].body, JsonIs(R"({"amount":250.0,"category":"fuel","description":"","expense_date":"2025-03-07",
                                         "payment_method":" cash "})"));
    // A blank payment method removes the key, unlike the blank description, which stays as an
    // empty string.
    EXPECT_THAT(sent[1].body, JsonIs(R"({"amount":250.0,"category":"fuel","description":"","expense_date":"2025-03-07"})"));
    for (const RecordedRequest& request : sent) EXPECT_EQ(request.headers.value("Idempotency-Key"), "key-1");
}

TEST_F(OperationsRequestTable, TheAuditCallsSendTheirRequestsAndReadTheirAnswers) {
    // An absent password or reason leaves its key out, but a present empty password is sent as "":
    // the optional, not the text, decides. The access log uses the same path as the audit log and
    // differs by its event filter, "auth.". The audit log reads a list directly under data, so a
    // nested page object gives no rows.
    expectRequests({
        {.name = "disabling with a reason",
         .call = [](const Repository& r) { return userAction(r, u"disable"_s, std::nullopt, u"left the company"_s); },
         .method = "POST", .rawPath = "/api/v1/admin/users/actions",
         .body = R"({"action":"disable","user_id":"u9","reason":"left the company"})"},
        {.name = "enabling without a reason",
         .call = [](const Repository& r) { return userAction(r, u"enable"_s, std::nullopt, std::nullopt); },
         .method = "POST", .rawPath = "/api/v1/admin/users/actions", .body = R"({"action":"enable","user_id":"u9"})"},
        {.name = "a password reset, an empty password still given",
         .call = [](const Repository& r) { return userAction(r, u"reset_password"_s, QString(u""_s), std::nullopt); },
         .method = "POST", .rawPath = "/api/v1/admin/users/actions",
         .body = R"({"action":"reset_password","user_id":"u9","password":""})"},
        {.name = "the access log is the audit log of sign-in events",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getUserAccessLogs()); },
         .method = "GET", .rawPath = "/api/v1/admin/audit-logs", .rawQuery = "event=auth.",
         .answer = R"({"data":[{"event":"auth.login"}]})", .result = R"([{"event":"auth.login"}])"},
        {.name = "an audit log in a page object lists nothing",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getAuditLogs()); },
         .method = "GET", .rawPath = "/api/v1/admin/audit-logs",
         .answer = R"({"data":{"data":[{"event":"x"}]}})", .result = "[]"},
        {.name = "role permissions",
         .call = [](const Repository& r) -> QCoro::Task<Json> { co_return rowsJson(co_await r.getRolePermissions()); },
         .method = "GET", .rawPath = "/api/v1/role-permissions",
         .answer = R"({"data":[{"role":"admin","permission":"shipments.delete","enabled":true}]})",
         .result = R"([{"role":"admin","permission":"shipments.delete","enabled":true}])"},
        {.name = "a permission switched off is a JSON false",
         .call = [](const Repository& r) -> QCoro::Task<Json> {
             // The value must reach the body as a JSON false; leaving the key out when it is false
             // would lose the instruction to switch the permission off.
             co_await r.updateRolePermission(u"operation"_s, u"shipments.delete"_s, false);
             co_return Json(nullptr);
         },
         .method = "PUT", .rawPath = "/api/v1/role-permissions",
         .body = R"({"role":"operation","permission":"shipments.delete","enabled":false})"},
    });
}
