/*
 * Records that a merchant paid a debt, through a form shown in a modal dialog. The show function
 * builds the form, waits for the dialog and reports success on the page that opened it. Inside the
 * form, a confirmation freezes the notes, derives a retry key from the amount and notes, and sends
 * both with the merchant and period to the wallet controller. Two flags steer the controls: one
 * marks a running confirmation, the other stays set from the first confirmation on.
 */
#include "features/finance/presentation/invoices/settle_merchant_debt_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {
constexpr int debtNotesLines = 2;
}  // namespace

SettleMerchantDebtForm::SettleMerchantDebtForm(MerchantDebt debt, ProviderContainer& container, QWidget* parent)
    : View(parent),
      debt_(std::move(debt)),
      container_(container),
      notes_(multiLineField(u"settle_debt_notes"_s, debtNotesLines)),
      cancel_(withKey(new AppButton(u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"settle_debt_cancel"_s)),
      confirm_(withKey(new AppButton(u"تأكيد الإيداع"_s, [this] { launch(submit(), "Settling a merchant debt"); },
                                     AppButtonVariant::danger),
                       u"settle_debt_confirm"_s)) {
    confirm_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    // The field only displays the formatted amount. What is sent is debt_.amountDue, so the
    // currency formatting never has to be parsed back.
    auto* amount = withKey(new QLineEdit, u"settle_debt_amount"_s);
    amount->setReadOnly(true);
    amount->addAction(materialIcon(u"verified"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    amount->setText(AppCurrencyBuildContext().formatMoney(debt_.amountDue));
    setFocusProxy(notes_);
    Column{FormField{.control = amount, .label = bilingual(u"المبلغ المطلوب"_s, u"Amount Due"_s)}.layout(),
           FormField{.control = notes_, .label = [] { return u"ملاحظات الإيداع"_s; }}.layout()}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QList<QWidget*> SettleMerchantDebtForm::actions() const { return {cancel_, confirm_}; }

// Called with true when a confirmation starts and false when it ends. The notes also depend on
// locked_: after a failed first try submitting is false but locked_ is true, so the buttons come
// back while the notes stay read-only.
void SettleMerchantDebtForm::setSubmitting(bool submitting) {
    submitting_ = submitting;
    cancel_->setEnabled(!submitting);
    confirm_->setLoading(submitting);
    notes_->setReadOnly(submitting || locked_);
}

QCoro::Task<> SettleMerchantDebtForm::submit() {
    // The negated comparison refuses 0, negative amounts and also NaN, for which every ordered
    // comparison is false. The flag stops a second press from starting a parallel confirmation.
    if (submitting_ || !(debt_.amountDue > 0)) co_return;
    locked_ = true;  // every later confirmation resends these notes under the same key
    WalletController& controller = container_.read(walletControllerProvider.notifier());
    const QString notes = notes_->toPlainText();
    // The body holds just the amount and notes; the merchant and period are fixed for the form's
    // lifetime.
    const QString key = key_.forAttempt(Json{{"amount", debt_.amountDue}, {"notes", notes}});
    const auto change = co_await runChange(
        this, {.setBusy = [this](bool busy) { setSubmitting(busy); }, .failurePrefix = [] { return u"حصلت مشكلة: "_s; }},
        [&] {
            return controller.settleMerchantDebt(key, debt_.merchantId, notes, debt_.periodStart, debt_.periodEnd,
                                                 debt_.amountDue);
        });
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

QCoro::Task<bool> showSettleMerchantDebtDialog(QWidget* context, MerchantDebt debt, ProviderContainer& container) {
    auto* form = new SettleMerchantDebtForm(std::move(debt), container);
    AppDialogParts parts;
    parts.title = u"تسوية مديونية التاجر"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"verified"_s, [] { return AppPalette::white; });
    parts.barrierDismissible = false;
    parts.closeButton = false;
    // The page can be destroyed while the dialog is open. The guard then turns null and the
    // message is skipped, yet the result is still returned.
    QPointer guard(context);
    const std::optional<bool> settled = co_await AppDialog::run<bool>(context, std::move(parts));
    if (settled && guard) AppSnackbars::success(context, u"دفع المديونية اتسجل"_s);
    // Ending without a value counts as not settled.
    co_return settled.value_or(false);
}

}  // namespace tarvo
