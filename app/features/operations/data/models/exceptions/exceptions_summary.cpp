/*
 * Reads the counts and rows of open exceptions. The two differ in strictness: an unusable row is
 * skipped, but a count of the wrong kind fails the whole read.
 */
#include "features/operations/data/models/exceptions/exceptions_summary.h"

#include "core/network/laravel/laravel_answer_shapes.h"

namespace tarvo {

ExceptionsSummary ExceptionsSummary::fromJsonSafe(const Json& value) {
    ExceptionsSummary summary;
    if (!value.is_object()) return summary;
    summary.total = countField(value, "total");
    summary.exceeded = countField(value, "exceeded");
    summary.warning = countField(value, "warning");
    summary.normal = countField(value, "normal");
    summary.limit = countField(value, "limit");
    // The counts are not recomputed from these rows.
    if (const auto rows = value.find("rows"); rows != value.end())
        summary.rows = parseCompanyExceptionsRpcResponse(*rows);
    return summary;
}

}  // namespace tarvo
