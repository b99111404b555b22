/*
 * Pins how the money models turn backend JSON into typed values when the answer is incomplete or
 * badly typed. An answer that is no object gives the type's defaults; an object is read key by
 * key, and a missing or unusable value becomes zero, false, an empty text or an empty optional
 * instead of an error. Numeric members follow the rules tabled in the first test, so a change
 * there shows up in the later ones too. The tests share no state and can run in any order.
 */
#include "features/money/data/models/courier_custody_page.h"
#include "features/money/data/models/finance_fields.h"
#include "features/money/data/models/finance_overview.h"
#include "features/money/data/models/finance_transaction_type_label.h"
#include "features/money/data/models/finance_transactions_page.h"
#include "features/money/data/models/merchant_invoice_detail.h"
#include "features/money/data/models/merchant_invoices_page.h"
#include "features/money/data/models/runsheet_settlement_page.h"
#include "features/money/data/models/runsheet_settlement_preview.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tarvo;

namespace {

Json parsed(const char* text) { return Json::parse(text); }

}  // namespace

TEST(FinanceFields, AmountsAndCountsReadNumbersAndNumericTextsAndNothingElse) {
    // Amount and count stand side by side because they differ: an amount keeps its fraction, while
    // a count drops it toward zero, so 3.9 gives 3 and -3.9 gives -3. Texts may carry outer spaces
    // or Arabic-Indic digits and still read as 42.
    const struct {
        const char* value;
        double amount;
        qint64 count;
    } cases[] = {
        {"150", 150, 150},
        {"150.75", 150.75, 150},
        {"3.9", 3.9, 3},
        {"-3.9", -3.9, -3},
        {R"("150.75")", 150.75, 0},  // a decimal written as text is no count
        {R"("  42 ")", 42, 42},
        {R"("٤٢")", 42, 42},
        {R"("abc")", 0, 0},
        {R"("")", 0, 0},
        {"null", 0, 0},
        {"true", 0, 0},
        {"[1]", 0, 0},
        {R"({"a":1})", 0, 0},
        {R"("inf")", 0, 0},
        {R"("nan")", 0, 0},
        {R"("1e999")", 0, 0},
        {"1e300", 1e300, 0},  // a count out of range reads 0
        {"18446744073709551615", 18446744073709551615.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Json value = parsed(c.value);
        EXPECT_EQ(financeAmount(value), c.amount);
        // Texts such as "nan" and "1e999" must not turn into a non-finite amount, since one such
        // value would spread through each sum it enters.
        EXPECT_TRUE(std::isfinite(financeAmount(value)));
        // 18446744073709551615 lies above the qint64 maximum of 9223372036854775807. A bare cast
        // from the unsigned value would give -1, so the expected count is 0.
        EXPECT_EQ(financeCount(value), c.count);
    }
}

TEST(FinanceRecords, AnAnswerThatIsNoObjectGivesEachTypesDefault) {
    // One sample each of null, an array, a text and a number, which are the JSON shapes tried in
    // place of an object.
    for (const char* answer : {"null", "[]", R"("page")", "12"}) {
        SCOPED_TRACE(answer);
        const Json value = parsed(answer);

        const CourierCustodyPage custody = CourierCustodyPage::fromJsonSafe(value);
        EXPECT_EQ(custody, CourierCustodyPage{});
        // The comparison with a default-built page would pass whatever the defaults were, so the
        // literal limit is pinned as well.
        EXPECT_EQ(custody.limit, 20);

        const FinanceTransactionsPage transactions = FinanceTransactionsPage::fromJsonSafe(value);
        EXPECT_EQ(transactions.limit, 20);
        EXPECT_EQ(transactions.windowDays, 45);
        EXPECT_TRUE(transactions.scopeRequired);
        EXPECT_TRUE(transactions.rows.isEmpty());

        EXPECT_EQ(MerchantInvoicesPage::fromJsonSafe(value).limit, 20);

        const RunsheetSettlementPage settlements = RunsheetSettlementPage::fromJsonSafe(value);
        EXPECT_EQ(settlements.limit, 20);
        // With no object to read, the total counts as known. An object that lacks the key gives
        // the opposite, as the next test shows.
        EXPECT_TRUE(settlements.expectedNetTotalKnown);

        const MerchantInvoiceDetail detail = MerchantInvoiceDetail::fromJsonSafe(value);
        EXPECT_FALSE(detail.found);
        EXPECT_FALSE(detail.invoice);
        // Invoice lines have a default limit of 25, unlike the 20 of the lists above.
        EXPECT_EQ(detail.itemsLimit, 25);

        EXPECT_EQ(FinanceOverview::fromJsonSafe(value), FinanceOverview{});
    }
}

// The defaults replace a whole unusable answer, not single keys. Once the answer is an object, a
// missing limit reads 0 instead of 20 and a missing window 0 instead of 45, so code that divides
// or pages by these values has to expect zero.
TEST(FinanceRecords, AnObjectWithKeysMissingReadsZerosNotTheDefaults) {
    const Json empty = Json::object();
    EXPECT_EQ(CourierCustodyPage::fromJsonSafe(empty).limit, 0);
    const FinanceTransactionsPage transactions = FinanceTransactionsPage::fromJsonSafe(empty);
    EXPECT_EQ(transactions.windowDays, 0);
    EXPECT_FALSE(transactions.scopeRequired);
    EXPECT_FALSE(RunsheetSettlementPage::fromJsonSafe(empty).expectedNetTotalKnown);
    // A null total is as unknown as a missing one, while 0 on the next line is a real total. The
    // flag keeps the two apart, which the number alone could not do.
    EXPECT_FALSE(RunsheetSettlementPage::fromJsonSafe(parsed(R"({"expected_net_total":null})")).expectedNetTotalKnown);
    EXPECT_TRUE(RunsheetSettlementPage::fromJsonSafe(parsed(R"({"expected_net_total":0})")).expectedNetTotalKnown);
    // A found answer is read key by key, so the missing items_limit gives 0 and not the default
    // 25.
    EXPECT_EQ(MerchantInvoiceDetail::fromJsonSafe(parsed(R"({"found":true})")).itemsLimit, 0);
}

TEST(FinanceRecords, PagesReadEveryMemberTolerantly) {
    // The rows array holds four elements, but the text and the bare number are no objects and are
    // dropped, leaving two rows. One bad element therefore does not cost the whole page.
    const CourierCustodyPage custody = CourierCustodyPage::fromJsonSafe(parsed(R"({
        "rows":[{"courier_id":7,"courier_name":"Ali","outstanding_custody":"1250.5","credit_limit":2000,
                 "over_limit":"true","open_runsheet_count":"2","active_runsheet_id":0,"settlement_state":"awaiting_settlement"},
                {"courier_id":"c2","over_limit":true,"active_runsheet_id":null}, "junk", 5],
        "total":"2","outstanding_custody":1250.5,"over_limit":1,"awaiting_settlement":1.9,
        "limit":20,"offset":40,"has_more":1})"));
    ASSERT_EQ(custody.rows.size(), 2);
    // Ids are kept as text, so the JSON number 7 arrives as "7". The second row sends its id as a
    // text already.
    EXPECT_EQ(custody.rows[0].courierId, u"7"_s);
    EXPECT_EQ(custody.rows[0].outstandingCustody, 1250.5);
    EXPECT_FALSE(custody.rows[0].overLimit);  // only the boolean true
    EXPECT_EQ(custody.rows[0].openRunsheetCount, 2);
    EXPECT_EQ(custody.rows[0].activeRunsheetId, 0);  // 0 is kept
    EXPECT_TRUE(custody.rows[1].overLimit);
    // Null gives an empty optional, whereas the first row's 0 stays a value. Code using this
    // member has to test for presence, not for zero.
    EXPECT_EQ(custody.rows[1].activeRunsheetId, std::nullopt);
    EXPECT_EQ(custody.rows[1].activeRunsheetStatus, u""_s);
    EXPECT_EQ(custody.total, 2);
    // The answer says 1.9, and a count drops the fraction.
    EXPECT_EQ(custody.awaitingSettlement, 1);
    EXPECT_EQ(custody.offset, 40);
    // has_more is the number 1 here. Flags accept nothing but the boolean true, the same rule as
    // for over_limit above.
    EXPECT_FALSE(custody.hasMore);

    const FinanceTransactionsPage transactions = FinanceTransactionsPage::fromJsonSafe(parsed(R"({
        "rows":[{"amount":"-35.5","type":"shipping_fee","status":"completed","shipment_id":12,
                 "created_at":"2024-05-01T10:00:00Z"},{"amount":"x","created_at":"yesterday"}],
        "pending_count":"4","pending_amount":"99.5","window_days":45,"scope_required":false,"has_more":true})"));
    ASSERT_EQ(transactions.rows.size(), 2);
    EXPECT_EQ(transactions.rows[0].amount, -35.5);
    EXPECT_EQ(transactions.rows[0].shipmentId, u"12"_s);
    ASSERT_TRUE(transactions.rows[0].createdAt);
    // Both sides are compared in UTC, so the check does not depend on the time zone of the machine
    // or on the zone the reader keeps.
    EXPECT_EQ(transactions.rows[0].createdAt->toUTC(), QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(transactions.rows[1].amount, 0);
    // A date that cannot be parsed empties this one member; the row itself stays, with its
    // unreadable amount as 0.
    EXPECT_EQ(transactions.rows[1].createdAt, std::nullopt);
    EXPECT_EQ(transactions.pendingCount, 4);
    EXPECT_EQ(transactions.pendingAmount, 99.5);
    EXPECT_TRUE(transactions.hasMore);

    // The three states are a wrong-case text, a text that is no payment state of a row, and a
    // valid one. The first two fall back to draft, so draft can also mean that the state was not
    // recognised.
    const MerchantInvoicesPage invoices = MerchantInvoicesPage::fromJsonSafe(parsed(R"({
        "rows":[{"invoice_id":"i1","payment_state":"PAID","net_payout":"-20","period_start":""},
                {"invoice_id":"i2","payment_state":"merchant_owes"},{"invoice_id":"i3","payment_state":"released"}],
        "awaiting_payout_count":2,"awaiting_payout_amount":"300","merchant_owes_amount":"١٠٠"})"));
    ASSERT_EQ(invoices.rows.size(), 3);
    EXPECT_EQ(invoices.rows[0].paymentState, InvoicePaymentState::draft);  // matched exactly
    EXPECT_EQ(invoices.rows[0].netPayout, -20);
    // An empty text is no date and reads like a missing one.
    EXPECT_EQ(invoices.rows[0].periodStart, std::nullopt);
    EXPECT_EQ(invoices.rows[1].paymentState, InvoicePaymentState::draft);
    EXPECT_EQ(invoices.rows[2].paymentState, InvoicePaymentState::released);
    EXPECT_EQ(invoices.awaitingPayoutAmount, 300);
    // The amount was sent in Arabic-Indic digits.
    EXPECT_EQ(invoices.merchantOwesAmount, 100);
}

TEST(FinanceRecords, APreviewIsReadOnlyWhenFoundIsTheBooleanTrue) {
    // Four elements go in and three blockers come out, as "junk" is no object. The second one has
    // a null variance, so its amount has to come from another key.
    const char* blockers = R"("blockers":[{"code":"unprocessed_returns","count":"2"},{"code":"settlement_variance",
        "variance":null,"settled_cash":150,"collected_cod_ledger":90},{"code":"x","count":null},"junk"])";
    // Each fragment brings its own trailing comma, so the empty one still leaves valid JSON when
    // the pieces are joined below.
    for (const char* found : {"", R"("found":"true",)", R"("found":1,)", R"("found":false,)"}) {
        SCOPED_TRACE(found);
        const RunsheetSettlementPreview preview = RunsheetSettlementPreview::fromJsonSafe(
            Json::parse(std::string("{") + found + R"("runsheet_id":9,"expected_cod":500,)" + blockers + "}"));
        EXPECT_FALSE(preview.found);
        // The answer does carry runsheet_id 9 and expected_cod 500. They are left unread because
        // found is not true, so a caller must check found before using the numbers.
        EXPECT_EQ(preview.runsheetId, 0);
        EXPECT_EQ(preview.expectedCod, 0);
        ASSERT_EQ(preview.blockers.size(), 3);  // they still come through
        EXPECT_EQ(preview.blockers[0].count, 2);
        // With variance null the amount falls to settled_cash, 150, and not to
        // collected_cod_ledger, 90.
        EXPECT_EQ(preview.blockers[1].amount, 150);
        EXPECT_EQ(preview.blockers[1].count, std::nullopt);
        EXPECT_EQ(preview.blockers[2].count, std::nullopt);
        // A blocker without a count or an amount keeps both empty instead of zero, so the message
        // code can tell what was sent.
        EXPECT_EQ(preview.blockers[2].amount, std::nullopt);
    }
    EXPECT_EQ(RunsheetSettlementPreview::fromJsonSafe(parsed("[]")), RunsheetSettlementPreview{});

    const RunsheetSettlementPreview found = RunsheetSettlementPreview::fromJsonSafe(parsed(R"({"found":true,
        "runsheet_id":"9","courier_name":"Ali","accounting_closed_at":"2024-05-02T18:30:00","expected_cod":"500",
        "commission_mode":"approved_attempts","variance":-12.5,"can_settle":true,"is_operator":"yes"})"));
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.runsheetId, 9);
    // The answer has no closed flag; the closing time is what makes the preview count as closed.
    EXPECT_TRUE(found.isClosed());
    EXPECT_TRUE(found.commissionByApprovedAttempts);
    EXPECT_EQ(found.variance, -12.5);
    EXPECT_TRUE(found.canSettle);
    EXPECT_FALSE(found.isOperator);
}

TEST(FinanceRecords, ExpectedCashFallsBackToExpectedCodOnlyWhenAbsent) {
    // A missing key and a null both fall back to expected_cod, 500. A sent 0 is a real amount and
    // has to stay 0, so the fallback must test for presence and not for a zero result.
    const struct {
        const char* cash;
        double expected;
    } cases[] = {{"", 500}, {R"("expected_cash_cod":null,)", 500}, {R"("expected_cash_cod":0,)", 0},
                 {R"("expected_cash_cod":"320",)", 320}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cash);
        const auto preview = RunsheetSettlementPreview::fromJsonSafe(
            Json::parse(std::string(R"({"found":true,)") + c.cash + R"("expected_cod":500})"));
        EXPECT_EQ(preview.expectedCashCod, c.expected);
    }
}

// List rows differ from a single preview in one point: a row that lacks found is taken as found,
// whereas a lone preview without it is not. An explicit false still gives zeros, with the blockers
// kept to explain why.
TEST(FinanceRecords, SettlementRowsWithoutFoundReadFullyAndOthersAsTheZeroPreview) {
    const RunsheetSettlementPage page = RunsheetSettlementPage::fromJsonSafe(parsed(R"({"rows":[
        {"runsheet_id":1,"expected_net_cash":"100"},
        {"found":false,"runsheet_id":2,"expected_net_cash":100,"blockers":[{"code":"role_denied"}]},
        {"found":true,"runsheet_id":3}],"expected_net_total":"1500","awaiting_settlement":3})"));
    ASSERT_EQ(page.rows.size(), 3);
    EXPECT_TRUE(page.rows[0].found);
    EXPECT_EQ(page.rows[0].expectedNetCash, 100);
    EXPECT_FALSE(page.rows[1].found);
    // The row was sent with runsheet id 2, but a row that is not found reads 0, so it cannot be
    // matched back to its runsheet by id.
    EXPECT_EQ(page.rows[1].runsheetId, 0);
    ASSERT_EQ(page.rows[1].blockers.size(), 1);
    EXPECT_EQ(page.rows[1].blockers[0].code, u"role_denied"_s);
    EXPECT_EQ(page.rows[2].runsheetId, 3);
    EXPECT_EQ(page.expectedNetTotal, 1500);
    EXPECT_TRUE(page.expectedNetTotalKnown);
}

TEST(FinanceRecords, AnInvoiceDetailReadsItsHeadLinesPayoutAndLedger) {
    // The head of the invoice sits at the top level beside found, not in an object of its own,
    // while the lines, the payout and the ledger have their own keys.
    const MerchantInvoiceDetail detail = MerchantInvoiceDetail::fromJsonSafe(parsed(R"({"found":true,
        "invoice_id":"i1","invoice_number":"INV-1","merchant_name":"Shop","payment_state":"awaiting_payout",
        "merchant_phone":null,"items":[{"item_id":1,"tracking_number":"AWB-1","net_payout":"40","explain":{"fee":35}},
        {"item_id":2,"explain":"because"}],"items_total":"26","items_has_more":true,
        "return_charge_count":1,"return_charges":"15","adjustments":-5,
        "payout_transaction":"t1","ledger_entries":[{"entry_type":"payout","debit":"10"}]})"));
    ASSERT_TRUE(detail.found);
    ASSERT_TRUE(detail.invoice);
    EXPECT_EQ(detail.invoice->invoiceNumber, u"INV-1"_s);
    EXPECT_EQ(detail.invoice->paymentState, InvoicePaymentState::awaitingPayout);
    // A null text reads as an empty one, so this member needs no presence check.
    EXPECT_EQ(detail.merchantPhone, u""_s);
    ASSERT_EQ(detail.lines.size(), 2);
    EXPECT_EQ(detail.lines[0].itemId, u"1"_s);
    EXPECT_EQ(detail.lines[0].netPayout, 40);
    EXPECT_EQ(detail.lines[0].explain, parsed(R"({"fee":35})"));
    EXPECT_EQ(detail.lines[1].explain, std::nullopt);  // only an object explains
    EXPECT_EQ(detail.itemsTotal, 26);
    EXPECT_TRUE(detail.itemsHasMore);
    EXPECT_EQ(detail.returnCharges, 15);
    EXPECT_EQ(detail.adjustments, -5);
    EXPECT_EQ(detail.payout, std::nullopt);  // read only from an object
    ASSERT_EQ(detail.ledgerEntries.size(), 1);
    EXPECT_EQ(detail.ledgerEntries[0].debit, 10);

    // The second answer sends the payout as an object, with a numeric id and a date without a
    // time; both are accepted.
    const auto paid = MerchantInvoiceDetail::fromJsonSafe(
        parsed(R"({"found":true,"payout_transaction":{"transaction_id":5,"amount":"40","created_at":"2024-05-03"}})"));
    ASSERT_TRUE(paid.payout);
    EXPECT_EQ(paid.payout->transactionId, u"5"_s);
    EXPECT_EQ(paid.payout->amount, 40);
    EXPECT_TRUE(paid.payout->createdAt);
    EXPECT_FALSE(MerchantInvoiceDetail::fromJsonSafe(parsed(R"({"found":"true","invoice_id":"i1"})")).found);
}

TEST(FinanceRecords, AnOverviewReadsEachSummaryOnlyFromAnObject) {
    // custody is an array, variance a number and returns null, so these three give default
    // summaries while the others are still read. The unknown key at the end has no effect.
    const FinanceOverview overview = FinanceOverview::fromJsonSafe(parsed(R"({
        "custody":[{"over_limit":3}],
        "runsheets":{"awaiting_settlement":"12","expected_net_total":"1500.5","returns_receiving":"12.5"},
        "variance":7,
        "invoices":{"awaiting_payout":2,"merchant_owes_amount":"-30","merchants_without_recent_invoice":1.7},
        "returns":null,
        "activity":{"cod_collected":"abc","pending_approval":4,"pending_approval_amount":80},
        "extra":{"ignored":true}})"));
    EXPECT_EQ(overview.custody, FinanceCustodySummary{});
    EXPECT_EQ(overview.runsheets.awaitingSettlement, 12);
    EXPECT_EQ(overview.runsheets.expectedNetTotal, 1500.5);
    // A decimal written as text is no count, so "12.5" gives 0, while the JSON number 1.7 below
    // gives 1.
    EXPECT_EQ(overview.runsheets.returnsReceiving, 0);
    EXPECT_EQ(overview.variance, FinanceVarianceSummary{});
    EXPECT_EQ(overview.invoices.awaitingPayout, 2);
    EXPECT_EQ(overview.invoices.merchantOwesAmount, -30);
    EXPECT_EQ(overview.invoices.merchantsWithoutRecentInvoice, 1);
    EXPECT_EQ(overview.returns, FinanceReturnsSummary{});
    EXPECT_EQ(overview.activity.codCollected, 0);
    EXPECT_EQ(overview.activity.pendingApproval, 4);
    EXPECT_EQ(overview.activity.pendingApprovalAmount, 80);
}

TEST(FinanceTransactionTypeLabel, KnownCodesReadInEitherLanguageAndOthersComeBackUnchanged) {
    EXPECT_EQ(financeTransactionTypeLabel(u"courier_cash_collection"_s, true), u"Consignee COD Collection"_s);
    EXPECT_EQ(financeTransactionTypeLabel(u"courier_cash_collection"_s, false), u"تحصيل كاش من العميل"_s);
    EXPECT_EQ(financeTransactionTypeLabel(u"adjustment"_s, false), u"تسوية يدوية"_s);
    for (const bool isEn : {true, false}) {
        // An unknown code is shown as it came in both languages, so a type added by the backend
        // still has a readable label. The capital letter in "Withdrawal" is enough to make it
        // unknown.
        EXPECT_EQ(financeTransactionTypeLabel(u"refund_x"_s, isEn), u"refund_x"_s);
        EXPECT_EQ(financeTransactionTypeLabel(u"Withdrawal"_s, isEn), u"Withdrawal"_s);
    }
}
