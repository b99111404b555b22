#pragma once

#include "framework/state/action_outcome.h"

#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;
struct CourierBulkOutcome;

// Where other features' dialogs join the shipment screens and the courier's workspace.

// Seller mode: hands the shipments to an outside carrier the user picks; true when at least one went.
QCoro::Task<bool> handShipmentsToCarrier(QWidget* context, ProviderContainer& container, QStringList shipmentIds);

// The courier assignment under the branch rules, through the shipment controller: when the server wants
// an override reason, an authorised user is asked for one and the refused shipments go once more.
QCoro::Task<ActionOutcome<CourierBulkOutcome>> assignCourierUnderBranchRules(QWidget* context, QString courierId,
                                                                             QStringList shipmentIds);

// A sack shipment's pickup and hand-over photos; the sack is the shipment of that id.
QWidget* sackPhotosCardFor(const QString& shipmentId);

// The courier's line-haul banner, for the top of the courier's workspace.
QWidget* courierSacksBanner();

// The notifications bell of the courier's workspace, or nullptr where the frame shows none.
QWidget* courierNotificationsBell();

// The change-password dialog over the context.
QCoro::Task<> changePasswordOver(QWidget* context);

}  // namespace tarvo
