/*
 * Supplies the device's location source typed as the CourierLocationSource interface, so an
 * override can put another implementation in its place.
 */
#include "features/courier/presentation/providers/courier_ordering_providers.h"

#include "features/courier/data/services/courier_location_source.h"

namespace tarvo {

const Provider<std::shared_ptr<CourierLocationSource>> courierLocationSourceProvider(
    [](Ref&) { return std::shared_ptr<CourierLocationSource>(std::make_shared<DeviceCourierLocationSource>()); });

}  // namespace tarvo
