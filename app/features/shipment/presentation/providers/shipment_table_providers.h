#pragma once

#include "features/shipment/data/models/shipment_query.h"
#include "features/shipment/presentation/providers/deleted_archive_controller.h"
#include "features/shipment/presentation/providers/shipment_table_controller.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"

#include <optional>

namespace tarvo {

class ProviderContainer;

// The slot through which the shipment screen hands its starting query to a table not built yet.
class ShipmentTableBootstrap : public Notifier<std::optional<ShipmentQuery>> {
public:
    void set(std::optional<ShipmentQuery> query) { setState(std::move(query)); }

protected:
    State build() override { return std::nullopt; }
};

extern const NotifierProvider<ShipmentTableBootstrap> shipmentTableBootstrapProvider;
extern const NotifierProvider<ShipmentTableController> shipmentTableControllerProvider;
extern const NotifierProvider<DeletedArchiveController> deletedArchiveProvider;

// Opens the table on a starting query (a deep link's): a table built now starts from it, one already
// built with another query is set to it.
void handShipmentQueryToTable(ProviderContainer& container, const ShipmentQuery& query);

}  // namespace tarvo
