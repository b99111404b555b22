/*
 * Turns the finance overview's totals into the list of buckets that need attention. A fixed table
 * pairs each kind with its count, optional amount, route and critical flag; rows with nothing to
 * report are dropped, the rest get their texts, and critical ones move to the front.
 */
#include "features/finance/data/models/finance_bucket.h"

#include "features/finance/data/models/finance_bucket_texts.h"
#include "features/finance/data/models/finance_overview.h"

#include <algorithm>
#include <optional>

namespace tarvo {

namespace {

// The route is a raw pointer to a null-terminated literal; fromUtf16 copies it into the bucket, so
// nothing points back to this table.
struct BucketSource {
    FinanceBucketKind kind;
    qint64 count;
    std::optional<double> amount;
    const char16_t* route;
    bool critical;
};

}  // namespace

QList<FinanceBucket> buildFinanceBuckets(const FinanceOverview& overview, const QString& currencyCode, bool isEn) {
    using enum FinanceBucketKind;
    // Row order is display order among buckets of equal criticality. A row with std::nullopt has a
    // count but no amount, and the title builder is given that absence rather than a zero.
    const BucketSource sources[] = {
        {custodyOverLimit, overview.custody.overLimit, std::nullopt, u"/finance/custody", true},
        {runsheetsAwaitingSettlement, overview.runsheets.awaitingSettlement, overview.runsheets.expectedNetTotal,
         u"/finance/settlements?state=awaiting_settlement", false},
        {custodyOutstanding, overview.custody.couriersHoldingCash, overview.custody.outstandingCustody,
         u"/finance/custody", false},
        {invoicesAwaitingPayout, overview.invoices.awaitingPayout, overview.invoices.awaitingPayoutAmount,
         u"/finance/invoices?state=awaiting_payout", false},
        {merchantOwes, overview.invoices.merchantOwes, overview.invoices.merchantOwesAmount,
         u"/finance/invoices?state=merchant_owes", false},
        {invoicesReleasedUnpaid, overview.invoices.releasedUnpaid, std::nullopt, u"/finance/invoices?state=released",
         false},
        {runsheetsReturnsReceiving, overview.runsheets.returnsReceiving, std::nullopt,
         u"/finance/settlements?state=returns_receiving", false},
        {returnFeePending, overview.returns.feePending, overview.returns.feePendingAmount, u"/admin/returns", false},
        {uninvoicedMerchants, overview.invoices.merchantsWithoutRecentInvoice, std::nullopt,
         u"/admin/merchant-settlement", false},
        {pendingApproval, overview.activity.pendingApproval, overview.activity.pendingApprovalAmount,
         u"/admin-accounting", false},
    };
    QList<FinanceBucket> buckets;
    for (const BucketSource& source : sources) {
        // Zero and negative counts are both left out, even if the row has an amount.
        if (source.count <= 0) continue;
        buckets.append({source.count, financeBucketTitle(source.kind, source.count, source.amount, currencyCode, isEn),
                        financeBucketSubtitle(source.kind, isEn), source.critical, QString::fromUtf16(source.route)});
    }
    // The partition must be stable to keep the table's order within each group. With 4 run sheets
    // awaiting settlement, 2 couriers over the limit and no pending fees, the result is the
    // over-limit bucket, then the settlement one. A critical row added lower in the table would
    // still come first.
    std::stable_partition(buckets.begin(), buckets.end(), [](const FinanceBucket& bucket) { return bucket.critical; });
    return buckets;
}

}  // namespace tarvo
