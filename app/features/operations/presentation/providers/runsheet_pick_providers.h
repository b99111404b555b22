#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// What the runsheet pages read of shipments to put on a runsheet.

// The shipments of a branch (the key) that are in its warehouse and on no runsheet: at most 500, the
// newest first. Kept per branch until invalidated or the user changes.
extern const FutureProviderFamily<QList<Shipment>, qint64> runsheetReadyShipmentsProvider;

// The shipment whose tracking number is exactly the trimmed code, none when there is no such shipment;
// throws what the look-up failed with. Scans call it through this provider, so tests can slow it down.
using ShipmentTrackingLookup = std::function<QCoro::Task<std::optional<Shipment>>(QString code)>;
extern const Provider<ShipmentTrackingLookup> shipmentTrackingLookupProvider;

}  // namespace tarvo
