#include "features/seller/data/repositories/seller_repository.h"

#include "core/network/laravel/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/seller/data/models/seller_json_rules.h"

namespace tarvo {

namespace {

Json newCarrierBody(const QString& name, const QString& phone) {
    Json body{{"name", name.trimmed()}};
    if (!phone.trimmed().isEmpty()) body["phone"] = phone.trimmed();
    return body;
}

Json sellerHandoverBody(const QString& carrierId, const QStringList& shipmentIds, const QStringList& codes) {
    Json body{{"carrier_id", carrierId}};
    if (!shipmentIds.isEmpty()) body["shipment_ids"] = shipmentIds;
    if (!codes.isEmpty()) body["codes"] = codes;
    return body;
}

}  // namespace

QCoro::Task<SellerCarrier> SellerRepository::addCarrier(QString name, QString phone) const {
    const Json answer =
        co_await LaravelScope::backend().post(endpoints::sellerCarriers.collection(), newCarrierBody(name, phone));
    co_return SellerCarrier::fromJson(sellerData(answer));
}

QCoro::Task<QList<SellerCarrier>> SellerRepository::reportCarriers() const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::sellerCarriers.collection());
    co_return sellerObjects<SellerCarrier>(sellerData(answer), "carriers", &SellerCarrier::fromJson);
}

QCoro::Task<SellerHandoverResult> SellerRepository::handOver(QString carrierId, QStringList shipmentIds,
                                                             QStringList codes) const {
    Json body = sellerHandoverBody(carrierId, shipmentIds, codes);
    const Json answer = co_await LaravelScope::backend().post(endpoints::sellerHandovers.collection(), std::move(body));
    co_return SellerHandoverResult::fromJson(sellerData(answer));
}

}  // namespace tarvo
