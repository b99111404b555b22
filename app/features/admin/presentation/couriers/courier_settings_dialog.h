#pragma once

#include "core/utils/json.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// The courier settings dialog: cash limit (or none), shipment capacity, the four commissions and the
// account switch. "حفظ" is busy while its save runs: the profile PATCH first (a failure keeps the dialog
// open), then disable or enable when the switch differs from "is_active", then the courier list reloads
// and the dialog closes with the outcome as a snackbar on `screen`. Completes when the dialog closes.
// Its texts are Arabic in both languages.
QCoro::Task<> editCourierSettings(QWidget* screen, Json courier);

// Re-enables a disabled courier from its card: "enable" without a reason, `button` busy meanwhile; on
// success the list reloads.
QCoro::Task<> enableCourier(QWidget* screen, QWidget* button, QString courierId);

}  // namespace tarvo
