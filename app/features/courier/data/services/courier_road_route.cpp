/*
 * Asks for a road order from a position and reduces the JSON answer to a list of shipment ids.
 * optimize sends the position through post_, which is the backend call unless the other
 * constructor replaced it, and hands the answer to stopsOf. An exception on the way becomes an
 * empty optional.
 */
#include "features/courier/data/services/courier_road_route.h"

#include "core/network/laravel/apis/laravel_courier_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"

namespace tarvo {

namespace {

// Awaiting here keeps `courier` alive in the coroutine's frame until the answer is in.
QCoro::Task<Json> postThroughBackend(double latitude, double longitude) {
    LaravelCourierApi courier(LaravelScope::backend());
    co_return co_await courier.optimizeRoute(latitude, longitude);
}

// An id the backend may give as a number or a text.
std::optional<QString> idText(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<qint64>());
    if (value.is_number_unsigned()) return QString::number(value.get<quint64>());
    // dump gives the JSON spelling, so 7.5 becomes "7.5" and true becomes "true".
    if (value.is_number_float() || value.is_boolean()) return QString::fromStdString(value.dump());
    return std::nullopt;
}

}  // namespace

CourierRoadRoute::CourierRoadRoute() : post_(&postThroughBackend) {}

std::optional<QList<QString>> CourierRoadRoute::stopsOf(const Json& answer) {
    if (!answer.is_object()) return std::nullopt;
    const auto data = answer.find("data");
    if (data == answer.end() || !data->is_object()) return std::nullopt;
    const auto stops = data->find("stops");
    // An empty array counts as no answer, but a filled one in which no stop has a usable id gives
    // an empty list, not nullopt.
    if (stops == data->end() || !stops->is_array() || stops->empty()) return std::nullopt;
    QList<QString> ids;
    for (const Json& stop : *stops) {
        if (!stop.is_object()) continue;
        const auto id = stop.find("shipment_id");
        if (id == stop.end()) continue;
        if (const std::optional<QString> text = idText(*id)) ids.append(*text);
    }
    return ids;
}

QCoro::Task<std::optional<QList<QString>>> CourierRoadRoute::optimize(double latitude, double longitude) const {
    const Post post = post_;  // the route object may be gone before the answer
    try {
        co_return stopsOf(co_await post(latitude, longitude));
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace tarvo
