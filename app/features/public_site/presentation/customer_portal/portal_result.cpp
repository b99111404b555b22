/*
 * Reports a finished submission to the user and tells the caller whether it failed.
 */
#include "features/public_site/presentation/customer_portal/portal_result.h"

#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"

namespace tarvo {

// Call it only once the submission has ended: any state without an error, even a loading one, is
// reported as success.
bool showPortalResult(QWidget* context, const AdvancedOperationsController::State& state, const QString& success) {
    if (state.hasError()) {
        AppSnackbars::error(context, friendlyErrorMessage(state.error()));
        return true;
    }
    AppSnackbars::success(context, success);
    return false;
}

}  // namespace tarvo
