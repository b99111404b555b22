/*
 * Sends the ledger, accounting day, expense, receipt and administration calls, and reduces their
 * answers to rows, ids or nothing. Most finance lists build one filter object, which goes out with
 * the request and also tells how many rows were asked for. Calls that create something await the
 * answer and take its id. Several reads are plain functions that pass on another task, while those
 * with co_await are coroutines whose by-value parameters stay alive until they finish.
 */
#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_finance_api.h"
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_platform_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_answer_tasks.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/network/request_texts.h"
#include "features/operations/data/models/accounting/company_expense_form.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"

// The ledger, the accounting days and receipts, and the administration's audit operations.
namespace tarvo {

namespace {

// Taking the task by value keeps it in this coroutine's frame while it is awaited, so a caller can
// be a plain function. `asked` is a copied number and does not depend on the caller's local
// filters.
QCoro::Task<QList<Json>> financeRows(QCoro::Task<Json> answer, qsizetype asked) {
    co_return objectListUpTo(co_await std::move(answer), asked);
}

}  // namespace

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getLedgerEntries() const {
    const Json filters{{"limit", 150}};
    // The limit is written once, in the filters, and askedRows reads it back from there; a changed
    // limit needs no second edit.
    return financeRows(finance().ledgerEntries(filters), askedRows(filters));
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getDailyClosings() const {
    const Json filters{{"limit", 90}};
    return financeRows(finance().closings(filters), askedRows(filters));
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getCompanyExpenses() const {
    const Json filters{{"limit", 120}};
    return financeRows(finance().expenses(filters), askedRows(filters));
}

QCoro::Task<Json> AdvancedOperationsRepository::getProfitSummary(QDate startDate, QDate endDate) const {
    const Json filters{{"start_date", calendarDayText(startDate)}, {"end_date", calendarDayText(endDate)}};
    // The answer is passed on whole, since a summary is one object and not a list of rows.
    return finance().profitSummary(filters);
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getCourierCashReceipts() const {
    const Json filters{{"limit", 120}};
    // The wrapper already gives a list of rows here, so financeRows, which expects a raw JSON
    // answer, is not applied.
    return finance().receipts(filters);
}

QCoro::Task<QString> AdvancedOperationsRepository::recordCompanyExpense(CompanyExpenseForm expense) const {
    // The key comes from the form and travels beside the body. Repeating the call with the same
    // form sends the same key, which is what lets a retry be recognised; a new key would make it a
    // different request.
    const Json recorded = co_await finance().recordExpense(expense.toJson(), expense.idempotencyKey);
    co_return idField(recorded, "id");
}

QCoro::Task<QString> AdvancedOperationsRepository::closeAccountingDay(QDate closingDate, QString notes) const {
    Json body{{"closing_date", calendarDayText(closingDate)}};
    // Only the blank test ignores outer spaces: " late " is sent with them, and "  " leaves the
    // key out.
    putUnlessBlank(body, "notes", notes);
    const Json closed = co_await finance().closeDay(std::move(body));
    co_return idField(closed, "id");
}

QCoro::Task<QString> AdvancedOperationsRepository::createCourierCashReceipt(QString transactionId) const {
    Json body{{"transaction_id", transactionId}};
    const Json issued = co_await finance().issueReceipt(std::move(body));
    co_return idField(issued, "id");
}

QCoro::Task<void> AdvancedOperationsRepository::runAdminUserAction(QString action, QString userId,
                                                                  std::optional<QString> newPassword,
                                                                  std::optional<QString> reason) const {
    // The action name and both optionals are handed over unchanged, and the wrapper builds the
    // body.
    co_await LaravelPlatformApi(LaravelScope::backend()).userAction(action, userId, newPassword, reason);
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getUserAccessLogs() const {
    // Access logs are the audit log narrowed by an event filter; getAuditLogs calls the same
    // wrapper method with none.
    return ops().auditLogs(u"auth."_s);
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getAuditLogs() const {
    return ops().auditLogs(std::nullopt);
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getRolePermissions() const {
    // Goes straight to the backend scope with the collection path that updateRolePermission also
    // uses.
    return awaitObjectList(LaravelScope::backend().get(endpoints::rolePermissions.collection()));
}

QCoro::Task<void> AdvancedOperationsRepository::updateRolePermission(QString role, QString permission,
                                                                    bool enabled) const {
    // One call carries one role and permission pair, so a caller changing several makes a call for
    // each.
    Json body{{"role", role}, {"permission", permission}, {"enabled", enabled}};
    co_await LaravelScope::backend().put(endpoints::rolePermissions.collection(), std::move(body));
}

}  // namespace tarvo
