/*
 * Drives an administration dialog from opening to outcome with two coroutines. openAdminDialog
 * waits for the dialog's result, while the caller's confirm handler starts sendAndClose through
 * sendFromAdminDialog. A success closes the dialog with a value, which lets openAdminDialog go on
 * to refresh and report; a failure is reported by sendAndClose and leaves the dialog waiting.
 */
#include "features/feedback/presentation/admin/admin_dialog_save.h"

#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "framework/async/launch.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

QCoro::Task<> sendAndClose(AdminDialogSave save, std::function<QCoro::Task<void>()> request) {
    const QPointer<AppButton> confirm = save.confirm;
    if (!confirm) co_return;
    // Read before the busy label replaces it, so that setBusy(false) can put it back.
    const QString idle = confirm->text();
    const auto setBusy = [cancel = save.cancel, confirm, idle, busyLabel = save.busyLabel](bool busy) {
        if (cancel) cancel->setEnabled(!busy);
        if (!confirm) return;
        confirm->setText(busy && busyLabel ? busyLabel() : idle);
        AppDialog::lockClosing(confirm, busy);
    };
    const auto change = co_await runChange(confirm, {.busy = confirm, .setBusy = setBusy, .callerShowsFailure = true},
                                           [&] { return request(); });
    const auto& outcome = change.outcome();
    if (outcome && !*outcome) {
        if (save.card)
            AppSnackbars::error(save.card, (save.failurePrefix ? save.failurePrefix() : QString()) +
                                               errorTextForm(outcome->error()));
        co_return;
    }
    if (change.succeeded()) AppDialog::closeWith(confirm.data(), true);
}

}  // namespace

void sendFromAdminDialog(const AdminDialogSave& save, std::function<QCoro::Task<void>()> request, const char* what) {
    launch(sendAndClose(save, std::move(request)), what);
}

QCoro::Task<> openAdminDialog(QWidget* context, QString title, QWidget* content, AdminDialogSave save) {
    const std::optional<bool> saved = co_await AppDialog::show<bool>(context, title, content, {save.cancel, save.confirm});
    // Empty when the dialog closed without a save; only the presence of a value counts.
    if (!saved) co_return;
    if (save.refreshAll) save.refreshAll();
    // Tested after refreshAll, which may delete the card: the QPointer is then null and the
    // message is left out.
    if (save.card && save.success) AppSnackbars::success(save.card, save.success());
}

AdminDialogButtons adminDialogButtons(const QString& cancelKey, const QString& cancelLabel, const QString& confirmKey,
                                      const QString& confirmLabel) {
    auto* cancel = withKey(new AppButton(cancelLabel, {}, AppButtonVariant::tertiary), cancelKey);
    // Set after construction because the handler needs the button's own pointer.
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* confirm = withKey(new AppButton(confirmLabel, {}, AppButtonVariant::primary), confirmKey);
    return {cancel, confirm};
}

}  // namespace tarvo
