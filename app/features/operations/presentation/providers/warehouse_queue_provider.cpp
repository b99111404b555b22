/*
 * Makes a queue controller for each distinct query, handing it the key as its fixed query.
 */
#include "features/operations/presentation/providers/warehouse_queue_provider.h"

namespace tarvo {

const NotifierProviderFamily<WarehouseQueueController, ShipmentQuery> warehouseQueueProvider(
    [](const ShipmentQuery& query) { return std::make_unique<WarehouseQueueController>(query); });

}  // namespace tarvo
