#pragma once

#include "core/utils/json.h"
#include "features/operations/data/models/dispatch/dispatch_runsheets_page.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QDate>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <memory>

namespace tarvo {

class AdvancedOperationsRepository;

// The operations repository of the signed-in user, made afresh when another user signs in or the user
// signs out, so every list below is read again for the next user.
extern const Provider<std::shared_ptr<const AdvancedOperationsRepository>> advancedOperationsRepositoryProvider;

// The operations centre's lists, each the first page of one repository read, kept for the process until
// a change or a screen invalidates it; while one reloads the previous rows stay readable.

// Dispatch: targets, manifests, the shipments that may go on one, and the dispatch desk's runsheets.
extern const FutureProvider<QList<Json>> dispatchTargetsProvider;
extern const FutureProvider<QList<Json>> dispatchManifestsProvider;
extern const FutureProvider<QList<Json>> dispatchCandidateShipmentsProvider;
// A runsheet row whose id is no number fails the page.
extern const FutureProvider<DispatchRunsheetsPage> dispatchRunsheetsProvider;

extern const FutureProvider<QList<Json>> returnsProvider;

// Customer service.
extern const FutureProvider<QList<Json>> customerRequestsProvider;
extern const FutureProvider<QList<Json>> supportTicketsProvider;
extern const FutureProvider<QList<Json>> supportInteractionsProvider;

// Follow-up: shipments unchanged for a day, delivery attempts (none over this backend), route plans.
extern const FutureProvider<QList<Json>> delayedShipmentsProvider;
extern const FutureProvider<QList<Json>> deliveryAttemptsProvider;
extern const FutureProvider<QList<Json>> routePlansProvider;

// The operations flow summary of the signed-in user's company, read again when the profile changes;
// only the operations flow page invalidates it.
extern const FutureProvider<Json> operationsFlowSummaryProvider;

// Accounting. They do not follow the money refresh signal: only a change here or the accounting
// screens reload them.
extern const FutureProvider<QList<Json>> ledgerEntriesProvider;
extern const FutureProvider<QList<Json>> companyExpensesProvider;
extern const FutureProvider<QList<Json>> dailyClosingsProvider;
extern const FutureProvider<QList<Json>> courierCashReceiptsProvider;

// The calendar days a profit summary covers, both counted.
struct ProfitSummaryRange {
    QDate start;
    QDate end;
    friend bool operator==(const ProfitSummaryRange&, const ProfitSummaryRange&) = default;
};
inline size_t qHash(const ProfitSummaryRange& range, size_t seed = 0) { return qHashMulti(seed, range.start, range.end); }
// One summary per range; invalidating the family drops every range.
extern const FutureProviderFamily<Json, ProfitSummaryRange> profitSummaryProvider;

// Administration and audit.
extern const FutureProvider<QList<Json>> userAccessLogsProvider;
extern const FutureProvider<QList<Json>> auditLogsProvider;
extern const FutureProvider<QList<Json>> rolePermissionsProvider;

}  // namespace tarvo
