/*
 * Defines the table's providers and hands a starting query to the table, whether or not it is
 * built yet.
 */
#include "features/shipment/presentation/providers/shipment_table_providers.h"

#include "framework/state/provider_container.h"

namespace tarvo {

const NotifierProvider<ShipmentTableBootstrap> shipmentTableBootstrapProvider;
const NotifierProvider<ShipmentTableController> shipmentTableControllerProvider;
const NotifierProvider<DeletedArchiveController> deletedArchiveProvider;

void handShipmentQueryToTable(ProviderContainer& container, const ShipmentQuery& query) {
    ShipmentTableBootstrap& slot = container.read(shipmentTableBootstrapProvider.notifier());
    slot.set(query);
    // Reading the controller builds it if need be, and build takes its query from the slot, so the
    // slot is filled before this and emptied after; a later rebuild then starts from the default
    // query.
    const QString current = container.read(shipmentTableControllerProvider).query.signature();
    slot.set(std::nullopt);
    if (current != query.signature())
        container.read(shipmentTableControllerProvider.notifier()).setQuery([query](const ShipmentQuery&) { return query; });
}

}  // namespace tarvo
