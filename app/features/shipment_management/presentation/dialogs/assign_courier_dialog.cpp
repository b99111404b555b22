/*
 * Fills in the courier picker's parts for a single shipment and returns the task of
 * runCourierAssignment() directly, without awaiting it here.
 */
#include "features/shipment_management/presentation/dialogs/assign_courier_dialog.h"

#include "core/localization/app_localization_context.h"
#include "features/shipment_management/presentation/dialogs/courier_assignment_notice.h"
#include "features/shipment_management/presentation/dialogs/picked_courier_assignment.h"

namespace tarvo {

QCoro::Task<std::optional<ShipmentChangeReport>> showAssignCourierDialog(QWidget* context, Shipment shipment) {
    CourierActionParts parts;
    parts.title = trText(u"تعيين مندوب للشحنة"_s, u"Assign Courier to Shipment"_s);
    parts.confirmLabel = trText(u"تعيين المندوب"_s, u"Assign Courier"_s);
    // This copies the shipment; moving it instead would leave courierId unreliable when it is read
    // below for the initial choice.
    parts.shipments = {shipment};
    parts.infoWidget = &courierAssignmentNotice;
    parts.initialCourierId = shipment.courierId;
    return runCourierAssignment(context, std::move(parts));
}

}  // namespace tarvo
