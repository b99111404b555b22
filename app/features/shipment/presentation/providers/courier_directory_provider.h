#pragma once

#include "features/shipment/data/models/courier_profile_summary.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The company's couriers in the directory's order, for the courier pickers: none for merchants,
// couriers and finance staff (and without a profile, without asking); rows without a text id are
// skipped. A failed read is the provider's error.
extern const FutureProvider<QList<CourierProfileSummary>> courierDirectoryProvider;

}  // namespace tarvo
