/*
 * Builds a handover sheet from two reads made one after the other, the runsheet for its times and
 * then its shipments, so a failed first read means the second is not made.
 */
#include "features/seller/data/repositories/handover_sheet_reader.h"

#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/operations/data/repositories/runsheet_repository.h"

namespace tarvo {

QCoro::Task<HandoverSheet> readHandoverSheet(qint64 runsheetId) {
    const RunsheetRepository runsheets;
    const Runsheet runsheet = co_await runsheets.getRunsheet(runsheetId);
    HandoverSheet sheet;
    sheet.createdAt = runsheet.createdAt.toLocalTime();
    // A runsheet without a dispatch time leaves the sheet's own time none.
    if (runsheet.dispatchedAt) sheet.dispatchedAt = runsheet.dispatchedAt->toLocalTime();
    sheet.shipments = co_await runsheets.getRunsheetShipments(runsheetId);
    co_return sheet;
}

}  // namespace tarvo
