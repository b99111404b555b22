/*
 * Builds the change-password form, checks it locally, sends the change and reports how it went.
 * The opening coroutine puts the form and its two buttons into a dialog and waits for a true or
 * false result. Cancel closes with false; a successful save closes with true, which lets the
 * opener show the snackbar. A failed check or request leaves the dialog open with its message, so
 * the user can correct the fields and save again.
 */
#include "features/auth/presentation/dialogs/change_password_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/account_fields.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

// Cancel and save are created here but left out of the column below: the opener places them in the
// dialog's action row through cancelButton() and saveButton().
ChangePasswordDialog::ChangePasswordDialog(QWidget* parent)
    : ConsumerView(parent),
      current_(passwordField(u"change-password-current"_s)),
      next_(passwordField(u"change-password-new"_s)),
      again_(passwordField(u"change-password-again"_s)),
      currentError_(fieldErrorLine(u"change-password-current-error"_s)),
      nextError_(fieldErrorLine(u"change-password-new-error"_s)),
      againError_(fieldErrorLine(u"change-password-again-error"_s)),
      error_(fieldErrorLine(u"change-password-error"_s)),
      cancel_(withKey(new AppButton(
                          QString(), [this] { AppDialog::closeWith(this, false); }, AppButtonVariant::tertiary),
                      u"change-password-cancel"_s)),
      save_(withKey(new AppButton(
                        QString(), [this] { launch(save(), "Changing the password"); }, AppButtonVariant::primary),
                    u"change-password-save"_s)) {
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    bindText(save_, u"حفظ"_s, u"Save"_s);
    Column{
        FormField{.control = current_,
                  .label = bilingual(u"كلمة السر الحالية"_s, u"Current password"_s),
                  .error = currentError_}
            .layout(),
        FormField{.control = next_, .label = bilingual(u"كلمة السر الجديدة"_s, u"New password"_s), .error = nextError_}
            .layout(),
        FormField{.control = again_,
                  .label = bilingual(u"اكتب الجديدة تاني"_s, u"New password again"_s),
                  .error = againError_}
            .layout(),
        error_}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

void ChangePasswordDialog::setBusy(bool busy) {
    // The loading state is also what save() tests to refuse a second start, so it has to be set
    // for the whole request.
    save_->setLoading(busy);
    cancel_->setEnabled(!busy);
}

QCoro::Task<> ChangePasswordDialog::save() {
    if (save_->isLoading()) co_return;
    const QString currentError = current_->text().isEmpty() ? trText(u"اكتب كلمة السر اللي بتدخل بيها دلوقتي"_s,
                                                                     u"Enter the password you sign in with now"_s)
                                                            : QString();
    // The length is counted untrimmed: three letters followed by five spaces make 8 and pass,
    // while seven letters are refused.
    const QString nextError =
        next_->text().size() < minimumPasswordLength
            ? trText(u"كلمة السر لازم تكون 8 حروف أو أرقام على الأقل"_s, u"The password needs at least 8 characters"_s)
            : QString();
    const QString againError = again_->text() != next_->text()
                                   ? trText(u"مش زي كلمة السر الجديدة"_s, u"Does not match the new password"_s)
                                   : QString();
    // All three messages are set before the decision below, so the user sees each problem at once,
    // and an empty text replaces a message left from an earlier try.
    showFieldError(currentError_, currentError);
    showFieldError(nextError_, nextError);
    showFieldError(againError_, againError);
    if (!currentError.isEmpty() || !nextError.isEmpty() || !againError.isEmpty()) co_return;

    // Removes the last request's failure before a new one starts; otherwise it would stay on
    // screen while the new request runs.
    showFieldError(error_, QString());
    const std::shared_ptr<AuthRepository> repository = read(authRepositoryProvider);
    // The lambdas refer to this coroutine's locals, which stay alive in its frame while it waits.
    // callerShowsFailure leaves the error to the line below that fills error_.
    const ChangeOutcome<> change =
        co_await runChange(this, {.setBusy = [this](bool busy) { setBusy(busy); }, .callerShowsFailure = true},
                           [&] { return repository->changePassword(current_->text(), next_->text()); });
    // Success and failure are tested separately, so an outcome that is neither leaves the dialog
    // as it is.
    if (change.succeeded()) AppDialog::closeWith(this, true);
    if (change.failed()) showFieldError(error_, friendlyErrorMessage(change.error()));
}

QCoro::Task<> showChangePasswordDialog(QWidget* context) {
    // The view that asked may be destroyed while the dialog is open; the pointer then turns null
    // and is tested before the snackbar uses it.
    QPointer caller(context);
    auto* content = new ChangePasswordDialog;
    AppDialogParts parts;
    parts.title = trText(u"تغيير كلمة السر"_s, u"Change password"_s);
    parts.content = content;
    parts.actions = {content->cancelButton(), content->saveButton()};
    parts.size = AppDialogSize::sm;
    const std::optional<bool> changed = co_await AppDialog::run<bool>(context, std::move(parts));
    // No result (an empty optional) and a false from cancel both end here without a message.
    if (!changed || !*changed || !caller || !caller->isVisible()) co_return;
    AppSnackbars::success(caller, trText(u"كلمة السر اتغيرت. أي جهاز تاني هيطلب الدخول بالجديدة."_s,
                                         u"Password changed. Any other device will ask for the new one."_s));
}

}  // namespace tarvo
