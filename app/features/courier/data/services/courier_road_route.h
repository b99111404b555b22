#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

// The backend's order of the courier's shipments along real roads from a position.
class CourierRoadRoute {
public:
    // Sends the position and gives the whole answer; by default POST /api/v1/courier/route/optimize.
    using Post = std::function<QCoro::Task<Json>(double latitude, double longitude)>;

    CourierRoadRoute();
    explicit CourierRoadRoute(Post post) : post_(std::move(post)) {}

    // The shipment ids of the answer's "data"."stops", in their order (stops without a "shipment_id"
    // skipped); none when the answer holds no stop or the request fails in any way. Never fails.
    QCoro::Task<std::optional<QList<QString>>> optimize(double latitude, double longitude) const;

    // What optimize reads of an answer.
    static std::optional<QList<QString>> stopsOf(const Json& answer);

private:
    Post post_;
};

}  // namespace tarvo
