#pragma once

#include "features/shipment/data/models/zone.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QList>
#include <memory>

namespace tarvo {

class ZoneRepository;

// The zone repository of the signed-in user, made afresh when another user signs in or the user signs
// out, so the zone list is read again for the next user.
extern const Provider<std::shared_ptr<const ZoneRepository>> zoneRepositoryProvider;
// The company's delivery zones (the first 100), kept for the process. Whoever changes zones
// invalidates it; while it reloads the previous list stays readable.
extern const FutureProvider<QList<Zone>> zonesProvider;

}  // namespace tarvo
