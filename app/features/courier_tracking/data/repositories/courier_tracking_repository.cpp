/*
 * Sits between the providers and the backend: it starts live watches and reads the directory into
 * couriers without duplicates. Both methods are const and keep no results, so every call asks
 * anew.
 */
#include "features/courier_tracking/data/repositories/courier_tracking_repository.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/backend_company_id.h"
#include "core/network/laravel/laravel_reverb_client.h"
#include "core/network/laravel/laravel_scope.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "framework/async/launch.h"

#include <QtCore/QHash>

namespace tarvo {

CourierTrackingRepository::CourierTrackingRepository()
    : CourierTrackingRepository([] { return std::make_shared<LaravelReverbClient>(LaravelScope::backend()); }) {}

CourierTrackingRepository::CourierTrackingRepository(ChannelFactory channels) : channels_(std::move(channels)) {}

std::shared_ptr<CourierLiveRowsWatch> CourierTrackingRepository::watchLiveLocationRows(
    std::optional<QString> companyId, CourierLiveRowsWatch::OnRows onRows, CourierLiveRowsWatch::OnError onError) const {
    QString company = companyId.value_or(QString());
    if (company.isEmpty()) company = BackendCompanyId::current().value_or(QString());
    // The factory is not called without a company, so the watch must cope with a null channel, as
    // its start() and stop() do.
    auto watch = std::make_shared<CourierLiveRowsWatch>(company, company.isEmpty() ? nullptr : channels_(),
                                                        std::move(onRows), std::move(onError));
    // The task runs at once up to its first real wait, so without a company the empty list reaches
    // onRows before the caller holds the watch.
    launch(watch->start(), "Watching the couriers' positions");
    return watch;
}

QCoro::Task<QList<CourierProfileSummary>> CourierTrackingRepository::getCourierDirectory(
    std::optional<QString> companyId) const {
    const QList<Json> rows = co_await LaravelCourierApi(LaravelScope::backend()).directory(companyId);
    QList<CourierProfileSummary> couriers;
    // Maps an id to its index in the result: rows A, B, A give two couriers, the second A standing
    // first.
    QHash<QString, qsizetype> placeOf;
    for (const Json& row : rows) {
        std::optional<CourierProfileSummary> courier = CourierProfileSummary::fromJson(row);
        if (!courier) continue;
        if (const auto place = placeOf.constFind(courier->id); place != placeOf.cend()) {
            couriers[*place] = std::move(*courier);
            continue;
        }
        // This comes before the append: size() is still the index the courier will take, and its
        // id is read before the move.
        placeOf.insert(courier->id, couriers.size());
        couriers.append(std::move(*courier));
    }
    co_return couriers;
}

}  // namespace tarvo
