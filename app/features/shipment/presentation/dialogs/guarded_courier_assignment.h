#pragma once

#include "features/branches/data/models/courier_guard_outcome.h"
#include "framework/state/action_outcome.h"

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Assigns the courier to the shipments through the shipment controller. When every failure only wants
// an override reason and the signed-in user is an administrator, operations staff or the platform owner,
// asks `context` for a reason and assigns the failed shipments once more with it: the outcome then holds
// the first pass's successes followed by the second pass. A failure of the controller is the outcome's.
QCoro::Task<ActionOutcome<CourierBulkOutcome>> runGuardedCourierAssignment(QWidget* context, QString courierId,
                                                                           QStringList shipmentIds);

// The text of an assignment's outcome (fixed Arabic wording; the failure's message follows the
// language), and whether it reads as a failure.
QString guardedOutcomeMessage(const CourierBulkOutcome& outcome);
bool guardedOutcomeFailed(const CourierBulkOutcome& outcome);
void showGuardedOutcomeSnack(QWidget* context, const CourierBulkOutcome& outcome);

}  // namespace tarvo
