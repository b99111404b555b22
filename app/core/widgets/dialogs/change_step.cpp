/*
 * Keeps the busy mark of a change step as dynamic properties on the control itself and turns the
 * step's result into a snackbar. runChange() checks the mark before it starts, sets and clears it
 * around the action, and reports only while the view stands.
 */
#include "core/widgets/dialogs/change_step.h"

#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_snackbars.h"

namespace tarvo::detail {

namespace {
// Set on a control while a change step runs with it, with the enabled state it had before.
constexpr char runningProperty[] = "tarvo_change_running";
constexpr char enabledBeforeProperty[] = "tarvo_change_enabled_before";
}  // namespace

bool changeRunsOn(const QWidget* control) { return control->property(runningProperty).toBool(); }

void markChangeBusy(QWidget* control, bool busy) {
    control->setProperty(runningProperty, busy);
    if (auto* button = qobject_cast<PaintedButton*>(control)) return button->setLoading(busy);
    // Saved before the control is disabled, so one that was already disabled stays so afterwards.
    if (busy) control->setProperty(enabledBeforeProperty, control->isEnabled());
    control->setEnabled(busy ? false : control->property(enabledBeforeProperty).toBool());
}

void reportChange(QWidget* view, const ChangeStep& step, const std::exception_ptr& error) {
    // A null error means success.
    if (!error) {
        if (step.success) AppSnackbars::success(view, step.success());
        return;
    }
    if (step.callerShowsFailure) return;
    AppSnackbars::error(view, (step.failurePrefix ? step.failurePrefix() : QString()) + friendlyErrorMessage(error));
}

}  // namespace tarvo::detail
