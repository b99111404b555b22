/*
 * Reads today's field couriers from the backend and turns each row into a model, again whenever
 * the watched refresh counter changes.
 */
#include "features/dashboard/presentation/providers/field_couriers_provider.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/providers/refresh_counters.h"
#include "framework/state/one_run_per_turn.h"

namespace tarvo {

namespace {

QCoro::Task<QList<FieldCourier>> readFieldCouriers() {
    try {
        QList<FieldCourier> couriers;
        for (const Json& row : co_await LaravelCourierApi(LaravelScope::backend()).fieldToday())
            couriers << FieldCourier::fromJson(row);
        co_return couriers;
    } catch (...) {
        // Reached by a failed request and a throwing row alike; rows already converted are
        // dropped, so the result is the whole list or nothing.
        co_return QList<FieldCourier>();
    }
}

}  // namespace

const FutureProvider<QList<FieldCourier>> fieldCouriersProvider([](Ref& ref) -> QCoro::Task<QList<FieldCourier>> {
    ref.watch(todayRefreshProvider);
    co_await oneRunPerTurn(ref);
    co_return co_await readFieldCouriers();
});

}  // namespace tarvo
