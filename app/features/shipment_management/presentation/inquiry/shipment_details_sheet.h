#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct Shipment;

// The read-only details of one inquiry result, as the search returned it (not read again while open):
// waybill, consignee, phone, address and city, then the amount to collect, the total cost and the weight.
QWidget* shipmentDetailsSheet(const Shipment& shipment);

// Opens the sheet over the context's window; completes once it is closed.
QCoro::Task<> showShipmentDetailsSheet(QWidget* context, Shipment shipment);

}  // namespace tarvo
