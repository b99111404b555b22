#pragma once

#include "features/operations/data/models/runsheets/runsheet_return_item.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The questions returns receiving asks before a mark; Arabic in both languages.

// "تسجيل عجز على المندوب": the shortage's reason, required (3 to 160 characters), trimmed; none when
// cancelled or dismissed.
QCoro::Task<std::optional<QString>> requestMissingReason(QWidget* context, QString awb);
// The pieces of a partial return, confirmed by typing the expected count (localized digits allowed);
// none when cancelled, and none with a snackbar when the item has no expected count of at least 1.
QCoro::Task<std::optional<qint64>> confirmPartialReturnQuantity(QWidget* context, RunsheetReturnItem item);

}  // namespace tarvo
