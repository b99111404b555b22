/*
 * Asks for a payout amount, checks it against the balance and sends the request.
 * showWithdrawalDialog() puts the form and its two buttons into a dialog and waits. confirm() does
 * the checks and the sending, and closes the dialog with true only after a success, which is what
 * the waiting coroutine turns into the success message and its own result.
 */
#include "features/finance/presentation/wallet/withdrawal_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/typed_amount.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/finance/presentation/wallet/wallet_texts.h"
#include "features/money/presentation/providers/wallet_controller.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>

namespace tarvo {

// The balance is a copy taken when the dialog opens, so the shown figure and the upper limit stay
// the same while it is open. The container is held by reference and must outlive the form.
WithdrawalForm::WithdrawalForm(double balance, ProviderContainer& container, QWidget* parent)
    : View(parent),
      balance_(balance),
      container_(container),
      amount_(withKey(new QLineEdit, u"withdrawal_amount"_s)),
      cancel_(withKey(new AppButton({}, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"withdrawal_cancel"_s)),
      confirm_(withKey(new AppButton({}, [this] { launch(confirm(), "Requesting a payout"); }, AppButtonVariant::primary),
                       u"withdrawal_confirm"_s)) {
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    amount_->addAction(materialIcon(u"payments"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    // Enter in the field runs the same checks and request as the confirm button.
    connect(amount_, &QLineEdit::returnPressed, this, [this] { launch(confirm(), "Requesting a payout"); });
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    bindText(confirm_, u"تأكيد"_s, u"Confirm"_s);
    confirm_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    auto* available = bindText(new ThemedText(u"withdrawal_available"_s, [] { return AppType::body(); }),
                               [balance] {
                                   return languagePick(u"الرصيد المتاح"_s, u"Available Balance"_s) + u": "_s +
                                          AppCurrencyBuildContext().formatMoney(balance);
                               });
    const FormField amount{.control = amount_, .label = [] {
                               return languagePick(u"المبلغ"_s, u"Amount"_s) + u" ("_s +
                                      AppCurrencyBuildContext().currencyLabel() + u")"_s;
                           }};
    setFocusProxy(amount_);
    Column{available, amount.layout()}.spacing(AppSpace::s12).attachTo(this);
    // Focus waits for the next turn of the event loop, since the form is not yet in a dialog while
    // it is being constructed. With the field as the timer's context, the call is dropped if the
    // field is destroyed first.
    QTimer::singleShot(0, amount_, [field = amount_] { field->setFocus(); });
}

// The form creates the buttons and keeps using them, but the dialog places them among its actions.
QList<QWidget*> WithdrawalForm::actions() const { return {cancel_, confirm_}; }

QCoro::Task<> WithdrawalForm::confirm() {
    const std::optional<double> amount = parseTypedAmount(amount_->text());
    // Unreadable text, zero and negative amounts all end here with the same message, and the
    // dialog stays open.
    if (!amount || *amount <= 0) {
        AppSnackbars::error(this, languagePick(u"اكتب المبلغ"_s, u"Amount is required"_s));
        co_return;
    }
    // The whole balance may be requested: with 500 available, 500 passes and 500.01 is refused.
    if (*amount > balance_) {
        AppSnackbars::error(this, trText(u"المبلغ أكبر من رصيدك المتاح"_s, u"Requested amount exceeds available balance"_s));
        co_return;
    }
    WalletController& controller = container_.read(walletControllerProvider.notifier());
    // The attempt is described by its amount alone, and the key is taken before sending so that it
    // travels with the request.
    const QString key = key_.forAttempt(Json{{"amount", *amount}});
    // The lambda's references to key, amount and controller stay valid across the wait because
    // they live in this coroutine's frame. Cancel is disabled while the request is busy.
    const auto change = co_await runChange(
        this,
        {.busy = confirm_,
         .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); },
         .failurePrefix = bilingual(u"طلب التحويل ما اتبعتش: "_s, u"Unable to submit payout request: "_s)},
        [&] { return controller.requestWithdrawal(key, *amount); });
    // After a failure the form stays open with the typed amount, ready for another try.
    if (change.succeeded()) AppDialog::closeWith(this, true);
}

QCoro::Task<bool> showWithdrawalDialog(QWidget* context, double balance, ProviderContainer& container) {
    auto* form = new WithdrawalForm(balance, container);
    AppDialogParts parts;
    parts.title = languagePick(u"طلب تحويل مستحقات"_s, u"Request Payout"_s);
    parts.content = form;
    // Read from the form before the parts are moved into the dialog.
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"account_balance_wallet"_s, [] { return AppPalette::white; });
    // The context widget can be destroyed while the dialog is open, so it is tracked and tested
    // before the message is shown on it.
    QPointer guard(context);
    const std::optional<bool> sent = co_await AppDialog::run<bool>(context, std::move(parts));
    // Tests only that there is an answer, not its value, which is enough because the form closes
    // with nothing but true. With no answer the result is false.
    if (sent && guard)
        AppSnackbars::success(context, trText(u"طلب التحويل اتبعت، والحسابات هتراجعه"_s,
                                              u"Payout request submitted successfully"_s));
    co_return sent.value_or(false);
}

}  // namespace tarvo
