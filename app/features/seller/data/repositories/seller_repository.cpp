#include "features/seller/data/repositories/seller_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/iso_date_time.h"
#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_carriers_report.h"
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

std::optional<QueryParams> sellerReportQuery(const std::optional<QDateTime>& from, const std::optional<QDateTime>& to) {
    QueryParams query;
    if (from) query.append({u"from"_s, localCalendarDay(*from)});
    if (to) query.append({u"to"_s, localCalendarDay(*to)});
    if (query.isEmpty()) return std::nullopt;
    return query;
}

}  // namespace

QCoro::Task<SellerCarrier> SellerRepository::addCarrier(QString name, QString phone) const {
    const Json answer =
        co_await LaravelScope::backend().post(endpoints::sellerCarriers.collection(), newCarrierBody(name, phone));
    co_return SellerCarrier::fromJson(sellerData(answer));
}

QCoro::Task<SellerCarriersReport> SellerRepository::report(std::optional<QDateTime> from,
                                                           std::optional<QDateTime> to) const {
    std::optional<QueryParams> query = sellerReportQuery(from, to);
    QCoro::Task<Json> read = LaravelScope::backend().get(endpoints::sellerCarriers.collection(), std::move(query));
    const Json answer = co_await std::move(read);
    co_return SellerCarriersReport::fromJson(sellerData(answer));
}

QCoro::Task<SellerHandoverResult> SellerRepository::handOver(QString carrierId, QStringList shipmentIds,
                                                             QStringList codes) const {
    Json body = sellerHandoverBody(carrierId, shipmentIds, codes);
    const Json answer = co_await LaravelScope::backend().post(endpoints::sellerHandovers.collection(), std::move(body));
    co_return SellerHandoverResult::fromJson(sellerData(answer));
}

}  // namespace tarvo
