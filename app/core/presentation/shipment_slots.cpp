/*
 * Forwards two shipment slots to the seller and sacks features, so that callers need only the slot
 * header and not those features' own.
 */
#include "core/presentation/shipment_slots.h"

#include "features/sacks/presentation/sack_photos.h"
#include "features/seller/presentation/hand_over_selected.h"

namespace tarvo {

QCoro::Task<bool> handShipmentsToCarrier(QWidget* context, ProviderContainer& container, QStringList shipmentIds) {
    return handOverSelected(context, container, std::move(shipmentIds));
}

QWidget* sackPhotosCardFor(const QString& shipmentId) { return new SackPhotosCard(shipmentId); }

}  // namespace tarvo
