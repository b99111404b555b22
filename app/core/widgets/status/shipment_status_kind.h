#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QtGlobal>

namespace tarvo {

enum class AppStatusKind;
enum class ShipmentStatus;

// The chip colours a shipment status is shown in.
AppStatusKind shipmentStatusKind(ShipmentStatus status);

// The foreground colour of the status a stored value or status name stands for, on the theme in force;
// the fallback for empty or unknown text.
quint32 shipmentStatusColor(const QString& statusText, quint32 fallback);

// The status's label in the language and wording in force, for a chip to bind.
TextSource shipmentStatusText(ShipmentStatus status);

}  // namespace tarvo
