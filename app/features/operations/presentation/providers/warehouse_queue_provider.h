#pragma once

#include "features/operations/presentation/providers/warehouse_queue_controller.h"
#include "framework/state/notifier_provider.h"

namespace tarvo {

// One queue per query, kept for the process also while no view shows it, until its key is invalidated
// (which reads its first page again).
extern const NotifierProviderFamily<WarehouseQueueController, ShipmentQuery> warehouseQueueProvider;

}  // namespace tarvo
