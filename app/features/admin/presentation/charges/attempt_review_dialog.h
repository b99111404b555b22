#pragma once

#include "core/utils/json.h"

#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// The review of one pending attempt: its reason and notes, the outcome picker over the outcomes its
// status allows (the first chosen) with what that outcome's rule books, review notes (at most 2000
// characters) and the warning. Completes with the decision to send, or nothing when cancelled,
// dismissed, or when the status allows no outcome (no dialog then).
QCoro::Task<std::optional<Json>> askAttemptReview(QWidget* context, Json row);

}  // namespace tarvo
