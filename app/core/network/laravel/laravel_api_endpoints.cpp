#include "core/network/laravel/laravel_api_endpoints.h"

#include "core/network/laravel/laravel_path.h"

#include <QtCore/QString>

namespace tarvo {

namespace {
const QString kShipments = QStringLiteral("/api/v1/shipments/");

QString shipmentSubresource(const QString& id, QLatin1String tail) {
    return kShipments + pathSegment(id) + tail;
}
}  // namespace

QString LaravelApiEndpoints::shipment(const QString& id) {
    return kShipments + trailingPathSegment(id);
}

QString LaravelApiEndpoints::runsheet(const QString& id) {
    return QStringLiteral("/api/v1/runsheets/") + trailingPathSegment(id);
}

QString LaravelApiEndpoints::shipmentTimeline(const QString& id) {
    return shipmentSubresource(id, QLatin1String("/timeline"));
}

QString LaravelApiEndpoints::shipmentStatus(const QString& id) {
    return shipmentSubresource(id, QLatin1String("/status"));
}

QString LaravelApiEndpoints::shipmentDelivery(const QString& id) {
    return shipmentSubresource(id, QLatin1String("/delivery"));
}

QString LaravelApiEndpoints::shipmentAttempts(const QString& id) {
    return shipmentSubresource(id, QLatin1String("/attempts"));
}

QString LaravelApiEndpoints::shipmentAssignCourier(const QString& id) {
    return shipmentSubresource(id, QLatin1String("/assign-courier"));
}

QString LaravelApiEndpoints::shipmentUnassignCourier(const QString& id) {
    return shipmentSubresource(id, QLatin1String("/unassign-courier"));
}

QString LaravelApiEndpoints::integrationStoreSync(const QString& id) {
    return QStringLiteral("/api/v1/integrations/stores/") + pathSegment(id) + QLatin1String("/sync");
}

}  // namespace tarvo
