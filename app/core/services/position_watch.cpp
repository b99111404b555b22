/*
 * Ends the platform's location stream when its watch is destroyed.
 */
#include "core/services/position_watch.h"

#include "framework/platform/platform_registrar.h"

namespace tarvo {

PositionWatch::~PositionWatch() { platformRegistrar().location().stopUpdates(streamId_); }

}  // namespace tarvo
