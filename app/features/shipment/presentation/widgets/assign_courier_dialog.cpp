/*
 * Lets the user pick a courier for one shipment and returns how the assignment ended. The picker
 * only says that it closed, so the result travels through a shared slot: the action fills it,
 * closes the dialog, and the waiting caller then reads it.
 */
#include "features/shipment/presentation/widgets/assign_courier_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/shipment/presentation/widgets/courier_action_dialog.h"
#include "features/shipment/presentation/widgets/courier_assignment_notice.h"
#include "features/shipment/presentation/widgets/guarded_courier_assignment.h"

#include <QtCore/QPointer>
#include <memory>

namespace tarvo {

namespace {

// A free coroutine, so that its frame owns what it needs and not the picker's callback.
QCoro::Task<> assignPickedCourier(std::shared_ptr<std::optional<ShipmentChangeReport>> report, QString shipmentId,
                                  QString courierId, QWidget* dialog) {
    QPointer shown(dialog);
    QStringList ids;
    ids << shipmentId;
    const ActionOutcome<CourierBulkOutcome> outcome = co_await runGuardedCourierAssignment(dialog, courierId, ids);
    // A dialog that went away during the assignment leaves the report empty, and there is nothing
    // left to close.
    if (!shown) co_return;
    *report = outcome
                  ? ShipmentChangeReport{guardedOutcomeMessage(outcome.value()), guardedOutcomeFailed(outcome.value())}
                  : ShipmentChangeReport{friendlyErrorMessage(outcome.error()), true};
    // The report has to be written before this call, since closing wakes the caller that reads it.
    // Failures close the dialog too.
    AppDialog::closeWith(dialog, true);
}

}  // namespace

QCoro::Task<std::optional<ShipmentChangeReport>> showAssignCourierDialog(QWidget* context, Shipment shipment) {
    // Shared between this coroutine and the action, so it outlives whichever ends first. It stays
    // empty when the user cancels, and the caller then gets no report.
    auto report = std::make_shared<std::optional<ShipmentChangeReport>>();
    CourierActionParts parts;
    parts.title = trText(u"تعيين مندوب للشحنة"_s, u"Assign Courier to Shipment"_s);
    parts.confirmLabel = trText(u"تعيين المندوب"_s, u"Assign Courier"_s);
    parts.shipments = {shipment};
    parts.infoWidget = &courierAssignmentNotice;
    parts.initialCourierId = shipment.courierId;
    parts.action = [report, id = shipment.id](QString courierId, QWidget* dialog) {
        return assignPickedCourier(report, id, std::move(courierId), dialog);
    };
    co_await showCourierActionDialog(context, std::move(parts));
    co_return *report;
}

}  // namespace tarvo
