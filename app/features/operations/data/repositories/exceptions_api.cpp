/*
 * Fetches the exceptions summary through an API object made for the call and parses the answer
 * into its typed form before returning it.
 */
#include "features/operations/data/repositories/exceptions_api.h"

#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/operations/data/models/exceptions/exceptions_summary.h"

namespace tarvo {

QCoro::Task<ExceptionsSummary> ExceptionsApi::summary() const {
    co_return ExceptionsSummary::fromJsonSafe(co_await LaravelOperationsApi(LaravelScope::backend()).exceptionsSummary());
}

}  // namespace tarvo
