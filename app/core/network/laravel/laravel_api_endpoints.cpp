/*
 * Builds request paths by joining a fixed prefix, the encoded id and, for subresources, a fixed
 * tail. The shipment paths share one prefix, and those with a tail go through one helper, so they
 * cannot drift apart.
 */
#include "core/network/laravel/laravel_api_endpoints.h"

#include "core/network/laravel/laravel_path.h"

#include <QtCore/QString>

namespace tarvo {

namespace {
// Ends in "/" so that the id can follow directly.
const QString kShipments = u"/api/v1/shipments/"_s;

// Uses pathSegment, which refuses an empty id; that would give "/api/v1/shipments//status". Id 42
// gives "/api/v1/shipments/42/status".
QString shipmentSubresource(const QString& id, const QString& tail) {
    return kShipments + pathSegment(id) + tail;
}
}  // namespace

QString LaravelApiEndpoints::shipment(const QString& id) {
    return kShipments + trailingPathSegment(id);
}

QString LaravelApiEndpoints::runsheet(const QString& id) {
    return u"/api/v1/runsheets/"_s + trailingPathSegment(id);
}

QString LaravelApiEndpoints::shipmentTimeline(const QString& id) {
    return shipmentSubresource(id, u"/timeline"_s);
}

QString LaravelApiEndpoints::shipmentStatus(const QString& id) {
    return shipmentSubresource(id, u"/status"_s);
}

QString LaravelApiEndpoints::shipmentDelivery(const QString& id) {
    return shipmentSubresource(id, u"/delivery"_s);
}

QString LaravelApiEndpoints::shipmentAttempts(const QString& id) {
    return shipmentSubresource(id, u"/attempts"_s);
}

QString LaravelApiEndpoints::shipmentAssignCourier(const QString& id) {
    return shipmentSubresource(id, u"/assign-courier"_s);
}

QString LaravelApiEndpoints::shipmentUnassignCourier(const QString& id) {
    return shipmentSubresource(id, u"/unassign-courier"_s);
}

QString LaravelApiEndpoints::integrationStoreSync(const QString& id) {
    return u"/api/v1/integrations/stores/"_s + pathSegment(id) + u"/sync"_s;
}

}  // namespace tarvo
