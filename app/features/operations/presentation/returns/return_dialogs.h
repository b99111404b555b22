#pragma once

#include "core/utils/json.h"
#include "features/operations/data/models/returns/return_inspection.h"
#include "features/operations/data/models/returns/return_receipt.h"
#include "features/operations/presentation/returns/returns_management_texts.h"

#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;

// The returns screen's dialogs; their texts are Arabic in both languages.

// What the warehouse found in a return, from its stored values; nothing when cancelled. The fee is read
// as typed, 0 when it does not read.
QCoro::Task<std::optional<ReturnInspection>> showReturnInspectionDialog(QWidget* context, Json record);

// A return brought back by a courier, checked before the dialog closes; nothing when cancelled.
QCoro::Task<std::optional<ReturnReceipt>> showReceiveReturnDialog(QWidget* context);

// Closes the chosen merchant's returns on a return sheet through the operations controller, the dialog
// open meanwhile; a failure keeps it open with its choice and notes. The new sheet's id, nothing when
// the dialog was closed without one.
QCoro::Task<std::optional<QString>> showMerchantReturnSheetDialog(QWidget* context, ProviderContainer& container,
                                                                  QList<MerchantReturnGroup> groups);

}  // namespace tarvo
