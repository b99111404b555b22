#pragma once

#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The wallet changes: payout approvals, merchant statements, merchant debt settlements and payout requests. Each action
// returns its own outcome to its caller and never throws; the shared state (idle, loading, error) follows
// whichever action finished last. Only a change that succeeded refreshes the views it affects.
class WalletController : public Controller<> {
public:
    // Approves a waiting payout request, then reads the waiting requests again at once; the money views
    // are not told (nothing has moved yet).
    QCoro::Task<ActionOutcome<>> approveTransaction(QString transactionId);
    // Issues the merchant's statement for the period, then reloads the invoice and merchant lists, the
    // shipments' settlement states and the settlement previews, and tells the money views.
    QCoro::Task<ActionOutcome<>> generateMerchantInvoice(QString merchantId, QDateTime periodStart,
                                                         QDateTime periodEnd);
    // Records the merchant's payment of a debt under the caller's idempotency key, then reloads the
    // merchant and transaction lists and the settlement previews, and tells the money views.
    QCoro::Task<ActionOutcome<>> settleMerchantDebt(QString idempotencyKey, QString merchantId, QString notes,
                                                    QDateTime periodStart, QDateTime periodEnd,
                                                    double expectedAmount);
    // Releases the invoice's payout and gives the payout transaction's id, then reloads the invoice,
    // transaction and merchant lists and the shipments' settlement states, and tells the money views.
    QCoro::Task<ActionOutcome<QString>> releaseMerchantInvoicePayout(QString invoiceId, QString notes);
    // Asks for a payout of the amount under the caller's idempotency key, then reads the user's own
    // movements again.
    QCoro::Task<ActionOutcome<>> requestWithdrawal(QString idempotencyKey, double amount);
};

extern const NotifierProvider<WalletController> walletControllerProvider;

}  // namespace tarvo
