/*
 * Runs the courier picker with an assignment as its action and returns what came of it. The two
 * coroutines share one report slot: runCourierAssignment creates it empty, assignPickedCourier
 * fills it and closes the picker, and the first then resumes and reads it.
 */
#include "features/shipment_management/presentation/dialogs/picked_courier_assignment.h"

#include "core/localization/app_localization_context.h"
#include "core/presentation/shipment_slots.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/branches/data/models/courier_bulk_outcome_texts.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "features/shipment_management/presentation/dialogs/selection_failure_names.h"

#include <QtCore/QPointer>
#include <memory>

namespace tarvo {

namespace {

using PickedCourierReport = std::shared_ptr<std::optional<ShipmentChangeReport>>;

// A free coroutine, so that its frame owns what it needs and not the picker's callback.
QCoro::Task<> assignPickedCourier(PickedCourierReport report, QList<Shipment> shipments, QString courierId,
                                  QWidget* dialog) {
    QPointer shown(dialog);
    QStringList ids;
    for (const Shipment& shipment : shipments) ids << shipment.id;
    const ActionOutcome<CourierBulkOutcome> outcome = co_await assignCourierUnderBranchRules(dialog, courierId, ids);
    // If the picker was destroyed during the request, the report stays empty and there is nothing
    // to close.
    if (!shown) co_return;
    if (!outcome) {
        *report = ShipmentChangeReport{friendlyErrorMessage(outcome.error()), true};
    } else {
        QString message = guardedOutcomeMessage(outcome.value());
        QStringList failed;
        for (const CourierGuardOutcome& entry : outcome.value().failed()) failed << entry.shipmentId;
        // With a single shipment the message needs no name; with 3 shipments and 1 failure, that
        // one is added in brackets.
        if (shipments.size() > 1 && !failed.isEmpty())
            message += u" ("_s + selectionFailureNames(failed, shipments) + u')';
        *report = ShipmentChangeReport{message, guardedOutcomeFailed(outcome.value())};
    }
    // Closing comes after the report is written, because it lets the waiting runCourierAssignment
    // read the slot.
    AppDialog::closeWith(dialog, true);
}

}  // namespace

QCoro::Task<std::optional<ShipmentChangeReport>> runCourierAssignment(QWidget* context, CourierActionParts parts) {
    auto report = std::make_shared<std::optional<ShipmentChangeReport>>();
    // The shipments are copied here because `parts` is moved into the picker below.
    parts.action = [report, shipments = parts.shipments](QString courierId, QWidget* dialog) {
        return assignPickedCourier(report, shipments, std::move(courierId), dialog);
    };
    co_await showCourierActionDialog(context, std::move(parts));
    co_return *report;
}

}  // namespace tarvo
