#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

// The texts of the courier's outcome steps that carry values, in the interface language.

// A scanned or typed waybill that is not among the courier's active deliveries.
QString courierScanMissMessage(const QString& code);
// A photo's size in megabytes with one decimal (the byte count divided by 1024 twice).
QString courierPhotoMegabytes(qint64 bytes);
// The proof dialog's line under an attached photo.
QString courierCompressedPhotoLine(qint64 bytes);
// The question before a delivery is recorded, with the amount as money.
QString courierConfirmDeliveryMessage(double amount);
// The refusal amount's field label, naming the currency.
QString courierRefusalAmountLabel();
// The two refusal chips: nothing collected, or the shipping fee only.
QString courierRefusedNoCollectionChip();
QString courierShippingFeeOnlyChip(double shippingCost);
// The partial delivery's line on the original quantity; none recorded reads "Unrecorded".
QString courierOriginalQuantityLine(std::optional<qint64> originalCount);

}  // namespace tarvo
