#include "features/seller/data/services/carrier_sheet_file_read.h"

#include "core/spreadsheets/workbook_read_cancellation.h"
#include "core/spreadsheets/workbook_read_error.h"
#include "features/seller/data/services/carrier_sheet_reader.h"
#include "framework/async/run_off_thread.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <stdexcept>

namespace tarvo {

namespace {

QByteArray sheetFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((u"The file could not be opened: "_s + file.errorString()).toStdString());
    const auto tooLarge = [] { return WorkbookReadError(WorkbookReadError::Reason::tooLarge, u"the file is too large"_s); };
    // Refused by its size before a byte is read; the bounded read covers files that tell no size.
    if (file.size() > carrierSheetFileLimit) throw tooLarge();
    QByteArray bytes = file.read(carrierSheetFileLimit + 1);
    if (bytes.size() > carrierSheetFileLimit) throw tooLarge();
    return bytes;
}

}  // namespace

QCoro::Task<QList<CarrierSheet>> readCarrierSheetFile(QString path,
                                                      std::shared_ptr<const WorkbookReadCancellation> cancellation) {
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<QList<CarrierSheet>> reading = runOffThread([path, cancellation] {
        QByteArray bytes = sheetFileBytes(path);
        if (cancellation && cancellation->isCancelled()) throw WorkbookReadCancelled();  // the page closed meanwhile
        return CarrierSheetReader::read(bytes, QFileInfo(path).fileName(), cancellation.get());
    });
    co_return co_await std::move(reading);
}

}  // namespace tarvo
