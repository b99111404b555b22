#pragma once

#include "features/dashboard/data/models/field_courier.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The couriers working today, in the backend's order, read again after every operational change (once
// per turn of the event loop). A failed read, or a row whose counts are no numbers, gives an empty list:
// the provider never fails.
extern const FutureProvider<QList<FieldCourier>> fieldCouriersProvider;

}  // namespace tarvo
