#include "core/presentation/shipment_slots.h"

#include "features/auth/presentation/dialogs/change_password_dialog.h"
#include "features/branches/presentation/shared/branch_action_dialogs.h"
#include "features/sacks/presentation/courier_sacks_banner.h"
#include "features/sacks/presentation/sack_photos.h"
#include "features/seller/presentation/hand_over_selected.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "framework/state/root_container.h"
#include "shell/frame/top_bar_slots.h"

namespace tarvo {

QCoro::Task<bool> handShipmentsToCarrier(QWidget* context, ProviderContainer& container, QStringList shipmentIds) {
    return handOverSelected(context, container, std::move(shipmentIds));
}

QCoro::Task<ActionOutcome<CourierBulkOutcome>> assignCourierUnderBranchRules(QWidget* context, QString courierId,
                                                                             QStringList shipmentIds) {
    CourierBulkAssignment assign = [](QStringList ids, QString courier, std::optional<QString> reason) {
        ShipmentController& controller = rootContainer().read(shipmentControllerProvider.notifier());
        return controller.assignCourierBulk(std::move(ids), std::move(courier), std::move(reason));
    };
    return runGuardedCourierAssignment(context, std::move(assign), std::move(courierId), std::move(shipmentIds));
}

QWidget* sackPhotosCardFor(const QString& shipmentId) { return new SackPhotosCard(shipmentId); }

QWidget* courierSacksBanner() { return new CourierSacksBanner; }

QWidget* courierNotificationsBell() { return notificationsBellFor(ShellContext{}); }

QCoro::Task<> changePasswordOver(QWidget* context) { return showChangePasswordDialog(context); }

}  // namespace tarvo
