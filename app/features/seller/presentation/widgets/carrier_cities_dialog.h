#pragma once

#include "features/seller/data/models/seller_carrier.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// One governorate's figures: its name, its delivery rate in the rate's colour with a bar filled to it,
// and the handed, delivered, returned and still-out counts.
QWidget* carrierCityRow(const SellerCityStats& city);

// Shows the carrier's figures by governorate for the overview's period, in the report's order;
// read-only, closed with Done.
QCoro::Task<> showCarrierCitiesDialog(QWidget* context, SellerCarrier carrier);

}  // namespace tarvo
