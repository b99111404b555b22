/*
 * Each action follows one path inside runAction: take the wallet repository, await the backend
 * change, then invalidate the cached reads that the change has made stale. An error from the
 * repository leaves the task at the await, so a failed change refreshes nothing. Because the
 * wallet providers keep their results until they are invalidated, an action has to name every
 * wallet read it wants reloaded. Views that follow the money refresh counter are reached
 * separately, through notifyFinancialMutation.
 */
#include "features/money/presentation/providers/wallet_controller.h"

#include "core/providers/refresh_counters.h"
#include "features/money/data/repositories/wallet_repository.h"
#include "features/money/presentation/providers/wallet_providers.h"
#include "features/shipment/data/models/merchant_settlement_state.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"

namespace tarvo {

const NotifierProvider<WalletController> walletControllerProvider;

QCoro::Task<ActionOutcome<>> WalletController::approveTransaction(QString transactionId) {
    // The arguments are captured by copy: this function hands back its task while the request may
    // still be running, and its own parameters are gone by then.
    return runAction([=, this]() -> QCoro::Task<void> {
        // Taken before the await, so that the check after it can tell whether the controller has
        // lived through the request; past that point ref() may be used only if it has.
        const auto alive = lifetime();
        const auto repository = ref().read(walletRepositoryProvider);
        co_await repository->approveTransaction(transactionId);
        if (!alive.current()) co_return;
        // Invalidation has to come before the read, which would otherwise get the cached list with
        // the approved request still in it.
        ref().invalidate(adminTransactionsProvider);
        ref().container().read(adminTransactionsProvider);  // read again at once, watched or not
    });
}

QCoro::Task<ActionOutcome<>> WalletController::generateMerchantInvoice(QString merchantId, QDateTime periodStart,
                                                                       QDateTime periodEnd) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(walletRepositoryProvider);
        co_await repository->generateMerchantInvoice(merchantId, periodStart, periodEnd);
        if (!alive.current()) co_return;
        // The company's invoices and the merchant's own are cached apart, so both are dropped. The
        // preview family is named without a key, which covers the previews of other periods and
        // merchants as well.
        ref().invalidate(merchantInvoicesProvider);
        ref().invalidate(myMerchantInvoicesProvider);
        ref().invalidate(merchantsProvider);
        ref().invalidate(shipmentMerchantSettlementStatesProvider);
        ref().invalidate(merchantSettlementPreviewProvider);
        notifyFinancialMutation(ref());
    });
}

QCoro::Task<ActionOutcome<>> WalletController::settleMerchantDebt(QString idempotencyKey, QString merchantId,
                                                                  QString notes, QDateTime periodStart,
                                                                  QDateTime periodEnd, double expectedAmount) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(walletRepositoryProvider);
        // The key goes through unchanged and none is made here, so a caller that repeats a
        // settlement after a lost answer must pass the same key for the two attempts to count as
        // one.
        co_await repository->settleMerchantDebt(idempotencyKey, merchantId, notes, periodStart, periodEnd,
                                                expectedAmount);
        if (!alive.current()) co_return;
        ref().invalidate(merchantsProvider);
        ref().invalidate(allTransactionsProvider);
        ref().invalidate(merchantSettlementPreviewProvider);
        notifyFinancialMutation(ref());
    });
}

QCoro::Task<ActionOutcome<QString>> WalletController::releaseMerchantInvoicePayout(QString invoiceId, QString notes) {
    return runAction([=, this]() -> QCoro::Task<QString> {
        const auto alive = lifetime();
        const auto repository = ref().read(walletRepositoryProvider);
        QString transactionId = co_await repository->releaseMerchantInvoicePayout(invoiceId, notes);
        // The payout has already been released here, so the caller still gets its transaction id
        // when the controller is gone; only the refreshing is skipped.
        if (!alive.current()) co_return transactionId;
        ref().invalidate(merchantInvoicesProvider);
        ref().invalidate(myMerchantInvoicesProvider);
        ref().invalidate(allTransactionsProvider);
        ref().invalidate(merchantsProvider);
        ref().invalidate(shipmentMerchantSettlementStatesProvider);
        notifyFinancialMutation(ref());
        co_return transactionId;
    });
}

QCoro::Task<ActionOutcome<>> WalletController::requestWithdrawal(QString idempotencyKey, double amount) {
    return runAction([=, this]() -> QCoro::Task<void> {
        const auto alive = lifetime();
        const auto repository = ref().read(walletRepositoryProvider);
        co_await repository->requestWithdrawal(idempotencyKey, amount);
        if (!alive.current()) co_return;
        ref().invalidate(transactionsProvider);
        ref().container().read(transactionsProvider);  // read again at once, watched or not
    });
}

}  // namespace tarvo
