#pragma once

#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The company's couriers in the directory's order, one entry per id, read by every screen that names
// or picks a courier: none for merchants, couriers and finance staff (without a request); everyone
// else, and a signed-out user, asks the backend, for the profile's company when it names one. Kept for
// the process; read again when the profile changes or a screen invalidates it. A failed read is the
// provider's error.
extern const FutureProvider<QList<CourierProfileSummary>> courierDirectoryProvider;

}  // namespace tarvo
