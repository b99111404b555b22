/*
 * Checks the finance repository against a fake backend: which request each read sends, how answers
 * are unwrapped and how errors surface. A call becomes an operation name with p_ parameters, which
 * restFinanceOperation maps to a REST path and query, and the answer is then read by the money
 * models. A repository built without arguments takes this route, while one built with a function
 * hands the name and parameters to that function. The fixture's default reply lets a read finish
 * when a test cares about the request alone.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "features/money/data/models/courier_custody_page.h"
#include "features/money/data/models/finance_overview.h"
#include "features/money/data/models/finance_transactions_page.h"
#include "features/money/data/models/merchant_invoice_detail.h"
#include "features/money/data/models/merchant_invoices_page.h"
#include "features/money/data/models/runsheet_settlement_page.h"
#include "features/money/data/models/runsheet_settlement_preview.h"
#include "features/money/data/repositories/finance_repository.h"
#include "features/shipment/shipment_backend_fixture.h"

#include <functional>

using namespace tarvo;

namespace {

using Query = QList<std::pair<QString, QString>>;

class FinanceRepositoryTest : public ShipmentBackendTest {
protected:
    // Constructed together with the fixture, before SetUp runs, so the default reply is not yet in
    // place at that moment.
    FinanceRepository repository;

    void SetUp() override {
        // Overriding SetUp hides the base version, so it has to be called explicitly.
        ShipmentBackendTest::SetUp();
        // An empty object under data is enough for a read to finish, since the models accept
        // missing keys. Replies set by a test for a path take its place.
        backend.setDefaultReply(FakeReply(200, R"({"data":{}})"));
    }
};

}  // namespace

TEST_F(FinanceRepositoryTest, EachReadGoesToItsPathWithItsQuery) {
    // Offsets are page times page size: custody page 3 gives 3 * 20 = 60, and invoice lines page 2
    // give 2 * 25 = 50. A negative page counts as page 0. Empty or absent filters are left out of
    // the query instead of being sent blank, and transactions always carry the 45-day window.
    const struct {
        const char* name;
        std::function<void(const FinanceRepository&)> read;
        const char* method;
        QString path;
        Query query;
    } cases[] = {
        {"custody page 0", [](const auto& r) { waitForTask(r.custodyPage(0)); }, "GET", u"/api/v1/couriers/custody"_s,
         {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"custody page 3", [](const auto& r) { waitForTask(r.custodyPage(3)); }, "GET", u"/api/v1/couriers/custody"_s,
         {{u"limit"_s, u"20"_s}, {u"offset"_s, u"60"_s}}},
        {"a negative page", [](const auto& r) { waitForTask(r.custodyPage(-2)); }, "GET",
         u"/api/v1/couriers/custody"_s, {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"settlements with a state", [](const auto& r) { waitForTask(r.settlementPage(1, u"closed"_s)); }, "GET",
         u"/api/v1/courier-settlements"_s, {{u"limit"_s, u"20"_s}, {u"offset"_s, u"20"_s}, {u"state"_s, u"closed"_s}}},
        {"settlements with an empty state", [](const auto& r) { waitForTask(r.settlementPage(0, u""_s)); }, "GET",
         u"/api/v1/courier-settlements"_s, {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"a preview", [](const auto& r) { waitForTask(r.settlementPreview(77)); }, "GET",
         u"/api/v1/runsheets/77/settlement"_s, {}},
        {"invoices of a merchant",
         [](const auto& r) { waitForTask(r.invoicesPage(u"m 1"_s, 2, u"awaiting_payout"_s)); }, "GET",
         u"/api/v1/invoices"_s,
         {{u"limit"_s, u"20"_s}, {u"offset"_s, u"40"_s}, {u"state"_s, u"awaiting_payout"_s}, {u"merchant_id"_s, u"m 1"_s}}},
        {"invoices with empty filters", [](const auto& r) { waitForTask(r.invoicesPage(u""_s, 0, u""_s)); }, "GET",
         u"/api/v1/invoices"_s, {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}}},
        {"an invoice's lines page 2", [](const auto& r) { waitForTask(r.invoiceDetail(u"inv/7"_s, 2)); }, "GET",
         u"/api/v1/invoices/inv/7"_s, {{u"limit"_s, u"25"_s}, {u"offset"_s, u"50"_s}}},
        {"a courier's transactions",
         [](const auto& r) { waitForTask(r.transactionsPage(u"c1"_s, std::nullopt, 1, u""_s, u"withdrawal"_s)); },
         "GET", u"/api/v1/finance/transactions"_s,
         {{u"limit"_s, u"20"_s}, {u"offset"_s, u"20"_s}, {u"type"_s, u"withdrawal"_s}, {u"courier_id"_s, u"c1"_s},
          {u"days"_s, u"45"_s}}},
        {"a shipment's transactions",
         [](const auto& r) { waitForTask(r.transactionsPage(std::nullopt, u"m1"_s, 0, u"s1"_s, std::nullopt)); },
         "GET", u"/api/v1/finance/transactions"_s,
         {{u"limit"_s, u"20"_s}, {u"offset"_s, u"0"_s}, {u"merchant_id"_s, u"m1"_s}, {u"shipment_id"_s, u"s1"_s},
          {u"days"_s, u"45"_s}}},
        {"the overview", [](const auto& r) { waitForTask(r.overview()); }, "GET", u"/api/v1/finance/overview"_s, {}},
        {"a confirmation", [](const auto& r) { waitForTask(r.confirmInvoice(u"i1"_s)); }, "POST",
         u"/api/v1/invoices/i1/confirm"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = backend.requests().size();
        c.read(repository);
        // Exactly one new request is required, so last() below belongs to this case. ASSERT ends
        // the test otherwise, before an older request could be compared.
        ASSERT_EQ(backend.requests().size(), before + 1);
        const RecordedRequest& request = backend.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        // The query is a list of pairs, so the order of the parameters counts as well as their
        // values.
        EXPECT_EQ(request.query, c.query);
    }
    // This relies on the confirmation being the last entry of the table; a case added after it
    // would break the check.
    EXPECT_EQ(backend.requests().last().rawPath, "/api/v1/invoices/i1/confirm");
    // The slash inside the id is sent as %2F, which keeps the id a single path segment. The
    // decoded path alone would not show the difference.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/invoices/inv/7"_s).value(0).rawPath, "/api/v1/invoices/inv%2F7");
}

TEST_F(FinanceRepositoryTest, AnUnknownOperationReadsTheOverviewAndAnEmptyInvoiceIdSendsNothing) {
    backend.on("GET", u"/api/v1/finance/overview"_s).reply(200, R"({"data":{"custody":{"over_limit":2}}})");
    // The unknown name falls back to the overview, and p_limit is not passed on as a query
    // parameter.
    const Json answer = waitForTask(restFinanceOperation(u"profit_everything"_s, Json{{"p_limit", 5}}));
    EXPECT_EQ(FinanceOverview::fromJsonSafe(answer).custody.overLimit, 2);
    EXPECT_TRUE(backend.requests().last().query.isEmpty());

    const auto before = backend.requests().size();
    // An empty id gives a detail that is not found without asking the backend, which the unchanged
    // request count confirms.
    EXPECT_FALSE(waitForTask(repository.invoiceDetail(QString(), 0)).found);
    EXPECT_EQ(backend.requests().size(), before);
}

TEST_F(FinanceRepositoryTest, TheCustodyPageMustComeUnderDataWhileTheFinancePagesMayStandAtTheTop) {
    // The two replies are used in order, one per call: first the page at the top level, then the
    // same page under data.
    backend.on("GET", u"/api/v1/couriers/custody"_s)
        .reply(200, R"({"rows":[{"courier_id":"c1"}],"total":1,"limit":20})")
        .reply(200, R"({"data":{"rows":[{"courier_id":"c1"}],"total":1,"limit":20}})");
    const CourierCustodyPage top = waitForTask(repository.custodyPage(0));
    EXPECT_TRUE(top.rows.isEmpty());
    // Without data the custody answer is read as an empty object, so the limit is 0 and not the 20
    // that a non-object answer would give.
    EXPECT_EQ(top.limit, 0);  // an empty object, not the default
    EXPECT_EQ(waitForTask(repository.custodyPage(0)).rows.size(), 1);

    backend.on("GET", u"/api/v1/invoices"_s)
        .reply(200, R"({"rows":[{"invoice_id":"i1"}],"paid_count":2})")
        .reply(200, R"({"data":{"rows":[{"invoice_id":"i1"}],"paid_count":2}})");
    // The first pass gets the bare page and the second the wrapped one; both have to read the
    // same.
    for (int answer = 0; answer < 2; ++answer) {
        SCOPED_TRACE(answer);
        const MerchantInvoicesPage page = waitForTask(repository.invoicesPage(std::nullopt, 0, std::nullopt));
        EXPECT_EQ(page.rows.size(), 1);
        EXPECT_EQ(page.paidCount, 2);
    }
}

TEST_F(FinanceRepositoryTest, AGivenOperationReceivesTheNamesAndParametersAndBackendErrorsPassThrough) {
    QList<std::pair<QString, Json>> sent;
    // The coroutine takes its parameters by value and so owns them, but it reaches sent through
    // the closure. Both the closure and the list have to outlive the task, which holds here
    // because each task is awaited while they are in scope.
    const FinanceRepository canned([&sent](QString name, Json parameters) -> QCoro::Task<Json> {
        sent.append({name, parameters});
        co_return Json{{"found", true}, {"runsheet_id", 5}};
    });
    EXPECT_EQ(waitForTask(canned.settlementPreview(5)).runsheetId, 5);
    waitForTask(canned.invoiceDetail(u"i9"_s, -1));
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].first, u"runsheet_settlement_preview"_s);
    EXPECT_EQ(sent[0].second, Json({{"p_runsheet_id", 5}}));
    // Page -1 is clamped before the operation is called, so the function receives offset 0.
    EXPECT_EQ(sent[1].second, Json({{"p_invoice_id", "i9"}, {"p_limit", 25}, {"p_offset", 0}}));

    backend.on("POST", u"/api/v1/invoices/i1/confirm"_s).reply(422, R"({"message":"already confirmed"})");
    // A failed call throws instead of reading as an empty page. The tolerant models would
    // otherwise hide the failure behind zeros.
    EXPECT_THROW(waitForTask(repository.confirmInvoice(u"i1"_s)), BackendApiException);
    backend.on("GET", u"/api/v1/courier-settlements"_s).reply(500, R"({"message":"boom"})");
    EXPECT_THROW(waitForTask(repository.settlementPage(0, std::nullopt)), BackendApiException);
}
