#pragma once

#include "framework/state/provider.h"

#include <functional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The success or error feedback (a haptic pulse and a short sound) of an operation the returns screen
// reports; screens call it only through this provider, so the feedback can be replaced as a whole.
// Never fails.
using OperationFeedback = std::function<QCoro::Task<>(bool succeeded)>;
extern const Provider<OperationFeedback> operationFeedbackProvider;

}  // namespace tarvo
