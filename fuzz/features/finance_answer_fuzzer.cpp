// The money answers as the backend sends them (settlement previews and queues, custody, transactions,
// invoices with their lines, the overview, a merchant's settlement preview, the accounting pages' rows):
// the tolerant readers never fail and never give an amount that is infinite or NaN; a wallet transaction
// reads or refuses with a TypeError or a FormatError. The first byte picks the reader; the rest is the JSON.
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/finance/presentation/accounting/accounting_ledger_texts.h"
#include "features/finance/presentation/accounting/admin_accounting_texts.h"
#include "features/money/data/models/courier_custody_page.h"
#include "features/money/data/models/finance_overview.h"
#include "features/money/data/models/finance_transactions_page.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/invoice_line_explanation.h"
#include "features/money/data/models/merchant_invoice_detail.h"
#include "features/money/data/models/merchant_invoices_page.h"
#include "features/money/data/models/merchant_settlement_preview.h"
#include "features/money/data/models/runsheet_settlement_page.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

#include <cmath>
#include <initializer_list>

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

// Each caller passes its amounts as one braced list, so a new amount field needs only one more
// entry there. Infinity and NaN fail the check; sign and size are not looked at, so a negative
// amount passes.
void requireFinite(std::initializer_list<double> amounts) {
    for (const double amount : amounts) fuzz::require(std::isfinite(amount), "an amount is a finite number");
}

// Shared by the single preview and by each row of the settlement page, so a row in a list is held
// to the same rules as a preview read alone.
void checkPreview(const RunsheetSettlementPreview& preview) {
    requireFinite({preview.expectedCod, preview.collectedCodLedger, preview.commissionAmount, preview.expectedCashCod,
                   preview.expectedNetCash, preview.settledCash, preview.variance});
    for (const SettlementBlocker& blocker : preview.blockers) {
        // A blocker may carry no amount. The test must come before the dereference, because
        // reading an empty optional is undefined.
        if (blocker.amount) requireFinite({*blocker.amount});
        fuzz::require(!blocker.localizedMessage(true).isEmpty(), "a blocker always has a message");
    }
    // The rule runs one way: a preview marked not found must have id 0 and must not be settleable,
    // while a found one may still be refused settlement.
    if (!preview.found) fuzz::require(preview.runsheetId == 0 && !preview.canSettle, "a preview not found is all zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    // The reader has to be chosen before rest() is taken, since the choice uses up the first byte
    // and the JSON starts after it.
    const size_t reader = input.choice(9);
    const std::optional<Json> answer = parseOutsideJson(input.rest());
    if (!answer) return 0;
    // Only the default branch catches anything. An exception out of any other branch leaves this
    // function uncaught and ends the run as a crash, which is how "never fails" is enforced for
    // the tolerant readers.
    switch (reader) {
    case 0:
        checkPreview(RunsheetSettlementPreview::fromJsonSafe(*answer));
        break;
    case 1: {
        const RunsheetSettlementPage page = RunsheetSettlementPage::fromJsonSafe(*answer);
        // The page's total is a field of its own beside the rows, so it is checked separately from
        // them.
        requireFinite({page.expectedNetTotal});
        for (const RunsheetSettlementPreview& row : page.rows) checkPreview(row);
        break;
    }
    case 2: {
        const CourierCustodyPage page = CourierCustodyPage::fromJsonSafe(*answer);
        requireFinite({page.outstandingCustody});
        for (const CourierCustodyRow& row : page.rows) requireFinite({row.outstandingCustody, row.creditLimit});
        break;
    }
    case 3: {
        const FinanceTransactionsPage page = FinanceTransactionsPage::fromJsonSafe(*answer);
        requireFinite({page.pendingAmount});
        for (const FinanceTransactionRow& row : page.rows) requireFinite({row.amount});
        break;
    }
    case 4: {
        const MerchantInvoicesPage page = MerchantInvoicesPage::fromJsonSafe(*answer);
        requireFinite({page.awaitingPayoutAmount, page.paidAmount, page.merchantOwesAmount});
        for (const MerchantInvoiceRow& row : page.rows) requireFinite({row.deliveredCod, row.shippingFees, row.netPayout});
        break;
    }
    case 5: {
        const MerchantInvoiceDetail detail = MerchantInvoiceDetail::fromJsonSafe(*answer);
        // The equality holds in both directions: neither a found flag without an invoice nor an
        // invoice on an answer marked not found gets through.
        fuzz::require(detail.found == detail.invoice.has_value(), "a found invoice has its head");
        requireFinite({detail.returnCharges, detail.adjustments});
        for (const MerchantInvoiceLine& line : detail.lines) {
            requireFinite({line.deliveredCod, line.netPayout});
            // The explanation is worked out from a line that has already been read, so its amounts
            // are checked again in their own right.
            const InvoiceLineExplanation why = InvoiceLineExplanation::of(line);
            // A missing collected or expected amount becomes 0, which is finite, so absence passes
            // while a stored infinity or NaN is still caught.
            requireFinite({why.fee, why.discount, why.compensation, why.weight, why.shippingCost,
                           why.collected.value_or(0), why.expected.value_or(0)});
        }
        for (const InvoiceLedgerEntry& entry : detail.ledgerEntries) requireFinite({entry.debit, entry.credit});
        break;
    }
    case 6: {
        const FinanceOverview overview = FinanceOverview::fromJsonSafe(*answer);
        requireFinite({overview.custody.outstandingCustody, overview.runsheets.expectedNetTotal,
                       overview.activity.codCollected, overview.activity.pendingApprovalAmount});
        // The same JSON goes through a second reader, so each of the two must tolerate an answer
        // shaped for the other.
        const MerchantSettlementPreview merchant = MerchantSettlementPreview::fromJsonSafe(*answer);
        requireFinite({merchant.netPayout, merchant.settlementAmount, merchant.deliveredCod});
        break;
    }
    // Reader 7 has no case of its own and falls to the default branch together with the wallet
    // transaction.
    case 8: {
        // The ledger, closings, receipts, invoices and transactions lists of the accounting pages.
        const QList<Json> rows = objectList(*answer);
        // Finite rows do not guarantee a finite sum: two debits of 1e308 added as plain doubles
        // give infinity. That is why the totals themselves are checked.
        const LedgerTotals totals = ledgerTotals(rows);
        requireFinite({totals.debit, totals.credit});
        for (const Json& row : rows) {
            // The flag is filled in through the pointer and starts out false. Only a row reported
            // as closed has its status text compared; the text of any other row is left open.
            bool closed = false;
            const QString status = dailyClosingStatus(row, &closed);
            if (closed) fuzz::require(status == u"مقفلة", "a closed day reads as closed");
            // Every row goes through all eight text makers, whichever list it would belong to, so
            // each maker needs a fallback text for rows that lack its fields.
            const QString texts[] = {ledgerEntryTitle(row), ledgerEntryDetail(row), dailyClosingTitle(row),
                                     custodyReceiptSubtitle(row, u"0"_s),
                                     accountingInvoiceTitle(row), accountingInvoiceSubtitle(row, u"0"_s),
                                     accountingTransactionTitle(row, u"0"_s), accountingTransactionSubtitle(row)};
            for (const QString& text : texts) fuzz::require(!text.isEmpty(), "a card line is never empty");
            const QString time = accountingTime(row, "created_at");
            // A time such as 2026/03/02 10:30 has 10 characters of date, one space and 5 of time,
            // 16 in all. Only the length is compared, not the digits.
            fuzz::require(time == u"-" || time.size() == 16, "a time is a dash or yyyy/MM/dd HH:mm");
        }
        break;
    }
    default:
        // The transaction reader is given objects only; a list, number or string ends the run
        // here.
        if (!answer->is_object()) return 0;
        // The try covers both the first read and the read of the written form, so a TypeError or
        // FormatError from either is an accepted ending and anything else escapes.
        try {
            const FinancialTransaction transaction = FinancialTransaction::fromJson(*answer);
            requireFinite({transaction.amount});
            // A row whose time cannot be read has to be refused by fromJson; it must not come back
            // as a transaction with an invalid date.
            fuzz::require(transaction.createdAt.isValid(), "a transaction has its time");
            FinancialTransaction::fromJson(transaction.toJson());
        } catch (const TypeError&) {
        } catch (const FormatError&) {
        }
        break;
    }
    return 0;
}
