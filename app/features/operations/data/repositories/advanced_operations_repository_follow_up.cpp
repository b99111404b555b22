/*
 * Covers the work after dispatch: finding shipments that have stalled, recording delivery
 * attempts, issuing and checking delivery codes, and assigning and optimizing routes. The delayed
 * list depends on the repository's clock, while the code, assignment and route methods pass their
 * arguments to the backend and return its result.
 */
#include "core/network/laravel/apis/laravel_operations_api.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/request_texts.h"
#include "core/utils/iso_date_time.h"
#include "core/utils/json_record_fields.h"
#include "features/operations/data/models/follow_up/delivery_attempt_form.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"

// Delayed shipments, delivery attempts and codes, automatic assignment and route plans.
namespace tarvo {

namespace {

// 86400 seconds is 24 hours.
constexpr qint64 delayedAfterSeconds = 86400;

}  // namespace

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getDelayedShipments() const {
    // With the clock at 10:00 on 5 May, the cutoff is 10:00 on 4 May: shipments not updated since
    // then count as delayed.
    const QString updatedBefore = localIsoDateTime(now_().addSecs(-delayedAfterSeconds));
    // Selection goes by last update but order by creation, oldest first, so when more than 200
    // match, the newest-created ones are those left out.
    const Json filters{
        {"statuses", {"pending_pickup", "in_warehouse", "processing", "out_for_delivery", "rescheduled"}},
        {"updated_before", updatedBefore},
        {"sort", "created_at"},
        {"dir", "asc"},
        {"per_page", 200}};
    co_return objectListUpTo(co_await ops().shipmentsPageLike(filters), askedRows(filters));
}

QCoro::Task<void> AdvancedOperationsRepository::recordDeliveryAttempt(DeliveryAttemptForm attempt) const {
    co_await shipments().recordAttempt(attempt.shipmentId, attempt.toJson());
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getDeliveryAttempts() const { co_return QList<Json>(); }

QCoro::Task<QString> AdvancedOperationsRepository::createDeliveryOtp(QString shipmentId) const {
    const Json issued = co_await shipments().createOtp(shipmentId);
    // The code is looked for under "code" first and then under "otp"; the first one present wins.
    // With neither, the caller gets an empty string and no exception from here.
    for (const char* key : {"code", "otp"})
        if (const Json* code = presentField(issued, key)) co_return jsonText(*code);
    co_return QString();
}

QCoro::Task<void> AdvancedOperationsRepository::verifyDeliveryOtp(QString shipmentId, QString code) const {
    co_await shipments().verifyOtp(shipmentId, code);
}

QCoro::Task<qint64> AdvancedOperationsRepository::autoAssignShipments(int limit, QDate routeDate,
                                                                     std::optional<qint64> zoneId) const {
    // A missing zone is passed on as an explicit JSON null, so the API call always receives a zone
    // argument.
    const Json zone = zoneId ? Json(*zoneId) : Json(nullptr);
    co_return co_await ops().autoAssign(limit, calendarDayText(routeDate), zone);
}

QCoro::Task<QList<Json>> AdvancedOperationsRepository::getRoutePlans() const {
    co_return co_await ops().routePlans();
}

QCoro::Task<qint64> AdvancedOperationsRepository::optimizeRoutePlan(QString routePlanId) const {
    co_return co_await ops().optimizeRoutePlan(routePlanId);
}

}  // namespace tarvo
