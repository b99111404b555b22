#include "features/seller/data/repositories/seller_repository.h"

#include "core/network/laravel/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/json_record_fields.h"
#include "features/seller/data/models/seller_carrier.h"

namespace tarvo {

namespace {

Json newCarrierBody(const QString& name, const QString& phone) {
    Json body{{"name", name.trimmed()}};
    if (!phone.trimmed().isEmpty()) body["phone"] = phone.trimmed();
    return body;
}

}  // namespace

QCoro::Task<SellerCarrier> SellerRepository::addCarrier(QString name, QString phone) const {
    const Json answer =
        co_await LaravelScope::backend().post(endpoints::sellerCarriers.collection(), newCarrierBody(name, phone));
    const Json* data = objectField(answer, "data");
    co_return SellerCarrier::fromJson(data ? *data : Json());
}

QCoro::Task<QList<SellerCarrier>> SellerRepository::reportCarriers() const {
    const Json answer = co_await LaravelScope::backend().get(endpoints::sellerCarriers.collection());
    const Json* data = objectField(answer, "data");
    const Json* carriers = data ? presentField(*data, "carriers") : nullptr;
    QList<SellerCarrier> list;
    if (carriers && carriers->is_array())
        for (const Json& carrier : *carriers) list.append(SellerCarrier::fromJson(carrier));
    co_return list;
}

}  // namespace tarvo
