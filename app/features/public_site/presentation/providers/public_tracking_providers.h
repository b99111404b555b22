#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/state/future_provider.h"

#include <QtCore/QHashFunctions>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct ShipmentTrackingKey {
    QString awb;
    std::optional<QString> phoneLast4;
    friend bool operator==(const ShipmentTrackingKey&, const ShipmentTrackingKey&) = default;
};
inline size_t qHash(const ShipmentTrackingKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.awb, key.phoneLast4.value_or(QString()), key.phoneLast4.has_value());
}

struct ShipmentHistoryKey {
    QString shipmentId;
    QString phoneLast4;
    friend bool operator==(const ShipmentHistoryKey&, const ShipmentHistoryKey&) = default;
};
inline size_t qHash(const ShipmentHistoryKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.shipmentId, key.phoneLast4);
}

// Public tracking of one number, with the company code of public tracking; nothing when not found. An
// offline failure is its error, so the next read asks again.
extern const FutureProviderFamily<std::optional<Shipment>, ShipmentTrackingKey> trackingProvider;
extern const FutureProviderFamily<QList<Json>, ShipmentHistoryKey> shipmentHistoryProvider;
// The company code sent with public tracking, once the public tenant is known: the desktop
// application sends none.
extern const FutureProvider<std::optional<QString>> publicTrackingCompanyCodeProvider;

}  // namespace tarvo
