#pragma once

#include "core/services/haptic_feedback_level.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>

namespace tarvo {

// An immediate physical signal for the outcome of an operation, mostly a barcode scan: a haptic
// impulse where the device has one, and a short sound. Never fails: the worst case is silence.
class OperationFeedbackService {
public:
    // `event` is one of the feedback events ("scan_line_received", "success", ...). When the sound
    // cannot be played the event's system sound is tried instead.
    static QCoro::Task<> play(QString event, HapticFeedbackLevel haptic, bool withSound = true);
    static QCoro::Task<> success();  // "success", light
    static QCoro::Task<> error();    // "error", heavy
};

}  // namespace tarvo
