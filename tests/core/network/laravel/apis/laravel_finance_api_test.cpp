/*
 * Checks what LaravelFinanceApi sends to the server and what it makes of the answers. The first
 * test is a table: each row pairs one call with its expected method, path, query and body, a
 * scripted answer and the result shaped from it. The fixture tests cover what a row can't hold:
 * the idempotency header, the paging of pricingRules, failures and refused ids. Where an answer is
 * needed, they script it on the backend first, then run the task with waitForTask or failureOf,
 * and last read the requests the backend recorded.
 */
#include "core/network/laravel/apis/api_request_table.h"
#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/laravel_backend_fixture.h"
#include "core/network/laravel/laravel_path.h"
#include "support/json_assertions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tarvo;

namespace laravel_finance_api_test {
// The object returned here is a temporary in the table's lambdas and lives only to the end of the
// full expression, so a task that still uses it has to finish inside resultJson.
LaravelFinanceApi api(LaravelTarvoBackend& backend) { return LaravelFinanceApi(backend); }

// The "meta" beside "data" is there to be dropped: a method that handed back the whole answer
// would not match kObject.
const char* const kObjectAnswer = R"({"data": {"id": "x1", "total": 1250.5}, "meta": {"page": 1}})";
const char* const kObject = R"({"id": "x1", "total": 1250.5})";
// The string between the two objects has to vanish from the result, while r2 stays although it has
// no amount. The expected kRows holds just these two rows, so "last_page": 2 adds nothing to it.
const char* const kRowsAnswer = R"({"data": [{"id": "r1", "amount": 90}, "not a row", {"id": "r2"}], "last_page": 2})";
const char* const kRows = R"([{"id": "r1", "amount": 90}, {"id": "r2"}])";
// Serves both as the argument, once parsed, and as the expected body, so the two can't drift
// apart. The Arabic note checks that text outside ASCII survives the trip.
const char* const kExpenseBody = R"({"category": "fuel", "amount": 320.75, "note": "ديزل"})";

// `count` rule rows numbered from `first`, as one page answer.
QByteArray rulesPage(int first, int count, const char* lastPage) {
    // Starting from an explicit array makes a count of 0 come out as [] and not as null.
    auto rows = Json::array();
    // The ids run from `first` to `first + count - 1`: rulesPage(100, 130, ...) holds 100 to 229.
    // Tests rely on this to tell which page a row came from.
    for (int i = 0; i < count; ++i) rows.push_back(Json{{"id", first + i}});
    auto page = Json{{"data", rows}};
    // `lastPage` is JSON text, not a plain value: "\"3\"" with inner quotes becomes a string, "80"
    // a number, and nullptr leaves the key out. A bare word without inner quotes would make the
    // parse throw.
    if (lastPage) page["last_page"] = Json::parse(lastPage);
    return QByteArray::fromStdString(page.dump());
}

using LaravelFinanceApiTest = LaravelBackendTest;

// GoogleTest refuses TEST and TEST_F in one suite, so this table uses the suite LaravelFinanceApi
// and the fixture tests use LaravelFinanceApiTest.
TEST(LaravelFinanceApi, EachMethodSendsItsRequestAndShapesTheAnswer) {
    // Designated initializers must follow the order in which the members are declared, so a new
    // row has to keep the order name, call, method, rawPath, rawQuery, body, answer, result;
    // members left out keep their defaults. Two ways of shaping show in the object results: a
    // "data" object is unwrapped, but when "data" is missing or is a list, as in the second
    // ledgerEntries row and in closings, the whole answer comes back.
    expectApiRequests({
        // Ledger, closings, expenses and reports.
        {.name = "ledgerEntries with filters, nulls left out",
         .call = [](auto& b) {
             // Covers the value kinds a filter can take here: text and numbers go out as they are,
             // true becomes the word "true", and the null account disappears instead of leaving
             // "account=". The expected query keeps the order in which the filters are written,
             // not the alphabetical one, which would put min before page.
             return resultJson(api(b).ledgerEntries(
                 Json{{"from", "2026-12-01"}, {"account", nullptr}, {"page", 2}, {"posted", true}, {"min", 12.5}}));
         },
         .method = "GET", .rawPath = "/api/v1/accounting-ledger",
         .rawQuery = "from=2026-12-01&page=2&posted=true&min=12.5", .answer = kObjectAnswer, .result = kObject},
        {.name = "ledgerEntries without filters, answer without a data object",
         .call = [](auto& b) { return resultJson(api(b).ledgerEntries(Json())); }, .method = "GET",
         .rawPath = "/api/v1/accounting-ledger", .answer = R"({"entries": [], "balance": 0})",
         .result = R"({"entries": [], "balance": 0})"},
        {.name = "closings, a data list gives the whole answer",
         .call = [](auto& b) { return resultJson(api(b).closings(Json{{"month", "2026-11"}})); }, .method = "GET",
         .rawPath = "/api/v1/accounting-closings", .rawQuery = "month=2026-11",
         .answer = R"({"data": [{"id": 1}], "total": 1})", .result = R"({"data": [{"id": 1}], "total": 1})"},
        {.name = "closeDay",
         .call = [](auto& b) { return resultJson(api(b).closeDay(Json{{"date", "2026-12-14"}, {"cash", 5400}})); },
         .method = "POST", .rawPath = "/api/v1/accounting-closings", .body = R"({"date": "2026-12-14", "cash": 5400})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "expenses", .call = [](auto& b) { return resultJson(api(b).expenses(Json{{"category", "fuel"}})); },
         .method = "GET", .rawPath = "/api/v1/expenses", .rawQuery = "category=fuel", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "recordExpense with an empty key",
         .call = [](auto& b) { return resultJson(api(b).recordExpense(Json::parse(kExpenseBody), QString())); },
         .method = "POST", .rawPath = "/api/v1/expenses", .body = kExpenseBody, .answer = kObjectAnswer,
         .result = kObject},
        {.name = "profitSummary",
         .call = [](auto& b) { return resultJson(api(b).profitSummary(Json{{"period", "month"}})); }, .method = "GET",
         .rawPath = "/api/v1/finance/profit-summary", .rawQuery = "period=month", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "overview", .call = [](auto& b) { return resultJson(api(b).overview()); }, .method = "GET",
         .rawPath = "/api/v1/finance/overview", .answer = kObjectAnswer, .result = kObject},
        {.name = "codOverview",
         .call = [](auto& b) { return resultJson(api(b).codOverview(Json{{"courier_id", "c1"}})); }, .method = "GET",
         .rawPath = "/api/v1/finance/cod-report", .rawQuery = "courier_id=c1", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "accountingPrintReports",
         .call = [](auto& b) {
             // The two dates are positional and both plain strings, so swapping them would still
             // compile; the expected query pins the first to start_date and the second to
             // end_date.
             return resultJson(api(b).accountingPrintReports(u"2026-12-01"_s, u"2026-12-14"_s));
         },
         .method = "GET", .rawPath = "/api/v1/reports/accounting-print",
         .rawQuery = "start_date=2026-12-01&end_date=2026-12-14", .answer = kObjectAnswer, .result = kObject},
        {.name = "executiveKpis",
         .call = [](auto& b) { return resultJson(api(b).executiveKpis(u"2026-01-01"_s, u"2026-12-31"_s)); },
         .method = "GET", .rawPath = "/api/v1/reports/executive-kpis",
         .rawQuery = "start_date=2026-01-01&end_date=2026-12-31", .answer = kObjectAnswer, .result = kObject},

        // Transactions, invoices and merchant settlement.
        {.name = "transactions",
         .call = [](auto& b) { return resultJson(api(b).transactions(Json{{"type", "cod"}, {"per_page", 50}})); },
         .method = "GET", .rawPath = "/api/v1/finance/transactions", .rawQuery = "type=cod&per_page=50",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "invoices", .call = [](auto& b) { return resultJson(api(b).invoices(Json{{"status", "draft"}})); },
         .method = "GET", .rawPath = "/api/v1/invoices", .rawQuery = "status=draft", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "invoice without filters sends no query",
         .call = [](auto& b) { return resultJson(api(b).invoice(u"inv/7 a"_s)); }, .method = "GET",
         .rawPath = "/api/v1/invoices/inv%2F7%20a", .answer = kObjectAnswer, .result = kObject},
        {.name = "invoice with filters",
         .call = [](auto& b) { return resultJson(api(b).invoice(u"inv7"_s, Json{{"include", "lines"}})); },
         .method = "GET", .rawPath = "/api/v1/invoices/inv7", .rawQuery = "include=lines", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "generateInvoice",
         .call = [](auto& b) {
             // Shares its path with the invoices row above; only the POST and the body tell
             // creating an invoice from listing them.
             return resultJson(api(b).generateInvoice(Json{{"merchant_id", "m1"}, {"period_end", "2026-12-14"}}));
         },
         .method = "POST", .rawPath = "/api/v1/invoices",
         .body = R"({"merchant_id": "m1", "period_end": "2026-12-14"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "confirmInvoice sends an empty object",
         .call = [](auto& b) { return resultJson(api(b).confirmInvoice(u"inv7"_s)); }, .method = "POST",
         .rawPath = "/api/v1/invoices/inv7/confirm", .body = "{}", .answer = kObjectAnswer, .result = kObject},
        {.name = "payoutInvoice",
         .call = [](auto& b) {
             // The id goes into the path alone and the Json becomes the body unchanged. Compare
             // confirmInvoice above, which has nothing to say but still sends "{}" and not an
             // empty body.
             return resultJson(api(b).payoutInvoice(u"inv7"_s, Json{{"method", "bank"}, {"amount", 900}}));
         },
         .method = "POST", .rawPath = "/api/v1/invoices/inv7/payout", .body = R"({"method": "bank", "amount": 900})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "settlementPreview",
         .call = [](auto& b) {
             // The dates go out as period_start and period_end here, not as the start_date and
             // end_date of the report calls, so the two kinds of call can't share one query
             // builder without the names being passed in.
             return resultJson(api(b).settlementPreview(u"m1"_s, u"2026-12-01"_s,
                                                        u"2026-12-14"_s));
         },
         .method = "GET", .rawPath = "/api/v1/merchants/m1/settlement-preview",
         .rawQuery = "period_start=2026-12-01&period_end=2026-12-14", .answer = kObjectAnswer, .result = kObject},
        {.name = "settleDebt with an empty key",
         .call = [](auto& b) {
             // The key is no part of the body, which must hold the two given fields and nothing
             // else. What a filled key does is checked in the header test below.
             return resultJson(api(b).settleDebt(Json{{"merchant_id", "m1"}, {"amount", 150}}, QString()));
         },
         .method = "POST", .rawPath = "/api/v1/merchant-debt-settlements",
         .body = R"({"merchant_id": "m1", "amount": 150})", .answer = kObjectAnswer, .result = kObject},
        {.name = "receivables", .call = [](auto& b) { return resultJson(api(b).receivables(u"m1"_s)); },
         .method = "GET", .rawPath = "/api/v1/merchants/m1/receivables", .answer = kObjectAnswer, .result = kObject},

        // Couriers' money.
        {.name = "settlementPage",
         .call = [](auto& b) { return resultJson(api(b).settlementPage(Json{{"courier_id", "c1"}})); }, .method = "GET",
         .rawPath = "/api/v1/courier-settlements", .rawQuery = "courier_id=c1", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "runsheetSettlement", .call = [](auto& b) { return resultJson(api(b).runsheetSettlement(u"rs4"_s)); },
         .method = "GET", .rawPath = "/api/v1/runsheets/rs4/settlement", .answer = kObjectAnswer, .result = kObject},
        {.name = "runsheetDigitalCollections keeps only the objects",
         .call = [](auto& b) { return resultJson(api(b).runsheetDigitalCollections(u"rs4"_s)); }, .method = "GET",
         .rawPath = "/api/v1/runsheets/rs4/digital-collections", .answer = kRowsAnswer, .result = kRows},
        {.name = "runsheetDigitalCollections of a bare list answer",
         .call = [](auto& b) { return resultJson(api(b).runsheetDigitalCollections(u"rs4"_s)); }, .method = "GET",
         .rawPath = "/api/v1/runsheets/rs4/digital-collections", .answer = R"([{"id": "d1"}, 3])",
         .result = R"([{"id": "d1"}])"},
        {.name = "verifyDigitalCollection without a reason",
         .call = [](auto& b) {
             // Without a reason the field is left out altogether; a "reason": null in the body
             // would fail this row.
             return resultJson(api(b).verifyDigitalCollection(u"dc1"_s, u"approve"_s, std::nullopt));
         },
         .method = "POST", .rawPath = "/api/v1/courier-collections/dc1/verify-digital",
         .body = R"({"decision": "approve"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "verifyDigitalCollection with a reason of spaces only sends the decision alone",
         .call = [](auto& b) {
             // Three spaces trim down to an empty text, which then counts as no reason. The body
             // is therefore shaped as for std::nullopt, with no "reason": "" in it.
             return resultJson(
                 api(b).verifyDigitalCollection(u"dc1"_s, u"reject"_s, u"   "_s));
         },
         .method = "POST", .rawPath = "/api/v1/courier-collections/dc1/verify-digital",
         .body = R"({"decision": "reject"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "verifyDigitalCollection trims the reason",
         .call = [](auto& b) {
             // Trimming takes the two leading spaces and the trailing space and newline, but keeps
             // the space between the two words.
             return resultJson(api(b).verifyDigitalCollection(u"dc1"_s, u"reject"_s,
                                                              u"  المبلغ ناقص \n"_s));
         },
         .method = "POST", .rawPath = "/api/v1/courier-collections/dc1/verify-digital",
         .body = R"({"decision": "reject", "reason": "المبلغ ناقص"})", .answer = kObjectAnswer, .result = kObject},
        {.name = "cashPosition", .call = [](auto& b) { return resultJson(api(b).cashPosition(u"c1"_s)); },
         .method = "GET", .rawPath = "/api/v1/couriers/c1/cash-position", .answer = kObjectAnswer, .result = kObject},
        {.name = "receipts", .call = [](auto& b) { return resultJson(api(b).receipts(Json{{"courier_id", "c1"}})); },
         .method = "GET", .rawPath = "/api/v1/courier-receipts", .rawQuery = "courier_id=c1", .answer = kRowsAnswer,
         .result = kRows},
        {.name = "receipts of an object answer is empty",
         .call = [](auto& b) { return resultJson(api(b).receipts(Json())); }, .method = "GET",
         .rawPath = "/api/v1/courier-receipts", .answer = kObjectAnswer, .result = "[]"},
        {.name = "issueReceipt",
         .call = [](auto& b) { return resultJson(api(b).issueReceipt(Json{{"courier_id", "c1"}, {"amount", 700}})); },
         .method = "POST", .rawPath = "/api/v1/courier-receipts", .body = R"({"courier_id": "c1", "amount": 700})",
         .answer = kObjectAnswer, .result = kObject},

        // Wallet withdrawals.
        {.name = "withdrawals",
         .call = [](auto& b) { return resultJson(api(b).withdrawals(Json{{"status", "pending"}})); }, .method = "GET",
         .rawPath = "/api/v1/withdrawals", .rawQuery = "status=pending", .answer = kObjectAnswer, .result = kObject},
        {.name = "requestWithdrawal with an empty key",
         .call = [](auto& b) { return resultJson(api(b).requestWithdrawal(Json{{"amount", 250}}, QString())); },
         .method = "POST", .rawPath = "/api/v1/withdrawals", .body = R"({"amount": 250})", .answer = kObjectAnswer,
         .result = kObject},
        {.name = "withdrawalAction approves with an empty object",
         .call = [](auto& b) { return resultJson(api(b).withdrawalAction(u"w9"_s)); }, .method = "POST",
         .rawPath = "/api/v1/withdrawals/w9/approve", .body = "{}", .answer = kObjectAnswer, .result = kObject},

        // Pricing rules and sales.
        {.name = "pricingRules of a single page",
         .call = [](auto& b) { return resultJson(api(b).pricingRules(u"m1"_s)); }, .method = "GET",
         .rawPath = "/api/v1/pricing/rules", .rawQuery = "merchant_id=m1&per_page=100&page=1",
         .answer = R"({"data": [{"id": "r1", "amount": 90}, "not a row", {"id": "r2"}]})", .result = kRows},
        {.name = "storePricingRule",
         .call = [](auto& b) { return resultJson(api(b).storePricingRule(Json{{"zone_id", 3}, {"price", 45.5}})); },
         .method = "POST", .rawPath = "/api/v1/pricing/rules", .body = R"({"zone_id": 3, "price": 45.5})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "storeSalesAgent",
         .call = [](auto& b) { return resultJson(api(b).storeSalesAgent(Json{{"name", "رامي"}, {"rate", 0.05}})); },
         .method = "POST", .rawPath = "/api/v1/sales-agents", .body = R"({"name": "رامي", "rate": 0.05})",
         .answer = kObjectAnswer, .result = kObject},
        {.name = "assignSalesAgent gives nothing",
         .call = [](auto& b) {
             // The answer does carry a data object, yet the expected result is null: the call
             // hands nothing of it to the caller.
             return resultJson(api(b).assignSalesAgent(Json{{"agent_id", "a1"}, {"merchant_id", "m1"}}));
         },
         .method = "POST", .rawPath = "/api/v1/sales-assignments", .body = R"({"agent_id": "a1", "merchant_id": "m1"})",
         .answer = kObjectAnswer, .result = "null"},
        {.name = "salesAssignments",
         .call = [](auto& b) { return resultJson(api(b).salesAssignments(Json{{"agent_id", "a1"}})); }, .method = "GET",
         .rawPath = "/api/v1/sales-assignments", .rawQuery = "agent_id=a1", .answer = kRowsAnswer, .result = kRows},
        {.name = "commissions",
         .call = [](auto& b) { return resultJson(api(b).commissions(Json{{"month", "2026-11"}})); }, .method = "GET",
         .rawPath = "/api/v1/sales-commissions", .rawQuery = "month=2026-11", .answer = kObjectAnswer,
         .result = kObject},
    });
}

// The first three cases pass a key and must send exactly that key; the last three call methods
// that are given none and must send no header. A method that starts or stops taking a key belongs
// in the other group.
TEST_F(LaravelFinanceApiTest, OnlyExpensesDebtSettlementsAndWithdrawalRequestsCarryTheCallersKey) {
    struct Case {
        const char* name;
        // Wraps calls with different parameters in one signature. Arguments built inside a lambda
        // are gone once it returns, while the task is awaited afterwards, so the task itself must
        // hold whatever it needs after its first suspension.
        std::function<QCoro::Task<Json>(const LaravelFinanceApi&)> call;
        QByteArray path;
        QByteArray key;  // empty: no header at all
    };
    const Case cases[] = {
        {.name = "recordExpense",
         .call = [](const auto& finance) { return finance.recordExpense(Json::parse(kExpenseBody), u"exp-41"_s); },
         .path = "/api/v1/expenses", .key = "exp-41"},
        {.name = "settleDebt",
         .call = [](const auto& finance) { return finance.settleDebt(Json{{"amount", 150}}, u"debt-9"_s); },
         .path = "/api/v1/merchant-debt-settlements", .key = "debt-9"},
        {.name = "requestWithdrawal",
         .call = [](const auto& finance) { return finance.requestWithdrawal(Json{{"amount", 250}}, u"wd-3"_s); },
         .path = "/api/v1/withdrawals", .key = "wd-3"},
        {.name = "withdrawalAction", .call = [](const auto& finance) { return finance.withdrawalAction(u"w9"_s); },
         .path = "/api/v1/withdrawals/w9/approve"},
        {.name = "closeDay", .call = [](const auto& finance) { return finance.closeDay(Json::object()); },
         .path = "/api/v1/accounting-closings"},
        {.name = "issueReceipt", .call = [](const auto& finance) { return finance.issueReceipt(Json::object()); },
         .path = "/api/v1/courier-receipts"},
    };
    // One scripted reply under a prefix of "/" has to serve all six calls. Such a route doesn't
    // tell paths apart, which is why the loop compares rawPath itself.
    backend.onPrefix("*", "/").reply(200, kObjectAnswer);
    // The object is const, so the methods called through it have to stay const members.
    const LaravelFinanceApi finance(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded requests pile up over the cases, so the count is taken before each call.
        // Growing by exactly one shows that the call sent a single request and that last() below
        // belongs to this case.
        const auto before = backend.requests().size();
        waitForTask(c.call(finance));
        // A fatal check, because last() must not be called on an empty list and an older request
        // would be compared with the wrong case.
        ASSERT_EQ(backend.requests().size(), before + 1);
        const auto& sent = backend.requests().last();
        EXPECT_EQ(sent.rawPath, c.path);
        // Asks whether the header is there at all, so one sent with an empty value fails too. In
        // the other branch the list of values is compared with a list of one, so a header sent
        // twice also fails.
        if (c.key.isEmpty())
            EXPECT_FALSE(sent.headers.contains("Idempotency-Key"));
        else
            EXPECT_EQ(sent.headers.values("Idempotency-Key"), QList{c.key});
    }
}

// The page count comes from the server's last_page, and this test fixes how that value is read: as
// a number or as numeric text, as 1 when it is missing or unreadable, and never beyond 50 pages.
TEST_F(LaravelFinanceApiTest, PricingRulesReadsPagesInOrderUpToTheLastPageOrTheCap) {
    struct Case {
        const char* name;
        const char* lastPage;  // as it appears in every answer; nullptr leaves it out
        // Drives the whole case: this many replies are scripted, this many requests are expected,
        // and a hundred times as many rows.
        int expectedPages;
    };
    // The last case claims 80 pages but must stop after 50 requests, which gives 5000 rows with
    // the ids 0 to 4999. A change to the cap in the paging code has to be matched here.
    const Case cases[] = {
        {"last page as text", R"("3")", 3},
        {"last page as a number", "2", 2},
        {"no last page", nullptr, 1},
        {"unreadable last page", R"("many")", 1},
        {"last page past the cap", "80", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A backend of its own per case keeps requests and leftover replies of one case out of the
        // next, so indexes into requests() start at 0 each time.
        FakeBackend caseBackend;
        // The reference matters: the replies have to be added to the route the backend holds, not
        // to a copy of it.
        auto& route = caseBackend.on("GET", "/api/v1/pricing/rules");
        // `page` counts from 0 here so that the first page holds the ids 0 to 99 and the second
        // 100 to 199; the page numbers in the requests count from 1.
        for (int page = 0; page < c.expectedPages; ++page) route.reply(200, rulesPage(page * 100, 100, c.lastPage));
        // Takes the fixture's store but this case's address. Being declared after caseBackend, the
        // client is destroyed before the server it talks to.
        LaravelTarvoBackend caseClient(caseBackend.baseUrl(), store, std::chrono::seconds(30));

        // The space in the merchant id shows that the value is escaped for the query and arrives
        // whole.
        const auto rules = waitForTask(LaravelFinanceApi(caseClient).pricingRules(u"m 1"_s));

        // Fatal, because the loop below indexes the recorded requests up to expectedPages.
        ASSERT_EQ(caseBackend.requests().size(), c.expectedPages);
        for (int page = 1; page <= c.expectedPages; ++page) {
            const auto& sent = caseBackend.requests()[page - 1];
            // Compares the decoded pairs as a list, so their order counts and an extra parameter
            // fails. The third case, for instance, must ask for page 1 and nothing more.
            EXPECT_EQ(sent.query, (QList<std::pair<QString, QString>>{
                                      {"merchant_id", "m 1"}, {"per_page", "100"}, {"page", QString::number(page)}}));
            // Reading pages changes nothing on the server, so no page request may carry a key.
            EXPECT_FALSE(sent.headers.contains("Idempotency-Key"));
        }
        // Must hold before the loop below, which would otherwise pass on an empty list without
        // comparing anything.
        ASSERT_EQ(rules.size(), c.expectedPages * 100);
        // Each id must equal its index, which proves at once that pages are joined in order, with
        // no row lost or repeated: rules[250] comes from the third page and has the id 250.
        for (qsizetype i = 0; i < rules.size(); ++i) EXPECT_EQ(rules[i], Json({{"id", i}}));
    }
}

// The three replies are given out in the order they are scripted, one for each page request.
TEST_F(LaravelFinanceApiTest, PricingRulesGathersTheRowsOfEveryPage) {
    // Three pages; stray values among the rows are dropped, and a page of 130 gives the 100 asked for.
    backend.on("GET", "/api/v1/pricing/rules")
        .reply(200, rulesPage(0, 100, R"("3")"))
        .reply(200, R"({"data": [7, "x"], "last_page": "3"})")
        .reply(200, rulesPage(100, 130, R"("3")"));

    const auto rules = waitForTask(LaravelFinanceApi(client).pricingRules(u"m1"_s));

    // The second page has no usable row, yet the third must still be requested: a page whose
    // values are all dropped is not the end of the list.
    ASSERT_EQ(backend.requests().size(), 3);
    EXPECT_EQ(backend.requests()[2].rawQueryString, "merchant_id=m1&per_page=100&page=3");
    // Page one gives the ids 0 to 99, page two nothing, and page three the first 100 of its 130
    // rows, 100 to 199. Keeping the surplus would give 230 rows, ending at 229.
    ASSERT_EQ(rules.size(), 200);
    EXPECT_EQ(rules.first(), Json({{"id", 0}}));
    EXPECT_EQ(rules.last(), Json({{"id", 199}}));
}

// The first page promises four pages and the second request fails. The hundred rows already read
// must not come back as if they were the full list, since a caller could not tell that rules are
// missing.
TEST_F(LaravelFinanceApiTest, AFailingPageEndsPricingRulesWithItsFailure) {
    backend.on("GET", "/api/v1/pricing/rules")
        .reply(200, rulesPage(0, 100, "4"))
        .reply(503, R"({"message": "down", "request_id": "rq-1"})");

    // failureOf hands the failure back as a value that can be tested and read, so the checks on it
    // can follow as plain lines.
    const auto failure = failureOf(LaravelFinanceApi(client).pricingRules(u"m1"_s));

    // Fatal, since the next line dereferences the failure.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), "http_503");
    EXPECT_EQ(backend.requests().size(), 2);  // nothing after the failure
}

// The caller has to get the server's own message, which it can show to the user, and a code made
// from the status: 422 becomes "http_422".
TEST_F(LaravelFinanceApiTest, BackendFailuresReachTheCallerUnchanged) {
    backend.on("POST", "/api/v1/withdrawals")
        .reply(422, R"({"message": "الرصيد غير كاف", "errors": {"amount": ["too large"]}})");

    const auto failure =
        failureOf(LaravelFinanceApi(client).requestWithdrawal(Json{{"amount", 99999}}, u"wd-4"_s));

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), "http_422");
    // Compares the Arabic text as a QString, so a body decoded with the wrong character set would
    // show here.
    EXPECT_EQ(failure->message(), u"الرصيد غير كاف"_s);
}

// In a URL "." and ".." are dot segments that get resolved away: "/api/v1/invoices/../confirm"
// would become "/api/v1/confirm", another endpoint. An empty id would leave a segment out. Other
// odd characters are not refused but escaped, as "inv/7 a" is in the table above.
TEST_F(LaravelFinanceApiTest, AnIdThatIsNoPathSegmentIsRefusedBeforeAnyRequest) {
    const LaravelFinanceApi finance(client);
    // Each lambda awaits its task, so the exception reaches EXPECT_THROW whether it comes from the
    // call itself or out of the coroutine. The results differ in type and are dropped to fit one
    // signature. A new method that puts an id into its path needs a line here.
    const std::function<void(const QString&)> calls[] = {
        [&](const QString& id) { waitForTask(finance.invoice(id)); },
        [&](const QString& id) { waitForTask(finance.confirmInvoice(id)); },
        [&](const QString& id) { waitForTask(finance.payoutInvoice(id, Json::object())); },
        [&](const QString& id) { waitForTask(finance.settlementPreview(id, "2026-12-01", "2026-12-14")); },
        [&](const QString& id) { waitForTask(finance.receivables(id)); },
        [&](const QString& id) { waitForTask(finance.runsheetSettlement(id)); },
        [&](const QString& id) { waitForTask(finance.runsheetDigitalCollections(id)); },
        [&](const QString& id) { waitForTask(finance.verifyDigitalCollection(id, "approve", std::nullopt)); },
        [&](const QString& id) { waitForTask(finance.cashPosition(id)); },
        [&](const QString& id) { waitForTask(finance.withdrawalAction(id)); },
    };
    // Three ids against ten calls make thirty refusals.
    for (const QString& id : {QString(), u"."_s, u".."_s}) {
        SCOPED_TRACE(id.toStdString());
        for (const auto& call : calls) EXPECT_THROW(call(id), InvalidPathSegment);
    }
    // Checked once at the end, since a single request from one of the calls above is enough to
    // fail it.
    EXPECT_TRUE(backend.requests().isEmpty());
}

}  // namespace laravel_finance_api_test
