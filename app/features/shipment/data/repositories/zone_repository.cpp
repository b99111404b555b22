/*
 * Lists, creates, reprices and deletes delivery zones, and tells whether pricing rules or
 * shipments still refer to one. Some calls go through the shipment api and others straight to the
 * zone and pricing rule endpoints, but all use the backend that LaravelScope supplies at that
 * moment. The two usage checks ask for a single row, since they need a total or a yes or no rather
 * than the records. Nothing here runs them before a delete, so that order is up to the caller.
 */
#include "features/shipment/data/repositories/zone_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/apis/laravel_shipment_api.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/json_record_fields.h"
#include "features/shipment/data/models/zone.h"

namespace tarvo {

namespace {

LaravelShipmentApi zoneShipmentApi() { return LaravelShipmentApi(LaravelScope::backend()); }

// Amounts travel as reals (25 as 25.0), whatever the backend stores.
Json zoneRatesBody(double baseCost, double extraWeightCost, double freeWeightKg) {
    return Json{{"base_cost", baseCost}, {"free_weight_kg", freeWeightKg}, {"extra_weight_cost", extraWeightCost}};
}

}  // namespace

QCoro::Task<QList<Zone>> ZoneRepository::getZones() const {
    QueryParams query{{u"per_page"_s, u"100"_s}};  // named: g++ 12 mishandles such a list inside co_await
    // Must be read before the next statement, which moves the query away.
    const qsizetype asked = askedRows(query);
    const Json answer = co_await LaravelScope::backend().get(endpoints::zones.collection(), std::move(query));
    QList<Zone> zones;
    for (const Json* row : objectRowsUpTo(answer, asked)) zones.append(Zone::fromJson(*row));
    co_return zones;
}

QCoro::Task<Zone> ZoneRepository::createZone(QString name, double baseCost, double extraWeightCost,
                                             double freeWeightKg) const {
    const Json body{{"name", name},
                    {"base_cost", baseCost},
                    {"free_weight_kg", freeWeightKg},
                    {"extra_weight_cost", extraWeightCost}};
    const Json created = co_await zoneShipmentApi().createZone(body);
    co_return Zone::fromJson(created);
}

QCoro::Task<void> ZoneRepository::updateZone(qint64 zoneId, double baseCost, double extraWeightCost,
                                             double freeWeightKg) const {
    // The three amounts are all doubles, so swapping two of them still compiles; keep the order
    // base cost, extra weight cost, free weight, which differs from the order of the JSON keys.
    const Json body = zoneRatesBody(baseCost, extraWeightCost, freeWeightKg);
    co_await zoneShipmentApi().updateZone(zoneId, body);
}

QCoro::Task<void> ZoneRepository::deleteZone(qint64 zoneId) const { co_await zoneShipmentApi().deleteZone(zoneId); }

QCoro::Task<qint64> ZoneRepository::countMerchantPricingRules(qint64 zoneId) const {
    // One row is enough because the count comes from the answer's total: a total of 37 gives 37
    // although the page holds one row. Without a total, the fallback can tell used from unused but
    // not how many.
    QueryParams query{{u"zone_id"_s, QString::number(zoneId)}, {u"per_page"_s, u"1"_s}};
    const Json answer = co_await LaravelScope::backend().get(endpoints::pricingRules.collection(), std::move(query));
    if (const Json* meta = objectField(answer, "meta"); meta && presentField(*meta, "total"))
        co_return countField(*meta, "total");
    co_return objectRows(answer).size();
}

QCoro::Task<bool> ZoneRepository::zoneHasShipments(qint64 zoneId) const {
    const Json filters{{"zone_id", zoneId}, {"per_page", "1"}};
    const Json answer = co_await zoneShipmentApi().fetchPage(filters);
    const Json* data = presentField(answer, "data");
    // An answer whose "data" is missing or not a list reads as no shipments, whereas a failed
    // request throws and so is never mistaken for an unused zone.
    co_return data && data->is_array() && !data->empty();
}

QCoro::Task<void> ZoneRepository::restoreDefaultZones() const {
    const QString path = endpoints::zones.collectionAction(u"restore"_s);
    co_await LaravelScope::backend().post(path, Json::object());
}

}  // namespace tarvo
