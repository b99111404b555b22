#pragma once

#include "features/courier_tracking/data/models/courier_live_location.h"
#include "framework/state/provider.h"
#include "framework/state/stream_provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class CourierTrackingRepository;

// The process's one courier tracking repository.
extern const Provider<std::shared_ptr<const CourierTrackingRepository>> courierTrackingRepositoryProvider;

// The couriers' last reported positions, newest first, for the live map: once the profile and the
// courier directory have loaded, one snapshot of the profile's company (the session's without one; an
// empty list without either), each named from the directory. A failed profile or directory, a failed
// snapshot or a row that does not read is the provider's error, and no positions are asked for after
// the first two. Built anew when the profile or the directory changes or the map invalidates it; its
// watch stops (leaving the company's channel) whenever it is built anew or its container ends.
extern const StreamProvider<QList<CourierLiveLocation>> courierLiveLocationsProvider;

}  // namespace tarvo
