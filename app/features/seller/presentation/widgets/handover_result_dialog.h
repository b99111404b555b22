#pragma once

#include "features/seller/data/models/seller_handover_result.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// What the user asked for when the handover's result dialog closed.
enum class HandoverResultChoice { done, printSheet };

// Shows how many orders went to the carrier and why each skipped one did not; "Print handover sheet" is
// offered only when the result names a sheet. Dismissing it counts as done.
QCoro::Task<HandoverResultChoice> showHandoverResultDialog(QWidget* context, SellerHandoverResult result,
                                                          QString carrierName);

}  // namespace tarvo
