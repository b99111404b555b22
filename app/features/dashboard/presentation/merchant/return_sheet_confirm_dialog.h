#pragma once

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

struct MerchantReturnRow;

// Asks the merchant to review every waybill of the row's return sheet before confirming its receipt:
// true only for the confirm button; cancel, Escape and a press outside answer false.
QCoro::Task<bool> confirmReturnSheetDialog(QWidget* context, const MerchantReturnRow& row);

}  // namespace tarvo
