#pragma once

#include "framework/state/provider.h"

namespace tarvo {

class LocationService;

// The process's one location service; tests point it at their own.
extern const Provider<LocationService*> locationServiceProvider;

}  // namespace tarvo
