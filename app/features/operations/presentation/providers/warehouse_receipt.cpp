/*
 * Receives merchants' shipments, either one by scan or many in a batch, and refreshes the views
 * this makes stale. Both paths send each number through the same repository method and share one
 * refresh step. A scan lets its failure reach the caller, while the batch turns each failure into
 * a result row built by the helpers here and carries on.
 */
#include "features/operations/presentation/providers/warehouse_receipt.h"

#include "core/providers/refresh_counters.h"
#include "core/utils/friendly_error_message.h"
#include "features/operations/data/models/warehouse/warehouse_bucket.h"
#include "features/operations/data/repositories/advanced_operations_repository.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/presentation/providers/warehouse_queue_provider.h"
#include "features/operations/presentation/warehouse/warehouse_texts.h"
#include "features/shipment/presentation/providers/shipment_table_providers.h"
#include "framework/state/provider_container.h"

#include <memory>

namespace tarvo {

namespace {

// The queues are keyed by query, so the keys are built with `warehouseBucketQuery`: only an equal
// query reaches the cached entry. A received shipment leaves the awaiting bucket, hence both
// queues are read again.
void refreshAfterIntake(ProviderContainer& container) {
    notifyOperationalMutation(container);
    container.invalidate(warehouseQueueProvider(warehouseBucketQuery(WarehouseBucket::awaiting)));
    container.invalidate(warehouseQueueProvider(warehouseBucketQuery(WarehouseBucket::custody)));
}

// Turns blank text into no value, so a row never shows an empty name or city as if it were known.
// Other text comes back untrimmed.
std::optional<QString> filled(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    return text;
}

// The answer has precedence: its tracking number replaces the one sent, and the picked shipment
// only fills a customer or city the answer left out. `picked` may be null, and the row then holds
// just what the answer gave.
MerchantReceiveResult receivedRow(const QString& number, const MerchantReceiptAnswer& answer, const Shipment* picked) {
    MerchantReceiveResult row;
    row.trackingNumber = answer.trackingNumber.value_or(number);
    row.status = answer.alreadyReceived ? MerchantReceiveStatus::alreadyReceived : MerchantReceiveStatus::received;
    row.message = receiptRowMessage(answer.alreadyReceived, answer.intoWarehouse());
    row.customerName = answer.customerName;
    row.city = answer.city;
    if (picked && !row.customerName) row.customerName = filled(picked->customerName);
    if (picked && !row.city) row.city = filled(picked->customerCity);
    return row;
}

// Without an answer the row keeps the number as it was sent, and the picked shipment is the only
// source for customer and city.
MerchantReceiveResult failedRow(const QString& number, std::exception_ptr error, const Shipment* picked) {
    MerchantReceiveResult row;
    row.trackingNumber = number;
    row.status = MerchantReceiveStatus::failed;
    row.message = friendlyErrorMessage(error);
    if (picked) {
        row.customerName = filled(picked->customerName);
        row.city = filled(picked->customerCity);
    }
    return row;
}

}  // namespace

QCoro::Task<MerchantReceiptAnswer> scanInShipment(ProviderContainer& container, QString number) {
    const std::shared_ptr<const AdvancedOperationsRepository> repository =
        container.read(advancedOperationsRepositoryProvider);
    const Json answer = co_await repository->receiveShipmentFromMerchant(number);
    // Runs before the answer is parsed: the request has gone through by now, so the refresh
    // doesn't hang on what the answer contains.
    refreshAfterIntake(container);
    co_return MerchantReceiptAnswer::fromJson(answer);
}

QCoro::Task<BatchReceipt> receiveBatch(ProviderContainer& container, QStringList numbers, std::optional<qint64> hubId,
                                       QString notes, QHash<QString, Shipment> picked,
                                       std::function<void(const MerchantReceiveResult&)> onResult,
                                       std::function<bool()> goOn) {
    const std::shared_ptr<const AdvancedOperationsRepository> repository =
        container.read(advancedOperationsRepositoryProvider);
    // `filled` serves only as the blank test here; the trimmed text is what is sent. "  fragile "
    // goes out as "fragile", and "   " as no notes at all.
    const std::optional<QString> sentNotes = filled(notes.trimmed()) ? std::optional(notes.trimmed()) : std::nullopt;
    BatchReceipt receipt{.total = int(numbers.size())};
    for (const QString& number : numbers) {
        if (goOn && !goOn()) break;
        // The keys of `picked` are upper-cased, so "ab12" finds the entry "AB12". The pointer
        // taken below stays valid across the request because the hash is the coroutine's own copy
        // and isn't changed.
        const auto pick = picked.constFind(number.toUpper());
        const Shipment* pickedShipment = pick == picked.constEnd() ? nullptr : &pick.value();
        std::exception_ptr failure;
        MerchantReceiptAnswer answer;
        try {
            answer = MerchantReceiptAnswer::fromJson(
                co_await repository->receiveShipmentFromMerchant(number, hubId, sentNotes));
        } catch (...) {
            // Kept rather than handled on the spot, so that counting, the stop check and the row
            // below follow one path for success and failure alike.
            failure = std::current_exception();
        }
        // Counted before the stop check, since the shipment has been received even if its row is
        // no longer wanted. With three numbers, all going well, and a stop during the second
        // request, `counted` is 2 and `total` 3, but only one row was handed out.
        if (!failure) ++receipt.counted;
        // Asked again because the caller may have stopped during the request; `onResult` is then
        // not called for this number.
        if (goOn && !goOn()) break;
        onResult(failure ? failedRow(number, failure, pickedShipment) : receivedRow(number, answer, pickedShipment));
    }
    container.invalidate(shipmentTableControllerProvider);
    container.invalidate(delayedShipmentsProvider);
    if (receipt.counted > 0) refreshAfterIntake(container);
    co_return receipt;
}

}  // namespace tarvo
