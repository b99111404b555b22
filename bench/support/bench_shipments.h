/*
 * Builds a list of shipments that share their long Arabic texts and differ by index in tracking
 * number, phone, amount and reference, so equal counts give equal documents.
 */
#pragma once

// Shipments with the long Arabic texts a real label carries, for the benchmarks that lay out documents.
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QList>

namespace tarvo::bench {

inline QList<Shipment> labelShipments(int count) {
    using namespace Qt::StringLiterals;
    QList<Shipment> shipments;
    for (int i = 0; i < count; ++i) {
        Shipment shipment;
        shipment.trackingNumber = u"TRV%1"_s.arg(10000000 + i);
        shipment.merchantStoreName = u"متجر النيل للملابس"_s;
        shipment.customerName = u"منى عبد الرحمن السيد"_s;
        // The remainder keeps the suffix at four digits, 1000 to 9999, and the number at eleven;
        // shipment 9000 repeats the phone of shipment 0.
        shipment.customerPhone = u"0101234%1"_s.arg(1000 + i % 9000);
        shipment.customerAddress = u"١٢ شارع النيل، الدقي، بجوار محطة المترو، الدور الثالث"_s;
        shipment.customerCity = u"الجيزة"_s;
        shipment.amountToCollect = 1250.5 + i;
        shipment.shippingCost = 45;
        shipment.weight = 1.5;
        shipment.externalReference = u"ORD-%1"_s.arg(i);
        shipment.adminNotes = u"Contents: ملابس"_s;
        shipments << shipment;
    }
    return shipments;
}

}  // namespace tarvo::bench
