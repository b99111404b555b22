/*
 * Builds the form that releases a statement's payout and runs it inside a modal dialog. The show
 * function creates the form, hands its two buttons to the dialog as actions and suspends until the
 * dialog ends. Pressing the primary button starts a coroutine that asks the wallet controller for
 * the release; on success it closes the dialog with the returned id, which becomes the awaited
 * result.
 */
#include "features/finance/presentation/invoices/release_payout_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QPlainTextEdit>

// The dialog's texts are Arabic in both languages.
namespace tarvo {

namespace {
constexpr int releaseNotesLines = 2;
}  // namespace

// The button callbacks capture this but run on a press, after construction is complete. The
// buttons are not laid out here: the dialog gets them through actions(). The notes field is the
// form's own content and takes any focus given to the form.
ReleasePayoutForm::ReleasePayoutForm(QString invoiceId, ProviderContainer& container, QWidget* parent)
    : View(parent),
      invoiceId_(std::move(invoiceId)),
      container_(container),
      notes_(multiLineField(u"release_payout_notes"_s, releaseNotesLines)),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"release_payout_cancel"_s)),
      release_(withKey(new AppButton(u"صرف"_s, [this] { launch(release(), "Releasing a statement payout"); },
                                     AppButtonVariant::primary),
                       u"release_payout_confirm"_s)) {
    release_->setIcon(materialIcon(u"payments"_s, [] { return AppPalette::white; }));
    setFocusProxy(notes_);
    Column{FormField{.control = notes_, .label = [] { return u"ملاحظات الصرف"_s; }}.layout()}.attachTo(this);
}

QList<QWidget*> ReleasePayoutForm::actions() const { return {cancel_, release_}; }

// The notes are read once, before the wait; the lambda refers to that local, which the coroutine
// frame keeps alive while the release is pending. runChange is given release_ as its busy button,
// so setBusy only has to switch cancel_.
QCoro::Task<> ReleasePayoutForm::release() {
    WalletController& controller = container_.read(walletControllerProvider.notifier());
    const QString notes = notes_->toPlainText();
    const auto change = co_await runChange(
        this, {.busy = release_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
        [&] { return controller.releaseMerchantInvoicePayout(invoiceId_, notes); });
    if (change.succeeded()) AppDialog::closeWith(this, change.value());
}

QCoro::Task<std::optional<QString>> showReleasePayoutDialog(QWidget* context, QString invoiceId,
                                                            ProviderContainer& container) {
    auto* form = new ReleasePayoutForm(std::move(invoiceId), container);
    AppDialogParts parts;
    parts.title = u"صرف مبلغ شيت التحصيل"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"payments"_s, [] { return AppPalette::white; });
    // The type given to run matches what release() passes to closeWith, a QString here.
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
