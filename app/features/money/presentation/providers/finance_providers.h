#pragma once

#include "features/money/data/models/courier_custody_page.h"
#include "features/money/data/models/finance_overview.h"
#include "features/money/data/models/finance_transactions_page.h"
#include "features/money/data/models/merchant_invoice_detail.h"
#include "features/money/data/models/merchant_invoices_page.h"
#include "features/money/data/models/runsheet_settlement_page.h"
#include "features/money/data/models/runsheet_settlement_preview.h"
#include "features/money/presentation/providers/finance_page_keys.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <memory>
#include <optional>

namespace tarvo {

class FinanceRepository;
struct UserProfile;

// Whether the profile may read couriers' custody and the runsheet settlements: platform owner, admin,
// finance, operation and hub manager.
bool readsCourierMoney(const std::optional<UserProfile>& profile);
// Whether the profile read has settled on one that may not read courier money. While it loads a screen
// goes on: its providers wait for the profile themselves.
bool barredFromCourierMoney(const AsyncValue<std::optional<UserProfile>>& profile);
// Whether the profile may read the finance overview: platform owner, admin, finance and operation.
bool readsFinanceOverview(const std::optional<UserProfile>& profile);

// The money views' cached reads. Each reloads whenever financeRefreshProvider changes, and when another
// user signs in or the user signs out (the repository is made anew). A role that may not read a list,
// and a signed-out user, get the list's empty default without a request; a profile that cannot be read
// fails the read with its error, and so does the backend. A bump while a read runs starts a new one,
// and the older answer is never delivered.

// The one finance repository, made anew for every signed-in user.
extern const Provider<std::shared_ptr<const FinanceRepository>> financeRepositoryProvider;

// By runsheet id, for everyone.
extern const FutureProviderFamily<RunsheetSettlementPreview, qint64> runsheetSettlementPreviewProvider;
// By page: platform owner, admin, finance, operation and hub manager; also reloads with today's counter.
extern const FutureProviderFamily<CourierCustodyPage, int> courierCustodyPageProvider;
// As the custody pages.
extern const FutureProviderFamily<RunsheetSettlementPage, RunsheetSettlementPageKey> runsheetSettlementPageProvider;
// Platform owner, admin, finance, operation, customer service and merchant; a merchant reads only his
// own invoices, whatever merchant the key names.
extern const FutureProviderFamily<MerchantInvoicesPage, MerchantInvoicesPageKey> merchantInvoicesPageProvider;
// Any signed-in user; signed out it is the not-found invoice.
extern const FutureProviderFamily<MerchantInvoiceDetail, MerchantInvoiceDetailKey> merchantInvoiceDetailProvider;
// Any signed-in user: a courier or merchant reads only his own transactions; anyone else must name a
// courier, merchant or shipment (an empty text names none), else gets the page that asks for a scope.
extern const FutureProviderFamily<FinanceTransactionsPage, FinanceTransactionsPageKey> financeTransactionsPageProvider;
// Platform owner, admin, finance and operation; the all-zero overview for everyone else. Also reloads
// with today's counter.
extern const FutureProvider<FinanceOverview> financeOverviewProvider;

}  // namespace tarvo
