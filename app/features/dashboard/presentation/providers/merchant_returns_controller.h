#pragma once

#include "features/dashboard/data/models/merchant_return_row.h"
#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The merchant's one change to his returns. Never throws: the outcome comes back to the caller, and the
// shared state follows whichever action finished last.
class MerchantReturnsController : public Controller<> {
public:
    // Confirms receipt of the row's whole return sheet; once it succeeded, the return shown under
    // `returnId` and every cached page of returns are read again.
    QCoro::Task<ActionOutcome<>> confirmReturnSheetReceipt(QString returnId, MerchantReturnRow row);
};

extern const NotifierProvider<MerchantReturnsController> merchantReturnsControllerProvider;

}  // namespace tarvo
