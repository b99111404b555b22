/*
 * Reads the branch memberships and the manager parity list from the backend and turns each answer
 * row into its model. Both methods await the whole list before converting it, so the caller gets
 * every row or a failure, and no partial list.
 */
#include "features/branches/data/repositories/branch_membership_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/branches/data/models/branch_manager_parity.h"
#include "features/branches/data/models/branch_membership.h"

namespace tarvo {

QCoro::Task<QList<BranchMembership>> BranchMembershipRepository::fetchVisibleMemberships(
    std::optional<QString> companyId) const {
    Json filters = Json::object();
    if (companyId && !companyId->isEmpty()) filters["company_id"] = *companyId;
    // No second page is asked for, so memberships the server holds back beyond this limit do not
    // appear in the list.
    filters["limit"] = "1000";
    const QList<Json> rows = co_await LaravelOperationsApi(LaravelScope::backend()).memberships(filters);
    QList<BranchMembership> memberships;
    memberships.reserve(rows.size());
    for (const Json& row : rows) memberships << BranchMembership::fromJson(row);
    co_return memberships;
}

QCoro::Task<QList<BranchManagerParity>> BranchMembershipRepository::fetchManagerParity() const {
    const QList<Json> rows = co_await LaravelOperationsApi(LaravelScope::backend()).hubParity();
    QList<BranchManagerParity> parity;
    parity.reserve(rows.size());
    for (const Json& row : rows) parity << BranchManagerParity::fromJson(row);
    co_return parity;
}

}  // namespace tarvo
