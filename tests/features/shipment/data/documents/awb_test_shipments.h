/*
 * Builds the shipment and the label configuration that the document tests print. Both come back by
 * value with fixed contents, so a test varies just the tracking number, paper or copies it passes.
 */
#pragma once

#include "core/models/awb_config.h"
#include "features/shipment/data/models/shipment.h"

namespace tarvo {

// A realistic shipment: Arabic consignee and address, cash to collect, a plain tracking number.
inline Shipment awbTestShipment(const QString& tracking = u"TRV12345678"_s) {
    Shipment shipment;
    // Id and tracking number are the same text, so shipments made with different tracking numbers
    // differ in id as well.
    shipment.id = tracking;
    shipment.trackingNumber = tracking;
    shipment.merchantId = u"m1"_s;
    shipment.merchantStoreName = u"متجر النيل"_s;
    shipment.customerName = u"منى عبد الرحمن"_s;
    shipment.customerPhone = u"01012345678"_s;
    shipment.customerAddress = u"١٢ شارع النيل، الدقي"_s;
    shipment.customerCity = u"الجيزة"_s;
    shipment.amountToCollect = 1500;
    shipment.shippingCost = 60;
    shipment.weight = 2.5;
    shipment.status = ShipmentStatus::created;
    return shipment;
}

inline AwbConfig awbTestConfig(const QString& paper, int copies = 1) {
    AwbConfig config;
    config.id = u"c1"_s;
    config.paperSize = paper;
    // Stored as given, without a range check: tests pass 0 or 9 to see the printing code limit
    // them.
    config.defaultCopies = copies;
    config.companyName = u"Nile Express"_s;
    return config;
}

}  // namespace tarvo
