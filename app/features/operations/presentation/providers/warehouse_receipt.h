#pragma once

#include "features/operations/data/models/warehouse/merchant_receipt_answer.h"
#include "features/shipment/data/models/shipment.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>
#include <functional>
#include <optional>

namespace tarvo {

class ProviderContainer;

// The warehouse's receipt of merchants' shipments, through the operations repository of the moment.

enum class MerchantReceiveStatus { received, alreadyReceived, failed };

// One row of a batch's results.
struct MerchantReceiveResult {
    QString trackingNumber;
    MerchantReceiveStatus status = MerchantReceiveStatus::received;
    QString message;
    std::optional<QString> customerName;
    std::optional<QString> city;

    friend bool operator==(const MerchantReceiveResult&, const MerchantReceiveResult&) = default;
};

// One shipment received by its number alone; on success the today counter and the not-yet-received
// and in-warehouse queues are refreshed. Failures are the repository's.
QCoro::Task<MerchantReceiptAnswer> scanInShipment(ProviderContainer& container, QString number);

struct BatchReceipt {
    int counted = 0;  // received, already received ones included
    int total = 0;
};

// Sends the numbers one after another, each awaited before the next, with the branch and the trimmed
// notes (left out when blank), and hands each its result row as it comes; a failure is a failed row
// and the batch goes on. `picked` (by upper-cased number) gives a row the customer and city its
// answer lacks. Before each number `goOn` may stop the batch. Whatever ends it, the shipment table and
// the delayed shipments reload, and when a shipment counted everything a scan-in refreshes does too.
QCoro::Task<BatchReceipt> receiveBatch(ProviderContainer& container, QStringList numbers, std::optional<qint64> hubId,
                                       QString notes, QHash<QString, Shipment> picked,
                                       std::function<void(const MerchantReceiveResult&)> onResult,
                                       std::function<bool()> goOn);

}  // namespace tarvo
