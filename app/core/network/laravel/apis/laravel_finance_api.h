#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

class LaravelTarvoBackend;

// The backend's money protocol: ledger, closings, expenses and finance reports, transactions,
// invoices and merchant settlement, couriers' settlements, collections and receipts, withdrawals,
// pricing rules and sales agents. Amounts are the backend's; bodies are sent as the caller gives them.
//
// Object answers are the answer's "data" object, else the whole answer; lists keep only the objects.
// Filters are a JSON object (null for none) sent as the query, null entries left out. Ids travel as one
// path segment each; an id that cannot be one is refused at the call, before any request.
//
// Only recordExpense, settleDebt and requestWithdrawal send an Idempotency-Key, the caller's (an empty
// key sends none). Every task holds the client, never this object, so an instance may be dropped while
// its tasks still run.
class LaravelFinanceApi {
public:
    explicit LaravelFinanceApi(LaravelTarvoBackend& backend) : backend_(backend) {}

    // Ledger, closings, expenses and reports.
    QCoro::Task<Json> ledgerEntries(const Json& filters) const;
    QCoro::Task<Json> closings(const Json& filters) const;
    QCoro::Task<Json> closeDay(Json body) const;
    QCoro::Task<Json> expenses(const Json& filters) const;
    QCoro::Task<Json> recordExpense(Json body, const QString& idempotencyKey) const;
    QCoro::Task<Json> profitSummary(const Json& filters) const;
    QCoro::Task<Json> overview() const;
    QCoro::Task<Json> codOverview(const Json& filters) const;
    // Dates are sent as the caller's texts.
    QCoro::Task<Json> accountingPrintReports(const QString& startDate, const QString& endDate) const;
    QCoro::Task<Json> executiveKpis(const QString& startDate, const QString& endDate) const;

    // Transactions, invoices and merchant settlement.
    QCoro::Task<Json> transactions(const Json& filters) const;
    QCoro::Task<Json> invoices(const Json& filters) const;
    QCoro::Task<Json> invoice(const QString& invoiceId, const Json& filters = Json()) const;
    QCoro::Task<Json> generateInvoice(Json body) const;
    QCoro::Task<Json> confirmInvoice(const QString& invoiceId) const;
    QCoro::Task<Json> payoutInvoice(const QString& invoiceId, Json body) const;
    QCoro::Task<Json> settlementPreview(const QString& merchantId, const QString& periodStart,
                                        const QString& periodEnd) const;
    QCoro::Task<Json> settleDebt(Json body, const QString& idempotencyKey) const;
    QCoro::Task<Json> receivables(const QString& merchantId) const;

    // Couriers' money.
    QCoro::Task<Json> settlementPage(const Json& filters) const;
    QCoro::Task<Json> runsheetSettlement(const QString& runsheetId) const;
    QCoro::Task<QList<Json>> runsheetDigitalCollections(const QString& runsheetId) const;
    // `decision` is "approve" or "reject"; the reason travels trimmed, and only when something is left.
    QCoro::Task<Json> verifyDigitalCollection(const QString& collectionId, const QString& decision,
                                              const std::optional<QString>& reason) const;
    QCoro::Task<Json> cashPosition(const QString& courierId) const;
    QCoro::Task<QList<Json>> receipts(const Json& filters) const;
    QCoro::Task<Json> issueReceipt(Json body) const;

    // Wallet withdrawals.
    QCoro::Task<Json> withdrawals(const Json& filters) const;
    QCoro::Task<Json> requestWithdrawal(Json body, const QString& idempotencyKey) const;
    // Approves the withdrawal.
    QCoro::Task<Json> withdrawalAction(const QString& withdrawalId) const;

    // Pricing rules and sales.
    // Every page of the merchant's rules, 100 a page, at most 50 pages; a failing page ends the read.
    QCoro::Task<QList<Json>> pricingRules(const QString& merchantId) const;
    QCoro::Task<Json> storePricingRule(Json body) const;
    QCoro::Task<Json> storeSalesAgent(Json body) const;
    QCoro::Task<void> assignSalesAgent(Json body) const;
    QCoro::Task<QList<Json>> salesAssignments(const Json& filters) const;
    QCoro::Task<Json> commissions(const Json& filters) const;

private:
    LaravelTarvoBackend& backend_;
};

}  // namespace tarvo
