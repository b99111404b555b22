/*
 * Maps a shipment's status and attempt count to the signal, chip kind and stripe colour of the
 * courier's cards. The functions only read what they are given and do not call each other; the
 * signal's label is chosen by the interface language at the time of the call.
 */
#include "features/courier/presentation/day/courier_card_rules.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_palette.h"
#include "core/widgets/status/app_status_kind.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

CourierCustomerSignal courierCustomerSignal(const Shipment& shipment) {
    // Attempts are tested before the status, so a rescheduled shipment with 2 attempts is red, not
    // amber. With exactly 1 attempt the signal is amber whatever the status.
    if (shipment.deliveryAttemptCount > 1)
        return {trText(u"محاولات متعددة"_s, u"Multiple Attempts"_s), AppPalette::red500, u"warning"_s};
    if (shipment.status == ShipmentStatus::rescheduled || shipment.deliveryAttemptCount == 1)
        return {trText(u"أكد قبل ما تروح"_s, u"Confirm Before Visit"_s), AppPalette::amber500, u"verified_user"_s};
    return {trText(u"عميل موثوق"_s, u"Standard Delivery"_s), AppPalette::emerald500, u"verified"_s};
}

AppStatusKind courierStatusChipKind(ShipmentStatus status) {
    switch (status) {
    case ShipmentStatus::created:
    case ShipmentStatus::pendingPickup:
    case ShipmentStatus::inWarehouse: return AppStatusKind::accent;
    case ShipmentStatus::processing:
    case ShipmentStatus::outForDelivery: return AppStatusKind::info;
    case ShipmentStatus::delivered: return AppStatusKind::success;
    case ShipmentStatus::partialDelivered: return AppStatusKind::partial;
    case ShipmentStatus::returned:
    case ShipmentStatus::returnInWarehouse:
    case ShipmentStatus::notReceivedFromCourier:
    case ShipmentStatus::lost:
    case ShipmentStatus::damaged: return AppStatusKind::danger;
    case ShipmentStatus::lineInWarehouse:
    case ShipmentStatus::rescheduled: return AppStatusKind::warning;
    case ShipmentStatus::returnedToMerchant: return AppStatusKind::neutral;
    }
    // Each case above returns, so only a value outside them gets here. Without a default label a
    // compiler can warn when a new status has not been placed.
    return AppStatusKind::neutral;
}

quint32 courierCardStripe(const Shipment& shipment, bool active) {
    // Activity comes first: a rescheduled shipment in the history is grey, not amber.
    if (!active) return AppPalette::slate400;
    return shipment.status == ShipmentStatus::rescheduled ? AppPalette::amber500 : AppPalette::blue600;
}

bool courierAllowsPartial(const Shipment& shipment) { return shipment.allowPartialDelivery == true; }

}  // namespace tarvo
