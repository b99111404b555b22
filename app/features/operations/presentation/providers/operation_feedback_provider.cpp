/*
 * Maps an operation's result to the service's success or error feedback and returns that call's
 * task to the caller.
 */
#include "features/operations/presentation/providers/operation_feedback_provider.h"

#include "core/services/operation_feedback_service.h"

namespace tarvo {

const Provider<OperationFeedback> operationFeedbackProvider([](Ref&) -> OperationFeedback {
    return [](bool succeeded) { return succeeded ? OperationFeedbackService::success() : OperationFeedbackService::error(); };
});

}  // namespace tarvo
