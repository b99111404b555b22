/*
 * Passes the call on to the settlement dialog, so callers need this entry's header and not the
 * dialog's.
 */
#include "features/operations/presentation/providers/runsheet_settlement_entry.h"

#include "features/operations/presentation/runsheets/runsheet_settlement_dialog.h"

namespace tarvo {

QCoro::Task<> openRunsheetSettlement(QWidget* context, qint64 runsheetId) {
    co_await showRunsheetSettlementDialog(context, runsheetId);
}

}  // namespace tarvo
