/*
 * Supplies the device's courier location source behind the base type, so that code using the
 * provider does not depend on the implementation.
 */
#include "features/shipment/presentation/providers/courier/courier_ordering_providers.h"

#include "features/shipment/data/services/courier/courier_location_source.h"

namespace tarvo {

const Provider<std::shared_ptr<CourierLocationSource>> courierLocationSourceProvider(
    [](Ref&) { return std::shared_ptr<CourierLocationSource>(std::make_shared<DeviceCourierLocationSource>()); });

}  // namespace tarvo
