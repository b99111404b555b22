#pragma once

#include "core/utils/json.h"

namespace tarvo {

// The finance home's company-wide picture, as the backend computed it: counts and amounts of what
// needs action and of today's money.
struct FinanceCustodySummary {
    qint64 couriersHoldingCash = 0;
    double outstandingCustody = 0;
    qint64 overLimit = 0;
    friend bool operator==(const FinanceCustodySummary&, const FinanceCustodySummary&) = default;
};

struct FinanceRunsheetSummary {
    qint64 awaitingSettlement = 0;
    double expectedNetTotal = 0;
    qint64 accountingReview = 0;
    qint64 returnsReceiving = 0;
    qint64 returnsPendingItems = 0;
    friend bool operator==(const FinanceRunsheetSummary&, const FinanceRunsheetSummary&) = default;
};

struct FinanceVarianceSummary {
    qint64 settledWithVariance = 0;
    qint64 custodyLedgerMismatch = 0;
    friend bool operator==(const FinanceVarianceSummary&, const FinanceVarianceSummary&) = default;
};

struct FinanceInvoiceSummary {
    qint64 awaitingPayout = 0;
    double awaitingPayoutAmount = 0;
    qint64 releasedUnpaid = 0;
    qint64 paid = 0;
    qint64 draft = 0;
    qint64 merchantOwes = 0;
    double merchantOwesAmount = 0;
    qint64 merchantsWithoutRecentInvoice = 0;
    friend bool operator==(const FinanceInvoiceSummary&, const FinanceInvoiceSummary&) = default;
};

struct FinanceReturnsSummary {
    qint64 feePending = 0;
    double feePendingAmount = 0;
    qint64 feeApplied = 0;
    qint64 awaitingMerchant = 0;
    friend bool operator==(const FinanceReturnsSummary&, const FinanceReturnsSummary&) = default;
};

struct FinanceActivitySummary {
    double codCollected = 0;
    double courierSettled = 0;
    double courierCommission = 0;
    double merchantPayout = 0;
    qint64 pendingApproval = 0;
    double pendingApprovalAmount = 0;
    friend bool operator==(const FinanceActivitySummary&, const FinanceActivitySummary&) = default;
};

struct FinanceOverview {
    FinanceCustodySummary custody;
    FinanceRunsheetSummary runsheets;
    FinanceVarianceSummary variance;
    FinanceInvoiceSummary invoices;
    FinanceReturnsSummary returns;
    FinanceActivitySummary activity;

    // Any JSON value; never fails. A summary whose key is missing or holds no object reads all zeros, and
    // an answer that is no object is the all-zero overview.
    static FinanceOverview fromJsonSafe(const Json& value);

    friend bool operator==(const FinanceOverview&, const FinanceOverview&) = default;
};

}  // namespace tarvo
