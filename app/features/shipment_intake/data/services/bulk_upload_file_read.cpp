#include "features/shipment_intake/data/services/bulk_upload_file_read.h"

#include "core/spreadsheets/workbook_limits.h"
#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "features/shipment_intake/data/services/bulk_upload_service.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QFile>
#include <stdexcept>
#include <utility>

namespace tarvo {

namespace {

// A zip is never much larger than what it holds, so a file past the reader's cap is refused unread.
QByteArray uploadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((u"The file could not be opened: "_s + file.errorString()).toStdString());
    const qint64 cap = WorkbookLimits{}.maxUncompressedBytes;
    QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap) throw WorkbookReadError(WorkbookReadError::Reason::tooLarge, u"the file is too large"_s);
    return bytes;
}

}  // namespace

QCoro::Task<BulkUploadParseResult> readUploadWorkbookFile(QString path,
                                                          std::shared_ptr<const WorkbookReadCancellation> cancellation) {
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<BulkUploadParseResult> reading = runOffThread([path, cancellation] {
        return BulkUploadService().parseExcelFileDetailed(uploadFileBytes(path), cancellation.get());
    });
    co_return co_await std::move(reading);
}

}  // namespace tarvo
