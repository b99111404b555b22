#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The shipments no branch has received yet, for the warehouse's pick list: at most 500, newest first.
// The pick list reads it afresh whenever it opens; another user reads it again.
extern const FutureProvider<QList<Shipment>> awaitingIntakeShipmentsProvider;

}  // namespace tarvo
