#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"
#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment_management/presentation/dialogs/edit_choice.h"
#include "framework/state/async_value.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The drop-downs follow their directories; while one has no rows (loading or failed) it offers only
// the shipment's current value, so the edit never waits for it.

// Each merchant by id, named by its store, else its full name, else "-".
QList<EditChoice> merchantChoices(const AsyncValue<QList<Json>>& directory, const QString& currentMerchantId);
// "Unassigned" (the empty id) first, then each courier by name.
QList<EditChoice> courierChoices(const AsyncValue<QList<CourierProfileSummary>>& directory,
                                 const std::optional<QString>& currentCourierId);
// Each zone as "name - base cost"; nothing without zones and without a current zone.
QList<EditChoice> zoneChoices(const AsyncValue<QList<Zone>>& zones, std::optional<qint64> currentZoneId);
// Standard, Zazudiz and Same Day.
QList<EditChoice> serviceTypeChoices();

// The status an edit ends with after a courier is chosen: a newly chosen courier sends the shipment out
// unless the status already says it is out, delivered or returned; "Unassigned" keeps the status.
ShipmentStatus statusAfterCourierChoice(ShipmentStatus chosen, const QString& courierId,
                                        const std::optional<QString>& shipmentCourierId);

}  // namespace tarvo
