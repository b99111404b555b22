/*
 * Connects the shipment screens to the features they rely on: carrier hand-over, guarded courier
 * assignment, sacks, notifications, label printing and the password dialog. The functions hold no
 * state and mostly pass their arguments on. Those returning a task are not coroutines; they hand
 * back the callee's task, which the caller must await.
 */
#include "core/presentation/shipment_slots.h"

#include "features/auth/presentation/dialogs/change_password_dialog.h"
#include "features/branches/presentation/shared/branch_action_dialogs.h"
#include "features/sacks/presentation/courier_sacks_banner.h"
#include "features/sacks/presentation/sack_photos.h"
#include "features/seller/presentation/hand_over_selected.h"
#include "features/shipment/data/documents/awb_printing.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/state/root_container.h"
#include "shell/frame/top_bar_slots.h"

namespace tarvo {

QCoro::Task<bool> handShipmentsToCarrier(QWidget* context, ProviderContainer& container, QStringList shipmentIds) {
    return handOverSelected(context, container, std::move(shipmentIds));
}

QCoro::Task<ActionOutcome<CourierBulkOutcome>> assignCourierUnderBranchRules(QWidget* context, QString courierId,
                                                                             QStringList shipmentIds) {
    // Captures nothing, so it can still be called after this function has returned, while the
    // assignment's task runs. The reason is empty until an override reason has been given.
    CourierBulkAssignment assign = [](QStringList ids, QString courier, std::optional<QString> reason) {
        // The controller is looked up at each call, so no reference to it is held while the reason
        // dialog waits for the user.
        ShipmentController& controller = rootContainer().read(shipmentControllerProvider.notifier());
        return controller.assignCourierBulk(std::move(ids), std::move(courier), std::move(reason));
    };
    return runGuardedCourierAssignment(context, std::move(assign), std::move(courierId), std::move(shipmentIds));
}

QWidget* sackPhotosCardFor(const QString& shipmentId) { return new SackPhotosCard(shipmentId); }

QWidget* courierSacksBanner() { return new CourierSacksBanner; }

QWidget* courierNotificationsBell() { return notificationsBellFor(ShellContext{}); }

QCoro::Task<> printShipmentLabel(QWidget* context, ShipmentLabelFields fields) {
    // Only the fields a label request carries are filled in; the rest of the Shipment keeps its
    // defaults. A label that is to print a further field needs it in ShipmentLabelFields and
    // copied here.
    Shipment shipment;
    shipment.id = std::move(fields.id);
    shipment.trackingNumber = std::move(fields.trackingNumber);
    shipment.merchantId = std::move(fields.merchantId);
    shipment.merchantName = std::move(fields.merchantName);
    shipment.merchantStoreName = std::move(fields.merchantStoreName);
    shipment.customerName = std::move(fields.customerName);
    shipment.customerPhone = std::move(fields.customerPhone);
    shipment.customerAddress = std::move(fields.customerAddress);
    shipment.customerCity = std::move(fields.customerCity);
    shipment.amountToCollect = fields.amountToCollect;
    shipment.shippingCost = fields.shippingCost;
    shipment.weight = fields.weight;
    shipment.openPackageAllowed = fields.openPackageAllowed;
    shipment.requestType = std::move(fields.requestType);
    shipment.maxDeliveryAttempts = fields.maxDeliveryAttempts;
    shipment.deliveryAttemptCount = fields.deliveryAttemptCount;
    shipment.status = fields.status;
    shipment.createdAt = std::move(fields.createdAt);
    // This local ends when the function returns, possibly before printing is done, so it is moved
    // into the call.
    return PrinterService::printAWB(context, std::move(shipment));
}

QCoro::Task<> changePasswordOver(QWidget* context) { return showChangePasswordDialog(context); }

}  // namespace tarvo
