/*
 * Reads the finance home's overview from one nested answer. For each section it opens a
 * FinanceFields reader through summary(), which substitutes an empty object when the section is
 * absent or misshapen, and then fills the matching struct in one assignment. A damaged section
 * thus reads as zeros while the others keep their values. The figures are copied as sent, with no
 * cross-checks between sections.
 */
#include "features/money/data/models/finance_overview.h"

#include "features/money/data/models/finance_fields.h"

namespace tarvo {

namespace {

// The summary under `key`, read as an empty object unless it is one.
FinanceFields summary(const FinanceFields& answer, const char* key) {
    // The reader keeps a reference to its object, so this fallback must outlive the call; a plain
    // local would leave the returned reader dangling.
    static const Json empty = Json::object();
    const Json* object = answer.object(key);
    // Both branches are const Json lvalues, so the reader binds to the original object and not to
    // a temporary copy.
    return FinanceFields(object ? *object : empty);
}

}  // namespace

FinanceOverview FinanceOverview::fromJsonSafe(const Json& value) {
    // No shape check is needed here: a value that is no object has no sections, and all zeros is
    // also the struct's default.
    const FinanceFields answer(value);
    FinanceOverview overview;
    const FinanceFields custody = summary(answer, "custody");
    // Values go in by position, in the order the struct declares its fields. Swapping two counts
    // would compile and show wrong figures, whereas a count variable put in an amount's place is
    // rejected as a narrowing conversion.
    overview.custody = {custody.count("couriers_holding_cash"), custody.amount("outstanding_custody"),
                        custody.count("over_limit")};
    const FinanceFields runsheets = summary(answer, "runsheets");
    overview.runsheets = {runsheets.count("awaiting_settlement"), runsheets.amount("expected_net_total"),
                          runsheets.count("accounting_review"), runsheets.count("returns_receiving"),
                          runsheets.count("returns_pending_items")};
    const FinanceFields variance = summary(answer, "variance");
    overview.variance = {variance.count("settled_with_variance"), variance.count("custody_ledger_mismatch")};
    const FinanceFields invoices = summary(answer, "invoices");
    overview.invoices = {invoices.count("awaiting_payout"),
                         invoices.amount("awaiting_payout_amount"),
                         invoices.count("released_unpaid"),
                         invoices.count("paid"),
                         invoices.count("draft"),
                         invoices.count("merchant_owes"),
                         invoices.amount("merchant_owes_amount"),
                         invoices.count("merchants_without_recent_invoice")};
    const FinanceFields returns = summary(answer, "returns");
    overview.returns = {returns.count("fee_pending"), returns.amount("fee_pending_amount"),
                        returns.count("fee_applied"), returns.count("awaiting_merchant")};
    const FinanceFields activity = summary(answer, "activity");
    // Money comes first here and the approval pair last, as a count followed by its amount; a
    // field added to the struct needs its value at the same position.
    overview.activity = {activity.amount("cod_collected"),     activity.amount("courier_settled"),
                         activity.amount("courier_commission"), activity.amount("merchant_payout"),
                         activity.count("pending_approval"),   activity.amount("pending_approval_amount")};
    return overview;
}

}  // namespace tarvo
