/*
 * Provides the shared location service as a plain pointer, which its users do not own.
 */
#include "core/providers/location_service_provider.h"

#include "core/services/location_service.h"

namespace tarvo {

const Provider<LocationService*> locationServiceProvider([](Ref&) { return &LocationService::instance(); });

}  // namespace tarvo
