/*
 * Turns the finance overview's counts into the list of actions shown on the finance home. A local
 * table pairs each kind with its count, optional amount, target route and urgency; rows with
 * nothing waiting are dropped, and the rest get their wording from finance_bucket_texts. The
 * table's order is the display order, apart from critical buckets, which move to the front.
 */
#include "features/money/data/models/finance_bucket.h"

#include "core/router/page_routes.h"
#include "features/money/data/models/finance_bucket_texts.h"
#include "features/money/data/models/finance_overview.h"

#include <algorithm>
#include <optional>

namespace tarvo {

namespace {

// One candidate action before filtering; the table rows fill these fields by position, so their
// order here matters.
struct BucketSource {
    FinanceBucketKind kind;
    qint64 count;
    std::optional<double> amount;
    QString route;
    bool critical;
};

}  // namespace

QList<FinanceBucket> buildFinanceBuckets(const FinanceOverview& overview, const QString& currencyCode, bool isEn) {
    using enum FinanceBucketKind;
    // An amount of std::nullopt goes with a kind whose title phrase ends without a place for a
    // sum. Changing one here means changing the title in textsOf too.
    const BucketSource sources[] = {
        {custodyOverLimit, overview.custody.overLimit, std::nullopt, financeCustodyRoute(), true},
        {runsheetsAwaitingSettlement, overview.runsheets.awaitingSettlement, overview.runsheets.expectedNetTotal,
         runsheetSettlementsRoute(u"awaiting_settlement"_s), false},
        {custodyOutstanding, overview.custody.couriersHoldingCash, overview.custody.outstandingCustody,
         financeCustodyRoute(), false},
        {invoicesAwaitingPayout, overview.invoices.awaitingPayout, overview.invoices.awaitingPayoutAmount,
         financeInvoicesRoute(u"awaiting_payout"_s), false},
        {merchantOwes, overview.invoices.merchantOwes, overview.invoices.merchantOwesAmount,
         financeInvoicesRoute(u"merchant_owes"_s), false},
        {invoicesReleasedUnpaid, overview.invoices.releasedUnpaid, std::nullopt, financeInvoicesRoute(u"released"_s),
         false},
        {runsheetsReturnsReceiving, overview.runsheets.returnsReceiving, std::nullopt,
         runsheetSettlementsRoute(u"returns_receiving"_s), false},
        {returnFeePending, overview.returns.feePending, overview.returns.feePendingAmount, returnsManagementRoute(), false},
        {uninvoicedMerchants, overview.invoices.merchantsWithoutRecentInvoice, std::nullopt,
         merchantSettlementRoute(), false},
        {pendingApproval, overview.activity.pendingApproval, overview.activity.pendingApprovalAmount,
         adminAccountingRoute(), false},
    };
    QList<FinanceBucket> buckets;
    for (const BucketSource& source : sources) {
        // With 0 over the limit and 3 runsheets waiting, the first row is skipped and the
        // runsheets' bucket opens the list; a negative count is dropped as well.
        if (source.count <= 0) continue;
        buckets.append({source.count, financeBucketTitle(source.kind, source.count, source.amount, currencyCode, isEn),
                        financeBucketSubtitle(source.kind, isEn), source.critical, source.route});
    }
    // A plain std::partition could shuffle the buckets within each group; the stable one keeps the
    // table's order on both sides.
    std::stable_partition(buckets.begin(), buckets.end(), [](const FinanceBucket& bucket) { return bucket.critical; });
    return buckets;
}

}  // namespace tarvo
