#pragma once

#include "features/seller/data/models/carrier_sheet.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <memory>
#include <qcoro/qcorotask.h>

namespace tarvo {

class WorkbookReadCancellation;

// What a carrier's statement file may weigh: a larger one is refused unread.
inline constexpr qint64 carrierSheetFileLimit = 50LL << 20;

// Reads the statement file at `path` into its sheets (CarrierSheetReader::read, by the file's name) on a
// worker thread, so the window stays responsive. Throws when the file cannot be opened, is above
// carrierSheetFileLimit or cannot be decoded, and WorkbookReadCancelled soon after `cancellation` is set.
QCoro::Task<QList<CarrierSheet>> readCarrierSheetFile(QString path,
                                                      std::shared_ptr<const WorkbookReadCancellation> cancellation);

}  // namespace tarvo
