#pragma once

#include "core/utils/json.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/merchant_settlement_preview.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <memory>

namespace tarvo {

class WalletRepository;

// The wallet reads. Each is kept until it is invalidated (by the wallet controller or a screen) or
// another user signs in; none follows the money refresh counter. "Company" reads filter by the signed-in
// profile's company, except for the platform owner and when signed out.

// The one wallet repository, made anew for every signed-in user.
extern const Provider<std::shared_ptr<const WalletRepository>> walletRepositoryProvider;
// The signed-in courier's custody or merchant's balance.
extern const FutureProvider<double> walletBalanceProvider;
// The signed-in courier's or merchant's own movements.
extern const FutureProvider<QList<FinancialTransaction>> transactionsProvider;
// The company's latest transactions, merchant invoices and merchants, as the backend's objects.
extern const FutureProvider<QList<Json>> allTransactionsProvider;
extern const FutureProvider<QList<Json>> merchantInvoicesProvider;
extern const FutureProvider<QList<Json>> merchantsProvider;
// The signed-in merchant's own invoices.
extern const FutureProvider<QList<Json>> myMerchantInvoicesProvider;
// The payout requests waiting for an accountant's approval.
extern const FutureProvider<QList<FinancialTransaction>> adminTransactionsProvider;

struct MerchantSettlementPreviewKey {
    QString merchantId;
    QDateTime periodStart;
    QDateTime periodEnd;
    friend bool operator==(const MerchantSettlementPreviewKey&, const MerchantSettlementPreviewKey&) = default;
};
inline size_t qHash(const MerchantSettlementPreviewKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.merchantId, key.periodStart, key.periodEnd);
}

// One merchant's figures for one period.
extern const FutureProviderFamily<MerchantSettlementPreview, MerchantSettlementPreviewKey>
    merchantSettlementPreviewProvider;

}  // namespace tarvo
