#include "core/network/laravel/apis/laravel_operations_api.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"

// The operations flow summary behind the company's operations map.
namespace tarvo {

QCoro::Task<Json> AdvancedOperationsRepository::getOperationsFlowSummary(std::optional<QString>) const {
    Json summary = co_await ops().flow();
    co_return summary.is_object() ? summary : Json::object();
}

}  // namespace tarvo
