/*
 * Fills a sample shipment with fixed figures in memory, so that a label can be previewed without a
 * stored shipment.
 */
#include "features/awb_settings/presentation/screens/awb_preview_shipment.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

Shipment awbPreviewShipment(const QString& prefix) {
    Shipment shipment;
    shipment.id = u"preview-id"_s;
    // The prefix TRV gives TRV-PREVIEW-123; the number has no random segment, so the random length
    // setting does not show in it.
    shipment.trackingNumber = prefix + u"-PREVIEW-123"_s;
    shipment.merchantId = u"merchant-123"_s;
    // The language is read at the call, so a shipment built earlier keeps its texts after a
    // switch.
    shipment.customerName = trText(u"عميل تجريبي"_s, u"Sample Customer"_s);
    shipment.customerPhone = u"+201001234567"_s;
    shipment.customerAddress =
        trText(u"الحي التجاري، مبنى 12، الطابق الثالث"_s, u"Business District, Building 12, Floor 3"_s);
    shipment.customerCity = trText(u"المنطقة المركزية"_s, u"Central Zone"_s);
    shipment.amountToCollect = 1500;
    shipment.shippingCost = 50;
    shipment.weight = 2.5;
    shipment.allowPartialDelivery = true;
    shipment.openPackageAllowed = false;
    shipment.requestType = u"FDP"_s;
    shipment.maxDeliveryAttempts = 3;
    shipment.deliveryAttemptCount = 0;
    shipment.status = ShipmentStatus::created;
    shipment.createdAt = QDateTime::currentDateTime();
    return shipment;
}

}  // namespace tarvo
