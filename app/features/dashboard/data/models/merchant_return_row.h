#pragma once

#include "core/utils/json.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// One return of one of the merchant's shipments, in the list and in detail, with the return sheet
// (manifest) that carries it back to the merchant.
struct MerchantReturnRow {
    bool found = false;
    QString returnId;
    QString shipmentId;
    QString trackingNumber;
    QString customerName;
    QString city;
    QString inspectionStatus;  // "pending", "received", "inspected", ... or another server value
    QString stage;             // "awaiting_inspection", "inspected", ... or another server value
    QString itemCondition;     // "unknown", "sealed", "opened", ... or another server value
    QString returnReason;
    double returnShippingFee = 0;  // the verified return fee
    QString deductionStatus;       // "pending", "applied", "waived" or another server value
    std::optional<QDateTime> merchantReceivedAt;
    std::optional<QDateTime> receivedAt;  // when the hub took it in
    std::optional<QDateTime> createdAt;
    QString sheetId;
    QString sheetNumber;
    QString sheetStatus;  // "handed_to_merchant" while the sheet awaits the merchant's confirmation
    QStringList sheetTrackingNumbers;
    bool sheetReviewComplete = false;  // the answer carries the whole sheet
    std::optional<QDateTime> sheetConfirmedAt;
    bool isPartialReturn = false;
    std::optional<qint64> expectedQuantity;
    std::optional<qint64> receivedQuantity;
    std::optional<qint64> originalItemCount;
    std::optional<qint64> deliveredItemCount;

    // Anything but an object, an object saying "found": false, and one with neither "found": true nor a
    // return id are the not-found row. Everything reads tolerantly except the four piece counts: a value
    // that is no JSON number (a number written as text included) throws TypeError.
    static MerchantReturnRow fromJsonSafe(const Json& value);

    friend bool operator==(const MerchantReturnRow&, const MerchantReturnRow&) = default;
};

}  // namespace tarvo
