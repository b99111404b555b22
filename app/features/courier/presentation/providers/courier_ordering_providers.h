#pragma once

#include "framework/state/provider.h"

#include <memory>

namespace tarvo {

class CourierLocationSource;

// Where the courier's position for ordering the list comes from: the device, unless a test puts another.
extern const Provider<std::shared_ptr<CourierLocationSource>> courierLocationSourceProvider;

}  // namespace tarvo
