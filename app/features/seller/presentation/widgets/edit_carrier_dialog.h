#pragma once

#include "features/seller/data/models/seller_carrier.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Asks for the carrier's name and contact number, then sends them on Save: an emptied name leaves the
// name as it is, an emptied number clears it. Cancel or a dismissal sends nothing; a failure shows on
// `context`.
QCoro::Task<> showEditCarrierDialog(QWidget* context, ProviderContainer& container, SellerCarrier carrier);

}  // namespace tarvo
