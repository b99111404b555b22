/*
 * Loads the policies and the attempt charges of the delivery charge page, and posts new policies
 * and decisions. A load makes its two requests one after the other and combines both answers into
 * one result, so a failure of either gives no data. The write calls discard the backend's answer,
 * so a caller that wants the new state has to load again.
 */
#include "features/admin/data/repositories/delivery_charge_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

namespace tarvo {

QCoro::Task<DeliveryChargeData> DeliveryChargeRepository::load(QString decision, int offset,
                                                               std::optional<qint64> runsheetId) const {
    LaravelTarvoBackend& backend = LaravelScope::backend();
    // Fetched on each load, whatever the offset; the decision, offset and runsheet filters apply
    // to the attempts alone.
    const Json policies = co_await backend.get(endpoints::deliveryChargePolicies.collection());
    QueryParams query{{u"decision"_s, decision}, {u"offset"_s, QString::number(offset)}};
    if (runsheetId) query.append({u"runsheet_id"_s, QString::number(*runsheetId)});
    const Json attempts = co_await backend.get(endpoints::deliveryAttemptCharges.collection(), std::move(query));
    co_return deliveryChargeDataOf(policies, attempts);
}

QCoro::Task<void> DeliveryChargeRepository::savePolicy(Json body) const {
    co_await LaravelScope::backend().post(endpoints::deliveryChargePolicies.collection(), std::move(body));
}

// The attempt id goes into the path, so the body needs to carry only the decision itself.
QCoro::Task<void> DeliveryChargeRepository::decide(QString attemptId, Json decision) const {
    co_await LaravelScope::backend().post(endpoints::deliveryAttemptCharges.memberAction(attemptId, u"decision"_s),
                                          std::move(decision));
}

}  // namespace tarvo
