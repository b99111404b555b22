#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

struct FinanceOverview;

// What the finance home asks the user to do now, one kind per bucket.
enum class FinanceBucketKind {
    custodyOutstanding,
    custodyOverLimit,
    runsheetsAwaitingSettlement,
    runsheetsReturnsReceiving,
    invoicesAwaitingPayout,
    invoicesReleasedUnpaid,
    merchantOwes,
    uninvoicedMerchants,
    returnFeePending,
    pendingApproval,
};

// One action of the finance home: how many items wait, what to do and where to go for them.
struct FinanceBucket {
    qint64 count = 0;  // at least 1
    QString title;
    QString subtitle;
    bool critical = false;
    QString route;  // the page the finance home opens for it

    friend bool operator==(const FinanceBucket&, const FinanceBucket&) = default;
};

// The buckets whose count in the overview is above 0, in the finance home's fixed order, critical ones
// first (the others keep that order). Titles carry the count and, where a kind has one, the amount in
// the given currency; texts are English when `isEn`, else Arabic.
QList<FinanceBucket> buildFinanceBuckets(const FinanceOverview& overview, const QString& currencyCode, bool isEn);

}  // namespace tarvo
