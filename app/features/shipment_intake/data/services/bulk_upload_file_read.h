#pragma once

#include "features/shipment/data/models/intake/bulk_upload_parse_result.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <memory>

namespace tarvo {

class WorkbookReadCancellation;

// Reads the upload workbook at `path` and checks it (BulkUploadService::parseExcelFileDetailed) on a
// worker thread, so the window stays responsive; the result comes back to the awaiting thread. Throws
// a runtime error when the file cannot be opened, WorkbookReadError when it is larger than the workbook
// reader takes or is no workbook, WorkbookReadCancelled soon after `cancellation` is set.
QCoro::Task<BulkUploadParseResult> readUploadWorkbookFile(
    QString path, std::shared_ptr<const WorkbookReadCancellation> cancellation = nullptr);

}  // namespace tarvo
