#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct FinancialTransaction;
struct MerchantSettlementPreview;

// The wallets of couriers and merchants, merchant statements and debt settlements, through the
// process's REST client at the moment of each call. Every figure is the backend's: this class reads,
// checks and forwards it. Backend errors reach the caller; so do its own checks with the texts below:
// checks of what an answer holds as FormatError (a screen shows the friendly message, not the English
// text), a missing identity or role as StateError. Dates travel as the local calendar day, "yyyy-MM-dd".
// It keeps no state.
class WalletRepository {
public:
    // The signed-in courier's cash custody ("outstanding_custody" of GET /couriers/{id}/cash-position) or
    // merchant's balance ("wallet_balance" of GET /merchants/{id}/receivables), the user being who
    // GET /me names. Fails "Missing authenticated wallet identity" without an id and profile, "Courier
    // wallet identity mismatch" / "Merchant wallet identity mismatch" when the answer is another
    // person's, "Personal wallet requires a courier or merchant role" for any other role and "Missing
    // authoritative wallet balance" when the balance does not read.
    QCoro::Task<double> getWalletBalance() const;
    // The signed-in courier's or merchant's latest 50 movements (GET /finance/transactions with
    // "courier_id" or "merchant_id" = the id GET /me names), in the backend's order. Fails "Missing
    // authenticated transaction identity", "Personal transactions require a courier or merchant role",
    // "Invalid scoped transaction page" (a page that asks for a scope or has no rows list) and
    // "Transaction identity mismatch" (a row of someone else); one unreadable row fails the whole read.
    QCoro::Task<QList<FinancialTransaction>> getTransactions() const;

    // The company's latest 100 transactions, merchant invoices (100) and merchants (200), as the
    // backend's objects; a company id that is none or empty sends no company filter.
    QCoro::Task<QList<Json>> getAllTransactions(std::optional<QString> companyId) const;
    QCoro::Task<QList<Json>> getMerchantInvoices(std::optional<QString> companyId) const;
    QCoro::Task<QList<Json>> getMerchants(std::optional<QString> companyId) const;
    // The signed-in merchant's latest 50 invoices.
    QCoro::Task<QList<Json>> getMyInvoices() const;

    // The payout requests waiting for approval (GET /withdrawals with status=pending); one request that
    // does not read as a transaction fails the whole list.
    QCoro::Task<QList<FinancialTransaction>> getPendingTransactions() const;
    // POST /withdrawals/{id}/approve; the answer is not read.
    QCoro::Task<void> approveTransaction(QString transactionId) const;

    // GET /merchants/{id}/settlement-preview for the period; never fails on the answer's shape.
    QCoro::Task<MerchantSettlementPreview> getMerchantSettlementPreview(QString merchantId, QDateTime periodStart,
                                                                        QDateTime periodEnd) const;
    // POST /invoices: issues the merchant's statement for the period; the answer is not read.
    QCoro::Task<void> generateMerchantInvoice(QString merchantId, QDateTime periodStart, QDateTime periodEnd) const;
    // POST /merchant-debt-settlements with the caller's key, so a retry is applied once: the period, the
    // expected amount as a number, and the notes as typed unless they are blank.
    QCoro::Task<void> settleMerchantDebt(QString idempotencyKey, QString merchantId, QString notes,
                                         QDateTime periodStart, QDateTime periodEnd, double expectedAmount) const;
    // POST /invoices/{id}/payout: releases the invoice's payout, with the notes as typed unless they are
    // blank; the payout transaction's id ("transaction_id", else "id"), "" when the answer names none.
    QCoro::Task<QString> releaseMerchantInvoicePayout(QString invoiceId, QString notes) const;
    // The invoice's lines (GET /invoices/{id}: its "items", else its "lines"), as the backend's objects.
    QCoro::Task<QList<Json>> getMerchantInvoiceItems(QString invoiceId) const;
    // POST /withdrawals with the caller's key, so a retry is applied once. An amount that is not a finite
    // number above zero is refused, before any request, with "المبلغ لازم يكون أكبر من صفر".
    QCoro::Task<void> requestWithdrawal(QString idempotencyKey, double amount) const;
};

}  // namespace tarvo
