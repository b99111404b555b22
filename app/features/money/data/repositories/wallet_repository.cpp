/*
 * Reads and moves the money of couriers and merchants through the REST backend, with one request
 * per method except for the two personal reads. Those first ask who is signed in, shape the
 * request by role, and compare the owner named in the answer with that identity before returning
 * anything. The company and invoice lists are handed on as raw JSON objects, while pending
 * withdrawals and the settlement preview become typed models. Writes build a JSON body where one
 * is needed, and debt settlements and withdrawal requests also carry the caller's idempotency key.
 * Nothing is kept between calls, so the identity is fetched afresh for each personal read.
 */
#include "features/money/data/repositories/wallet_repository.h"

#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/utils/flexible_number.h"
#include "core/utils/format_error.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/state_error.h"
#include "features/money/data/models/financial_transaction.h"
#include "features/money/data/models/merchant_settlement_preview.h"

#include <cmath>
#include <stdexcept>

namespace tarvo {

namespace {

// Each of these sizes is sent with the request, and all but merchantsPerPage also cap what is
// returned. Using one constant for both keeps the request and the cap in step.
constexpr int allTransactionsLimit = 100;
constexpr int merchantInvoicesPerPage = 100;
constexpr int myInvoicesPerPage = 50;
constexpr int merchantsPerPage = 200;
constexpr int ownTransactionsLimit = 50;

// Who GET /me says is signed in.
struct WalletIdentity {
    // Never empty when it comes from signedInIdentity, which gives no identity at all in that
    // case.
    QString id;
    // Empty when the profile names no text role; the personal reads then refuse it as neither
    // courier nor merchant.
    QString role;
};

// The id and role of the profile answer; nothing without a text id and a profile object.
QCoro::Task<std::optional<WalletIdentity>> signedInIdentity() {
    LaravelAuthApi auth(LaravelScope::backend());
    const Json me = co_await auth.me();
    // The lookups run only on an object, so an answer of another shape ends as no identity.
    const Json* id = me.is_object() ? presentField(me, "id") : nullptr;
    const Json* profile = me.is_object() ? objectField(me, "profile") : nullptr;
    // The type is tested before the text is taken, so an id that arrives as the number 12 instead
    // of "12" counts as no identity and is not converted.
    if (!id || !id->is_string() || id->get<QString>().isEmpty() || !profile) co_return std::nullopt;
    const Json* role = presentField(*profile, "role");
    // A missing role is not a failure here. The caller gets an identity with an empty role and so
    // reports a wrong role, not a missing identity.
    co_return WalletIdentity{id->get<QString>(), role && role->is_string() ? role->get<QString>() : QString()};
}

// True when the member is exactly the text `id`.
bool belongsTo(const Json& object, const char* key, const QString& id) {
    // An answer that names no owner is treated like one that names somebody else, and the number
    // 12 does not match the id "12".
    const Json* owner = object.is_object() ? presentField(object, key) : nullptr;
    return owner && owner->is_string() && owner->get<QString>() == id;
}

// Works on its own copy of the filters, so a caller can build its whole query in one const
// expression.
Json withCompany(Json filters, const std::optional<QString>& companyId) {
    if (companyId && !companyId->isEmpty()) filters["company_id"] = *companyId;
    return filters;
}

// Shared by issuing a statement and settling a debt, so both name the period in the same way. The
// time of day is lost: two moments on the same local day give the same text.
Json periodBody(const QString& merchantId, const QDateTime& periodStart, const QDateTime& periodEnd) {
    return Json{{"merchant_id", merchantId},
                {"period_start", localCalendarDay(periodStart)},
                {"period_end", localCalendarDay(periodEnd)}};
}

}  // namespace

QCoro::Task<double> WalletRepository::getWalletBalance() const {
    const std::optional<WalletIdentity> identity = co_await signedInIdentity();
    if (!identity) throw StateError(u"Missing authenticated wallet identity"_s);
    const LaravelFinanceApi finance(LaravelScope::backend());
    Json answer;
    // Set by whichever role branch runs. The remaining branch throws, so the key is never null at
    // the lookup below.
    const char* balanceKey = nullptr;
    if (identity->role == u"courier"_s) {
        answer = co_await finance.cashPosition(identity->id);
        // Checked before any figure is read. It also proves that the answer is an object, which
        // the balance lookup relies on.
        if (!belongsTo(answer, "courier_id", identity->id)) throw FormatError(u"Courier wallet identity mismatch"_s);
        balanceKey = "outstanding_custody";
    } else if (identity->role == u"merchant"_s) {
        answer = co_await finance.receivables(identity->id);
        if (!belongsTo(answer, "merchant_id", identity->id)) throw FormatError(u"Merchant wallet identity mismatch"_s);
        balanceKey = "wallet_balance";
    } else {
        throw StateError(u"Personal wallet requires a courier or merchant role"_s);
    }
    // An absent or unreadable balance must stay distinct from zero: returning 0 would look like a
    // genuinely empty wallet.
    const std::optional<double> balance = tolerantNumberField(presentField(answer, balanceKey));
    if (!balance) throw FormatError(u"Missing authoritative wallet balance"_s);
    co_return *balance;
}

QCoro::Task<QList<FinancialTransaction>> WalletRepository::getTransactions() const {
    const std::optional<WalletIdentity> identity = co_await signedInIdentity();
    if (!identity) throw StateError(u"Missing authenticated transaction identity"_s);
    if (identity->role != u"courier"_s && identity->role != u"merchant"_s)
        throw StateError(u"Personal transactions require a courier or merchant role"_s);
    // The role check above leaves only "courier_id" or "merchant_id" here. The same key filters
    // the request and then checks each returned row, so the two cannot drift apart.
    const std::string ownerKey = identity->role.toStdString() + "_id";
    // Named first: g++ 12 cannot copy a braced list into a coroutine frame.
    const Json query{{ownerKey, identity->id}, {"limit", ownTransactionsLimit}, {"offset", 0}};
    const Json page = co_await LaravelFinanceApi(LaravelScope::backend()).transactions(query);
    const Json* scopeRequired = presentField(page, "scope_required");
    const Json* rows = presentField(page, "rows");
    // Only a boolean true in "scope_required" fails the page; false or another type goes on to the
    // rows test. A missing rows list is an error, so it is not mistaken for a user without
    // movements.
    if ((scopeRequired && scopeRequired->is_boolean() && scopeRequired->get<bool>()) || !rows || !rows->is_array())
        throw FormatError(u"Invalid scoped transaction page"_s);
    QList<FinancialTransaction> transactions;
    for (const Json& row : *rows) {
        // Stops ahead of the owner check, so a 51st row is neither verified nor returned and
        // cannot fail the read.
        if (transactions.size() == ownTransactionsLimit) break;  // no more than the page asked for
        if (!belongsTo(row, ownerKey.c_str(), identity->id)) throw FormatError(u"Transaction identity mismatch"_s);
        transactions.append(FinancialTransaction::fromJson(row));
    }
    co_return transactions;
}

QCoro::Task<QList<Json>> WalletRepository::getAllTransactions(std::optional<QString> companyId) const {
    const Json query = withCompany(Json{{"limit", allTransactionsLimit}}, companyId);
    const Json answer = co_await LaravelFinanceApi(LaravelScope::backend()).transactions(query);
    co_return objectListUpTo(answer, allTransactionsLimit);
}

QCoro::Task<QList<Json>> WalletRepository::getMerchantInvoices(std::optional<QString> companyId) const {
    const Json query = withCompany(Json{{"per_page", merchantInvoicesPerPage}}, companyId);
    const Json answer = co_await LaravelFinanceApi(LaravelScope::backend()).invoices(query);
    co_return objectListUpTo(answer, merchantInvoicesPerPage);
}

QCoro::Task<QList<Json>> WalletRepository::getMerchants(std::optional<QString> companyId) const {
    // Merchants are read from the general profiles endpoint, so this role filter is what narrows
    // the answer to them.
    Json filters{{"role", "merchant"}};
    filters = withCompany(std::move(filters), companyId);
    filters["per_page"] = merchantsPerPage;
    co_return co_await LaravelOperationsApi(LaravelScope::backend()).profiles(filters);
}

QCoro::Task<QList<Json>> WalletRepository::getMyInvoices() const {
    // The query names no merchant; narrowing the list to the signed-in one is left to the backend.
    const Json query{{"per_page", myInvoicesPerPage}};
    const Json answer = co_await LaravelFinanceApi(LaravelScope::backend()).invoices(query);
    co_return objectListUpTo(answer, myInvoicesPerPage);
}

QCoro::Task<QList<FinancialTransaction>> WalletRepository::getPendingTransactions() const {
    // Only the status is sent, with no limit, and the answer is not cut, so the list is as long as
    // the backend makes it.
    const Json filters{{"status", "pending"}};
    const Json answer = co_await LaravelFinanceApi(LaravelScope::backend()).withdrawals(filters);
    QList<FinancialTransaction> pending;
    for (const Json& row : objectList(answer)) pending.append(FinancialTransaction::fromJson(row));
    co_return pending;
}

QCoro::Task<void> WalletRepository::approveTransaction(QString transactionId) const {
    // Names no action, so this relies on withdrawalAction approving when it is given only an id.
    co_await LaravelFinanceApi(LaravelScope::backend()).withdrawalAction(transactionId);
}

QCoro::Task<MerchantSettlementPreview> WalletRepository::getMerchantSettlementPreview(QString merchantId,
                                                                                      QDateTime periodStart,
                                                                                      QDateTime periodEnd) const {
    // The days go as separate arguments because this is a GET without a body; periodBody serves
    // the POSTs.
    const Json answer = co_await LaravelFinanceApi(LaravelScope::backend())
                            .settlementPreview(merchantId, localCalendarDay(periodStart), localCalendarDay(periodEnd));
    co_return MerchantSettlementPreview::fromJsonSafe(answer);
}

QCoro::Task<void> WalletRepository::generateMerchantInvoice(QString merchantId, QDateTime periodStart,
                                                           QDateTime periodEnd) const {
    co_await LaravelFinanceApi(LaravelScope::backend()).generateInvoice(periodBody(merchantId, periodStart, periodEnd));
}

QCoro::Task<void> WalletRepository::settleMerchantDebt(QString idempotencyKey, QString merchantId, QString notes,
                                                      QDateTime periodStart, QDateTime periodEnd,
                                                      double expectedAmount) const {
    Json body = periodBody(merchantId, periodStart, periodEnd);
    body["expected_amount"] = expectedAmount;
    // Trimming only decides whether the notes are blank. Notes of " paid " go out with their
    // spaces, while notes of spaces alone are left out.
    if (!notes.trimmed().isEmpty()) body["notes"] = notes;
    // A retry has to pass the same key again; with a new key it counts as another settlement.
    co_await LaravelFinanceApi(LaravelScope::backend()).settleDebt(std::move(body), idempotencyKey);
}

QCoro::Task<QString> WalletRepository::releaseMerchantInvoicePayout(QString invoiceId, QString notes) const {
    // Starts as an object so that blank notes send an empty object and not null.
    Json body = Json::object();
    if (!notes.trimmed().isEmpty()) body["notes"] = notes;
    const Json answer = co_await LaravelFinanceApi(LaravelScope::backend()).payoutInvoice(invoiceId, std::move(body));
    // The request has already succeeded by now, so an unexpected shape gives an empty id. An error
    // here would look as if the payout had not happened.
    if (!answer.is_object()) co_return QString();
    const QString transactionId = idField(answer, "transaction_id");
    // With "transaction_id" "A" and "id" "B" the result is "A"; "B" is used only when the first
    // gives no text.
    co_return transactionId.isEmpty() ? idField(answer, "id") : transactionId;
}

QCoro::Task<QList<Json>> WalletRepository::getMerchantInvoiceItems(QString invoiceId) const {
    const Json invoice = co_await LaravelFinanceApi(LaravelScope::backend()).invoice(invoiceId);
    if (!invoice.is_object()) co_return {};
    const Json* items = presentField(invoice, "items");
    // An "items" array that is empty still counts as found, so "lines" is read only when "items"
    // is absent or not an array.
    if (!items || !items->is_array()) items = presentField(invoice, "lines");
    co_return items ? objectList(*items) : QList<Json>{};
}

QCoro::Task<void> WalletRepository::requestWithdrawal(QString idempotencyKey, double amount) const {
    // The negated comparison refuses zero, negatives and NaN, since NaN compares false with
    // everything. The isfinite test is still needed for positive infinity. The exception reaches
    // the caller when it awaits the task.
    if (!(amount > 0) || !std::isfinite(amount))
        throw std::invalid_argument(u"المبلغ لازم يكون أكبر من صفر"_s.toStdString());
    const Json body{{"amount", amount}};
    co_await LaravelFinanceApi(LaravelScope::backend()).requestWithdrawal(body, idempotencyKey);
}

}  // namespace tarvo
