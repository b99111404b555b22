#pragma once

#include "core/models/shipment_status.h"
#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

namespace tarvo {

class ShipmentRepository;

// The valid rows of one read workbook on their way to the backend. Each row keeps its number within the
// read, and the read one key, so every press sends the same idempotency key for the same row and a
// repeated press can be dropped by the backend; rows already created leave `pending`.
struct BulkUploadImport {
    QList<Json> pending;
    QList<qsizetype> pendingKeys;  // each pending row's number within the read
    QString readKey;               // a new identifier per read
    std::optional<QString> batchId;
    bool partiallyUploaded = false;  // the read had error issues

    // The valid rows of a read, with a new read key.
    static BulkUploadImport ofRead(QList<Json> validRows, std::optional<QString> batchId, bool hadErrors);
};

struct BulkUploadImportOutcome {
    qsizetype created = 0;               // rows this press created
    std::optional<QString> failure;      // the creation stopped here, with the failure's text
    std::optional<QString> markFailure;  // every row is created, but the batch could not be marked
};

// Sends the pending rows one after another (ShipmentRepository::createShipmentsBulk) through the signed-in
// user's repository; rows created leave `pending` at once, also when a later row fails. Once nothing is
// pending, the batch (when there is one) is marked uploaded. Never throws: failures are in the outcome.
QCoro::Task<BulkUploadImportOutcome> importPendingRows(std::shared_ptr<const ShipmentRepository> repository,
                                                       std::shared_ptr<BulkUploadImport> import,
                                                       ShipmentStatus initialStatus, std::optional<QString> merchantId);

}  // namespace tarvo
