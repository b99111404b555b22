/*
 * Reads a branch's runsheets from the backend in two forms, a summary from one large request and a
 * searchable page of 20, and leaves the reading of each answer to the model functions.
 */
#include "features/branches/data/repositories/branch_runsheet_repository.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"

namespace tarvo {

QCoro::Task<BranchRunsheetSummary> BranchRunsheetRepository::fetchBranchRunsheetSummary(qint64 hubId) const {
    const Json query{{"hub_id", QString::number(hubId)}, {"per_page", "500"}};
    co_return BranchRunsheetSummary::fromAnswer(
        co_await LaravelOperationsApi(LaravelScope::backend()).runsheets(query));
}

QCoro::Task<BranchPageResult<BranchRunsheetItem>> BranchRunsheetRepository::fetchBranchRunsheets(
    BranchRunsheetFilter filter, qint64 hubId, qint64 page, QString search) const {
    const QString trimmed = search.trimmed();
    Json query{{"hub_id", QString::number(hubId)}, {"page", QString::number(page)}, {"per_page", "20"}};
    // Tested after trimming, so a search of spaces alone lists the same rows as no search.
    if (!trimmed.isEmpty()) query["search"] = trimmed;
    // A filter that yields no statuses leaves the key out, and the page is then not narrowed by
    // status.
    if (const std::optional<QString> statuses = branchRunsheetFilterStatuses(filter)) query["status"] = *statuses;
    co_return branchRunsheetPageFromAnswer(co_await LaravelOperationsApi(LaravelScope::backend()).runsheets(query),
                                           page);
}

}  // namespace tarvo
