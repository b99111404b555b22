#pragma once

#include "features/branches/data/models/courier_guard_outcome.h"
#include "framework/state/action_outcome.h"

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

class QWidget;

namespace tarvo {

// The caller's bulk courier assignment (the shipment controller's): the ids one after the other, with
// the override reason when given.
using CourierBulkAssignment = std::function<QCoro::Task<ActionOutcome<CourierBulkOutcome>>(
    QStringList shipmentIds, QString courierId, std::optional<QString> overrideReason)>;

// Assigns the courier to the shipments through `assign`. When every failure only wants an override
// reason, `context` is still shown and the signed-in user (as far as the profile is loaded) is an
// administrator, operation user or the platform owner, asks for a reason once and assigns the failed
// shipments once more with it: the outcome then holds the first pass's successes followed by the
// second pass. A failure of `assign` is the outcome's.
QCoro::Task<ActionOutcome<CourierBulkOutcome>> runGuardedCourierAssignment(QWidget* context,
                                                                           CourierBulkAssignment assign,
                                                                           QString courierId, QStringList shipmentIds);

// The override reason dialog over `context` (its texts Arabic in both languages): the trimmed reason,
// nothing when cancelled, dismissed or left blank.
QCoro::Task<std::optional<QString>> promptForReason(QWidget* context);

// The outcome's text (guardedOutcomeMessage) in a green or red snackbar.
void showGuardedOutcomeSnack(QWidget* context, const CourierBulkOutcome& outcome);

}  // namespace tarvo
