/*
 * Sends the valid rows of a read workbook to the backend and keeps enough state to resume after a
 * failure. ofRead numbers the rows and makes the read's key; importPendingRows then sends what is
 * still pending and shrinks the shared import as rows are created. A later call with the same
 * import therefore continues with the remaining rows under their old keys.
 */
#include "features/shipment_intake/presentation/providers/bulk_upload_import.h"

#include "features/shipment/data/repositories/shipment_repository.h"
#include "framework/async/exception_text.h"

#include <QtCore/QUuid>

namespace tarvo {

BulkUploadImport BulkUploadImport::ofRead(QList<Json> validRows, std::optional<QString> batchId, bool hadErrors) {
    BulkUploadImport import;
    // The keys are filled before validRows is moved from, since its size is needed here.
    for (qsizetype index = 0; index < validRows.size(); ++index) import.pendingKeys << index;
    import.pending = std::move(validRows);
    import.readKey = QUuid::createUuid().toString(QUuid::WithoutBraces);
    import.batchId = std::move(batchId);
    import.partiallyUploaded = hadErrors;
    return import;
}

QCoro::Task<BulkUploadImportOutcome> importPendingRows(std::shared_ptr<const ShipmentRepository> repository,
                                                       std::shared_ptr<BulkUploadImport> import,
                                                       ShipmentStatus initialStatus,
                                                       std::optional<QString> merchantId) {
    BulkUploadImportOutcome outcome;
    // Copies, because the callback shrinks both lists while the repository is still working
    // through them. If row 1 of rows 0, 1, 2 fails, keys 1 and 2 stay pending and go out unchanged
    // next time.
    const QList<Json> sent = import->pending;
    const QList<qsizetype> keys = import->pendingKeys;
    // The index is unused: rows are created in order, so the one just created is at the front.
    // Both lists must shrink together to stay paired.
    const auto rowCreated = [import, &outcome](qsizetype) {
        import->pending.removeFirst();
        import->pendingKeys.removeFirst();
        ++outcome.created;
    };
    const std::optional<BulkCreateKeys> createKeys = BulkCreateKeys{import->readKey, keys};
    const std::function<void(qsizetype)> onCreated = rowCreated;
    try {
        auto creating = repository->createShipmentsBulk(sent, initialStatus, merchantId, createKeys, onCreated);
        co_await std::move(creating);
    } catch (...) {
        // An exception without text still sets `failure`, to an empty string, so test whether it
        // is present, not whether it has text.
        outcome.failure = exceptionText(std::current_exception()).value_or(QString());
        co_return outcome;
    }
    if (import->batchId && !import->batchId->isEmpty()) {
        try {
            auto marking = repository->markUploadBatchUploaded(*import->batchId, import->partiallyUploaded);
            co_await std::move(marking);
        } catch (...) {
            outcome.markFailure = exceptionText(std::current_exception()).value_or(QString());
        }
    }
    co_return outcome;
}

}  // namespace tarvo
