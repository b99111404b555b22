#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <memory>
#include <optional>

namespace tarvo {

class CourierActiveCache;

// The device copy of the courier's active list: the process's store and clock (tests put their own).
extern const Provider<std::shared_ptr<const CourierActiveCache>> courierActiveCacheProvider;

// Where the active list last delivered came from: nothing for the backend, the saving time of the
// device copy it fell back to. Loads that fail leave it as it was; it starts afresh (nothing) when
// another user signs in or the user signs out. The dashboard's offline-copy banner follows it.
class CourierActiveServedFrom : public Notifier<std::optional<QDateTime>> {
public:
    void set(std::optional<QDateTime> savedAt) { setState(std::move(savedAt)); }

protected:
    State build() override;
};
extern const NotifierProvider<CourierActiveServedFrom> courierActiveServedFromProvider;

// The signed-in courier's active shipments (out for delivery, not received back from the courier,
// rescheduled), newest created first, the first 200: GET /api/v1/shipments with those statuses, row
// state active, "created_at" descending, "per_page" 200, page 1, and no courier filter (the backend
// answers with the session's courier). Each successful load rewrites the user's device copy before the
// list is delivered; a failed load delivers today's copy instead when there is one, else fails with the
// load's error (without a signed-in user no copy is read or written). Reloads with today's counter and
// when another user signs in; an overtaken load neither delivers nor touches the copy.
extern const FutureProvider<QList<Shipment>> courierActiveShipmentsProvider;

}  // namespace tarvo
