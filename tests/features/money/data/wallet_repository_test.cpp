/*
 * Runs WalletRepository against a fake HTTP backend and checks what is sent as well as the value
 * or failure that comes back. The personal reads, a balance or one's own transactions, take
 * identity and role from /api/v1/me, choose the endpoint or filter by role and compare the owner
 * named in the answer with that identity. The other tests cover company lists, statements,
 * settlements, withdrawals and payouts, where paths, queries, bodies and idempotency keys matter.
 * Where cases need different answers on one path, each case installs its own backend, and the
 * repository follows whichever one is installed.
 */
#include "core/network/laravel/backend_api_exception.h"
#include "core/utils/format_error.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/state_error.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/merchant_settlement_preview.h"
#include "features/money/data/repositories/wallet_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "support/json_assertions.h"
#include "support/scoped_language.h"

#include <cmath>
#include <limits>

using namespace tarvo;

namespace {

// The id is pasted in as raw JSON, so the caller brings the quotes: a bare 1 gives a number, a
// quoted empty string an empty text. The profile's own id stays u1, so such a case changes the
// outer id alone.
QByteArray meOf(const char* role, const char* id = R"("u1")") {
    return QByteArray(R"({"id":)") + id + R"(,"email":"u1@x.io","profile":{"id":"u1","role":")" + role + R"("}})";
}

// The text of the failure `task` ends with.
template <typename T>
std::string failureOf(QCoro::Task<T> task) {
    try {
        waitForTask(std::move(task));
    } catch (const std::exception& error) {
        return error.what();
    }
    // A task that succeeds also returns text, so the caller's comparison fails with a readable
    // difference.
    return "no failure";
}

class WalletRepositoryTest : public ShipmentBackendTest {
protected:
    WalletRepository repository;
    // Registered without an answer; a test that needs it adds its own reply. Cases that install
    // another backend register this path there again.
    FakeRoute& transactions = backend.on("GET", u"/api/v1/finance/transactions"_s);

    // The time is local and lies half an hour past the hour, so a day that was converted to UTC
    // would show. For example 00:30 on 1 May becomes 30 April in a zone one hour ahead of UTC, and
    // 23:30 on 31 May becomes 1 June in a zone one hour behind it.
    QDateTime day(int month, int dayOfMonth, int hour = 0) const {
        return QDateTime(QDate(2024, month, dayOfMonth), QTime(hour, 30));
    }
};

}  // namespace

// The role selects both the endpoint and the member: a courier's outstanding_custody from
// cash-position, a merchant's wallet_balance from receivables. The owner in the answer has to
// equal the signed-in id, and "nan" is treated like a missing amount. An administrator, an absent
// profile and an id that is empty or not text are refused before a balance is requested.
TEST_F(WalletRepositoryTest, TheBalanceIsTheSignedInPersonsOwnOrNothing) {
    const struct {
        const char* name;
        QByteArray me;
        const char* path;  // nullptr: no balance request
        const char* answer;
        std::string failure;  // empty: the balance is 1500
    } cases[] = {
        {"a courier", meOf("courier"), "/api/v1/couriers/u1/cash-position",
         R"({"data":{"courier_id":"u1","outstanding_custody":1500}})", ""},
        {"a merchant with a text balance", meOf("merchant"), "/api/v1/merchants/u1/receivables",
         R"({"merchant_id":"u1","wallet_balance":" 1500 "})", ""},
        {"another courier's custody", meOf("courier"), "/api/v1/couriers/u1/cash-position",
         R"({"data":{"courier_id":"u2","outstanding_custody":1500}})", "Courier wallet identity mismatch"},
        {"a courier id as a number", meOf("courier"), "/api/v1/couriers/u1/cash-position",
         R"({"data":{"courier_id":1,"outstanding_custody":1500}})", "Courier wallet identity mismatch"},
        {"another merchant's balance", meOf("merchant"), "/api/v1/merchants/u1/receivables",
         R"({"merchant_id":"u9","wallet_balance":1500})", "Merchant wallet identity mismatch"},
        {"no balance", meOf("merchant"), "/api/v1/merchants/u1/receivables", R"({"merchant_id":"u1"})",
         "Missing authoritative wallet balance"},
        {"an unreadable balance", meOf("courier"), "/api/v1/couriers/u1/cash-position",
         R"({"data":{"courier_id":"u1","outstanding_custody":"nan"}})", "Missing authoritative wallet balance"},
        {"an administrator", meOf("admin"), nullptr, "", "Personal wallet requires a courier or merchant role"},
        {"no profile", R"({"id":"u1","profile":null})", nullptr, "", "Missing authenticated wallet identity"},
        {"an empty id", meOf("courier", R"("")"), nullptr, "", "Missing authenticated wallet identity"},
        {"a numeric id", meOf("courier", "1"), nullptr, "", "Missing authenticated wallet identity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own answer from /api/v1/me and its own request count, so the backend
        // is not shared. The client is declared after it and is therefore destroyed first.
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", u"/api/v1/me"_s).reply(200, c.me);
        if (c.path) caseBackend.on("GET", QString::fromUtf8(c.path)).reply(200, c.answer);
        if (c.failure.empty())
            EXPECT_EQ(waitForTask(repository.getWalletBalance()), 1500);
        else
            EXPECT_EQ(failureOf(repository.getWalletBalance()), c.failure);
        // The identity request plus the balance request make two; a case refused on identity or
        // role stops after the first.
        EXPECT_EQ(caseBackend.requests().size(), c.path ? 2 : 1);
    }
}

// A merchant's rows are checked against merchant_id and a courier's against courier_id, so the row
// that passes for merchant u1 fails for courier u1, because it has no courier_id. One foreign row
// fails the whole page even when the row before it is the person's own. The rows member has to be
// a list, and a true scope_required makes a page invalid even with a good row in it.
TEST_F(WalletRepositoryTest, OwnTransactionsComeOnlyFromAScopedPageOfTheSignedInPerson) {
    const char* row = R"({"id":"t1","merchant_id":"u1","amount":"40","created_at":"2024-05-01T10:00:00Z"})";
    const struct {
        const char* name;
        QByteArray me;
        std::string page;
        std::string failure;  // empty: one transaction
    } cases[] = {
        {"the merchant's own rows", meOf("merchant"), std::string(R"({"data":{"rows":[)") + row + "]}}", ""},
        {"a page that asks for a scope", meOf("merchant"),
         std::string(R"({"rows":[)") + row + R"(],"scope_required":true})", "Invalid scoped transaction page"},
        {"a page without rows", meOf("merchant"), R"({"data":{"rows":{}}})", "Invalid scoped transaction page"},
        {"another merchant's row", meOf("merchant"),
         std::string(R"({"rows":[)") + row + R"(,{"id":"t2","merchant_id":"u2","amount":1,"created_at":"2024-05-01"}]})",
         "Transaction identity mismatch"},
        {"a row of a courier for a courier", meOf("courier"), std::string(R"({"rows":[)") + row + "]}",
         "Transaction identity mismatch"},
        {"a row without an amount", meOf("merchant"),
         R"({"rows":[{"id":"t1","merchant_id":"u1","created_at":"2024-05-01T10:00:00Z"}]})",
         "Invalid financial transaction amount"},
        {"a finance user", meOf("finance"), "{}", "Personal transactions require a courier or merchant role"},
        {"no identity", R"({"profile":{"role":"merchant"}})", "{}", "Missing authenticated transaction identity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", u"/api/v1/me"_s).reply(200, c.me);
        FakeRoute& page = caseBackend.on("GET", u"/api/v1/finance/transactions"_s).reply(200, QByteArray::fromStdString(c.page));
        if (c.failure.empty())
            EXPECT_EQ(waitForTask(repository.getTransactions()).size(), 1);
        else
            EXPECT_EQ(failureOf(repository.getTransactions()), c.failure);
        // A case refused on role or identity sends no request to this route, so it has no query to
        // compare.
        if (page.hits() == 1) {
            // The word courier occurs in the identity answer only as the role, so searching the
            // text is enough to tell the two apart.
            const QString owner = c.me.contains("courier") ? u"courier_id"_s : u"merchant_id"_s;
            EXPECT_EQ(caseBackend.requests().last().query,
                      (QList<std::pair<QString, QString>>{{owner, u"u1"_s}, {u"limit"_s, u"50"_s}, {u"offset"_s, u"0"_s}}));
        }
    }
}

// An answer that fails the checks is a format fault: the screen shows the friendly message in the interface
// language, never the check's English text.
TEST_F(WalletRepositoryTest, AnAnswerFailingTheChecksIsShownAsTheFriendlyMessage) {
    const struct {
        const char* name;
        const char* role;
        const char* path;
        const char* answer;
        bool balance;  // else the transactions
    } cases[] = {
        {"another courier's custody", "courier", "/api/v1/couriers/u1/cash-position",
         R"({"data":{"courier_id":"u2","outstanding_custody":1}})", true},
        {"another merchant's balance", "merchant", "/api/v1/merchants/u1/receivables", R"({"merchant_id":"u9"})", true},
        {"no balance", "merchant", "/api/v1/merchants/u1/receivables", R"({"merchant_id":"u1"})", true},
        {"another merchant's row", "merchant", "/api/v1/finance/transactions",
         R"({"rows":[{"id":"t2","merchant_id":"u2","amount":1,"created_at":"2024-05-01"}]})", false},
        {"a page without rows", "merchant", "/api/v1/finance/transactions", R"({"data":{}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("GET", u"/api/v1/me"_s).reply(200, meOf(c.role));
        caseBackend.on("GET", QString::fromUtf8(c.path)).reply(200, c.answer);
        std::exception_ptr failure;
        try {
            if (c.balance)
                waitForTask(repository.getWalletBalance());
            else
                waitForTask(repository.getTransactions());
        } catch (...) {
            failure = std::current_exception();
        }
        ASSERT_TRUE(failure);
        {
            // The inner block ends the Arabic setting before the English one begins. The expected
            // fallback is computed inside it too, so both sides use the same language.
            ScopedLanguage arabic(u"ar"_s);
            EXPECT_EQ(friendlyErrorMessage(failure), defaultFriendlyFallback());
        }
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(friendlyErrorMessage(failure), u"An unexpected error occurred. Please try again."_s);
    }
}

TEST_F(WalletRepositoryTest, CompanyListsSendTheCompanyOnlyWhenOneIsNamed) {
    // The bare 7 is no object and is dropped, which is why three entries give two rows.
    backend.on("GET", u"/api/v1/invoices"_s).reply(200, R"({"data":[{"id":"i1"},7,{"id":"i2"}],"meta":{}})");
    backend.on("GET", u"/api/v1/profiles"_s).reply(200, R"({"data":[{"id":"p1","profile":{"store_name":"Shop"}}]})");
    // A list without a data wrapper is accepted. The row has no amount either: these lists hand
    // out raw JSON and skip the checks that a person's own transactions go through.
    transactions.reply(200, R"([{"id":"t1"}])");
    const struct {
        const char* name;
        // Deferred into a function so that each request is sent inside the loop and is the last
        // one recorded when it is checked.
        std::function<QList<Json>()> read;
        const char* path;
        // Compared as a list, so order and absence count as well as values. An empty company in
        // one case and std::nullopt in another both leave company_id out.
        QList<std::pair<QString, QString>> query;
        qsizetype rows;
    } cases[] = {
        {"transactions of a company", [&] { return waitForTask(repository.getAllTransactions(u"co1"_s)); },
         "/api/v1/finance/transactions", {{u"limit"_s, u"100"_s}, {u"company_id"_s, u"co1"_s}}, 1},
        {"transactions of every company", [&] { return waitForTask(repository.getAllTransactions(u""_s)); },
         "/api/v1/finance/transactions", {{u"limit"_s, u"100"_s}}, 1},
        {"invoices of a company", [&] { return waitForTask(repository.getMerchantInvoices(u"co1"_s)); },
         "/api/v1/invoices", {{u"per_page"_s, u"100"_s}, {u"company_id"_s, u"co1"_s}}, 2},
        {"my invoices", [&] { return waitForTask(repository.getMyInvoices()); }, "/api/v1/invoices",
         {{u"per_page"_s, u"50"_s}}, 2},
        {"merchants of a company", [&] { return waitForTask(repository.getMerchants(u"co1"_s)); }, "/api/v1/profiles",
         {{u"role"_s, u"merchant"_s}, {u"company_id"_s, u"co1"_s}, {u"per_page"_s, u"200"_s}}, 1},
        {"merchants of every company", [&] { return waitForTask(repository.getMerchants(std::nullopt)); },
         "/api/v1/profiles", {{u"role"_s, u"merchant"_s}, {u"per_page"_s, u"200"_s}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.read().size(), c.rows);
        EXPECT_EQ(backend.requests().last().path, QString::fromUtf8(c.path));
        EXPECT_EQ(backend.requests().last().query, c.query);
    }
}

TEST_F(WalletRepositoryTest, StatementsAndDebtSettlementsSendThePeriodAsLocalDays) {
    backend.on("POST", u"/api/v1/invoices"_s).reply(201, R"({"data":{"id":"i1"}})");
    backend.on("POST", u"/api/v1/merchant-debt-settlements"_s).reply(201, "{}");
    // The route is registered with the plain path; the space is percent-encoded only in what is
    // sent, as rawPath shows below.
    backend.on("GET", u"/api/v1/merchants/m 1/settlement-preview"_s)
        .reply(200, R"({"data":{"found":true,"net_payout":"-300","settlement_amount":300}})");

    waitForTask(repository.generateMerchantInvoice(u"m1"_s, day(5, 1), day(5, 31, 23)));
    EXPECT_THAT(jsonOf(backend.requests().last().body),
                JsonIs(R"({"merchant_id":"m1","period_start":"2024-05-01","period_end":"2024-05-31"})"));
    EXPECT_TRUE(backend.requests().last().headers.value("idempotency-key").isEmpty());

    const MerchantSettlementPreview preview =
        waitForTask(repository.getMerchantSettlementPreview(u"m 1"_s, day(5, 1), day(5, 31, 23)));
    EXPECT_EQ(preview.netPayout, -300);
    EXPECT_EQ(backend.requests().last().rawPath, "/api/v1/merchants/m%201/settlement-preview");
    EXPECT_EQ(backend.requests().last().queryValue(u"period_end"_s), u"2024-05-31"_s);

    // Notes made of spaces only are left out of the body, but other notes go out unchanged, so "
    // paid in cash " keeps its outer spaces.
    const struct {
        QString notes;
        const char* body;
    } cases[] = {
        {u"   "_s, R"({"merchant_id":"m1","period_start":"2024-05-01","period_end":"2024-05-31","expected_amount":300.5})"},
        {u" paid in cash "_s, R"({"merchant_id":"m1","period_start":"2024-05-01","period_end":"2024-05-31",
            "expected_amount":300.5,"notes":" paid in cash "})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes.toStdString());
        waitForTask(repository.settleMerchantDebt(u"key-1"_s, u"m1"_s, c.notes, day(5, 1), day(5, 31, 23), 300.5));
        EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs(c.body));
        EXPECT_EQ(backend.requests().last().headers.value("idempotency-key"), "key-1");
    }
}

TEST_F(WalletRepositoryTest, EachWithdrawalRequestCarriesTheCallersKeyAndOnlyAPositiveAmountIsSent) {
    FakeRoute& withdrawals = backend.on("POST", u"/api/v1/withdrawals"_s).reply(201, "{}");
    // The same amount is sent twice under different keys and both requests must arrive, each with
    // the key it was given.
    waitForTask(repository.requestWithdrawal(u"key-1"_s, 250));
    waitForTask(repository.requestWithdrawal(u"key-2"_s, 250));
    const auto sent = backend.requestsTo("POST", u"/api/v1/withdrawals"_s);
    ASSERT_EQ(sent.size(), 2);
    EXPECT_THAT(jsonOf(sent[0].body), JsonIs(R"({"amount":250.0})"));
    EXPECT_EQ(sent[0].headers.value("idempotency-key"), "key-1");
    EXPECT_EQ(sent[1].headers.value("idempotency-key"), "key-2");

    // Zero and less are not the only values to refuse: NaN compares false with every number, so a
    // test for amount <= 0 would let it through, and infinity is greater than zero.
    for (const double amount : {0.0, -5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(failureOf(repository.requestWithdrawal(u"key-3"_s, amount)),
                  u"المبلغ لازم يكون أكبر من صفر"_s.toStdString());
    }
    // Still the two requests from above, so the four refused amounts were stopped before sending.
    EXPECT_EQ(withdrawals.hits(), 2);
}

TEST_F(WalletRepositoryTest, APayoutReleaseNamesItsTransactionAndAnInvoicesLinesAreItsItemsElseItsLines) {
    // The replies answer successive reads in turn. First, items wins over lines and loses its bare
    // 3, leaving two; then lines stands in for the absent items; last, an items member that is no
    // list gives an empty result and no failure.
    backend.on("GET", u"/api/v1/invoices/i1"_s)
        .reply(200, R"({"data":{"items":[{"tracking_number":"T1"},3,{"tracking_number":"T2"}],"lines":[{}]}})")
        .reply(200, R"({"data":{"lines":[{"tracking_number":"L1"}]}})")
        .reply(200, R"({"data":{"items":"none"}})");
    EXPECT_EQ(waitForTask(repository.getMerchantInvoiceItems(u"i1"_s)).size(), 2);
    EXPECT_EQ(waitForTask(repository.getMerchantInvoiceItems(u"i1"_s)).first()["tracking_number"], "L1");
    EXPECT_TRUE(waitForTask(repository.getMerchantInvoiceItems(u"i1"_s)).isEmpty());

    const struct {
        const char* name;
        QString notes;
        const char* answer;
        const char* body;
        // A transaction_id is preferred over an id, a numeric id such as 42 becomes text, and an
        // answer naming neither gives an empty text instead of a failure.
        QString transaction;
    } releases[] = {
        {"transaction id", u" bank "_s, R"({"data":{"transaction_id":"tx-1","id":"p1"}})", R"({"notes":" bank "})", u"tx-1"_s},
        {"only an id", u"   "_s, R"({"data":{"id":42}})", "{}", u"42"_s},
        {"nothing named", u""_s, R"({"data":{}})", "{}", QString()},
    };
    for (const auto& c : releases) {
        SCOPED_TRACE(c.name);
        FakeBackend caseBackend;
        std::shared_ptr<LaravelTarvoBackend> caseClient;
        useBackend(caseBackend, caseClient);
        caseBackend.on("POST", u"/api/v1/invoices/i 1/payout"_s).reply(200, c.answer);
        EXPECT_EQ(waitForTask(repository.releaseMerchantInvoicePayout(u"i 1"_s, c.notes)), c.transaction);
        EXPECT_THAT(jsonOf(caseBackend.requests().last().body), JsonIs(c.body));
        EXPECT_TRUE(caseBackend.requests().last().headers.value("idempotency-key").isEmpty());
    }

}

TEST_F(WalletRepositoryTest, PendingRequestsAreReadStrictlyAndAnApprovalSendsAnEmptyBodyWithoutAKey) {
    // The first answer is a plain list, the second nests its list one data level deeper, the third
    // holds an unreadable amount. An entry that is no object, the 7, is skipped, but an object
    // that cannot be read fails the whole list.
    backend.on("GET", u"/api/v1/withdrawals"_s)
        .reply(200, R"({"data":[{"id":"w1","amount":"250.5","type":"withdrawal","created_at":"2025-03-01T10:00:00Z",
                        "merchant":{"store_name":"Nile","full_name":"Ali"}},7,
                       {"transaction_id":"w2","amount":40,"type":"deposit","created_at":"2025-03-02T10:00:00Z"}]})")
        .reply(200, R"({"data":{"data":[{"id":"w3","amount":1,"created_at":"2025-03-02T10:00:00Z"}]}})")
        .reply(200, R"({"data":[{"id":"w4","amount":"much","created_at":"2025-03-02T10:00:00Z"}]})");
    const QList<FinancialTransaction> pending = waitForTask(repository.getPendingTransactions());
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].merchantName, u"Nile"_s);
    EXPECT_DOUBLE_EQ(pending[0].amount, 250.5);
    EXPECT_EQ(pending[1].id, u"w2"_s);
    EXPECT_EQ(pending[1].type, TransactionType::deposit);
    EXPECT_EQ(backend.requests().last().queryValue(u"status"_s), u"pending"_s);
    EXPECT_TRUE(backend.requests().last().queryValue(u"company_id"_s).isNull());
    EXPECT_EQ(waitForTask(repository.getPendingTransactions()).first().id, u"w3"_s);
    EXPECT_EQ(failureOf(repository.getPendingTransactions()), "Invalid financial transaction amount");

    backend.on("POST", u"/api/v1/withdrawals/w 1/approve"_s).reply(200, "{}");
    waitForTask(repository.approveTransaction(u"w 1"_s));
    EXPECT_THAT(jsonOf(backend.requests().last().body), JsonIs("{}"));
    EXPECT_TRUE(backend.requests().last().headers.value("idempotency-key").isEmpty());
}
