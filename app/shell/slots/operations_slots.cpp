/*
 * Forwards two requests of core to the features that carry them out: the delivery charge screen
 * for a runsheet, and the refresh after a transfer.
 */
#include "core/presentation/operations_slots.h"

#include "features/admin/presentation/screens/delivery_charge_screen.h"
#include "features/operations/presentation/providers/transfer_invalidation.h"

namespace tarvo {

QCoro::Task<> reviewRunsheetDeliveryAttempts(QWidget* context, bool isAdmin, qint64 runsheetId) {
    return openDeliveryChargeScreen(context, isAdmin, runsheetId);
}

void refreshTransferScopes(ProviderContainer& container, const QString& manifestId, std::optional<qint64> originHubId,
                           std::optional<qint64> targetHubId, const std::optional<QStringList>& affectedShipmentIds) {
    // The shipment refresh step is built from the same container whose scopes are invalidated.
    invalidateTransferScopes(container, shipmentDetailRefreshStep(container), manifestId, originHubId, targetHubId,
                             affectedShipmentIds);
}

}  // namespace tarvo
