/*
 * Builds the courier list from two backend sources and patches a courier's settings through the
 * profiles endpoint. The directory must come first, because its ids select the operational
 * summaries that are then merged into it.
 */
#include "features/admin/data/repositories/courier_fleet_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/json_record_fields.h"
#include "features/admin/data/models/courier_fleet.h"

#include <QtCore/QStringList>

namespace tarvo {

QCoro::Task<QList<Json>> CourierFleetRepository::loadCouriers() const {
    LaravelCourierApi api(LaravelScope::backend());
    const QList<Json> couriers = co_await api.directory();
    QStringList ids;
    ids.reserve(couriers.size());
    // A courier without a readable id is left out of the summary request but stays in the list
    // given to mergeCourierSummary.
    for (const Json& courier : couriers)
        if (const auto id = anyTextField(presentField(courier, "id"))) ids.append(*id);
    QList<Json> rows;
    // The co_await runs once, before the first pass, so the rows of each chunk are joined in order
    // after the chunks have been fetched.
    for (const Json& answer : co_await api.opsSummaryInChunks(std::move(ids))) rows += opsSummaryRowsOf(answer);
    co_return mergeCourierSummary(couriers, rows);
}

QCoro::Task<void> CourierFleetRepository::updateCourierSettings(QString courierId, Json body) const {
    co_await LaravelScope::backend().patch(endpoints::profiles.member(courierId), std::move(body));
}

}  // namespace tarvo
