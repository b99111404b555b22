/*
 * Builds the callback that a courier picker runs once a courier is chosen. The callback starts a
 * coroutine that does the guarded assignment, writes the result into the shared report and closes
 * the picker, in that order, so the report is filled by the time the dialog closes.
 */
#include "features/shipment/presentation/dialogs/picked_courier_assignment.h"

#include "core/localization/app_localization_context.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/shipment/presentation/dialogs/guarded_courier_assignment.h"
#include "features/shipment/presentation/dialogs/selection_failure_names.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

// A free coroutine, so that its frame owns what it needs and not the picker's callback.
QCoro::Task<> assignPickedCourier(PickedCourierReport report, QList<Shipment> shipments, QString courierId,
                                  QWidget* dialog) {
    QPointer shown(dialog);
    QStringList ids;
    for (const Shipment& shipment : shipments) ids << shipment.id;
    const ActionOutcome<CourierBulkOutcome> outcome = co_await runGuardedCourierAssignment(dialog, courierId, ids);
    // If the picker was destroyed during the assignment, the report stays as it was and there is
    // nothing to close.
    if (!shown) co_return;
    if (!outcome) {
        *report = ShipmentChangeReport{friendlyErrorMessage(outcome.error()), true};
    } else {
        QString message = guardedOutcomeMessage(outcome.value());
        QStringList failed;
        for (const CourierGuardOutcome& entry : outcome.value().failed()) failed << entry.shipmentId;
        // With a single shipment selected its name would add nothing, so names follow only for a
        // larger selection.
        if (shipments.size() > 1 && !failed.isEmpty())
            message += u" ("_s + selectionFailureNames(failed, shipments) + u')';
        *report = ShipmentChangeReport{message, guardedOutcomeFailed(outcome.value())};
    }
    // Closes with true after a failure as well; the report tells how it went.
    AppDialog::closeWith(dialog, true);
}

}  // namespace

std::function<QCoro::Task<>(QString, QWidget*)> pickedCourierAssignment(PickedCourierReport report,
                                                                       QList<Shipment> shipments) {
    return [report = std::move(report), shipments = std::move(shipments)](QString courierId, QWidget* dialog) {
        // The report and the list are copied into the coroutine's parameters, so it does not
        // depend on this callback staying alive.
        return assignPickedCourier(report, shipments, std::move(courierId), dialog);
    };
}

}  // namespace tarvo
