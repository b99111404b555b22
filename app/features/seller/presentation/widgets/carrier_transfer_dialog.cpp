/*
 * Records money received from a carrier through a form in a dialog. showTransferDialog hosts a
 * CarrierTransferForm and places the form's own buttons as the dialog's actions; save checks the
 * input, sends it through runChange and closes the dialog with the amount. That amount travels
 * back as the dialog's result and becomes the success message. While a request runs, busy_ blocks
 * a second one and setBusy locks the inputs.
 */
#include "features/seller/presentation/widgets/carrier_transfer_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/typed_amount.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/character_filter.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/seller/data/repositories/seller_repository.h"
#include "features/seller/presentation/providers/seller_providers.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// What the amount field takes: ASCII and Arabic-Indic digits, the point and the comma.
const QString transferAmountCharacters = u"0123456789\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669.,"_s;

}  // namespace

// The buttons are created here but not placed in the column below, since the dialog lays them out.
// The form keeps pointers to them so that setBusy can reach them.
CarrierTransferForm::CarrierTransferForm(ProviderContainer& container, SellerCarrier carrier, QWidget* parent)
    : View(parent),
      container_(container),
      carrier_(std::move(carrier)),
      amount_(withKey(new QLineEdit, u"transfer-amount"_s)),
      note_(withKey(new QLineEdit, u"transfer-note"_s)),
      error_(fieldErrorLine(u"transfer-error"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                               u"transfer-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      record_(bindText(withKey(new AppButton(
                                   {}, [this] { launch(save(), "Recording a carrier transfer"); },
                                   AppButtonVariant::primary),
                               u"transfer-save"_s),
                       u"سجل"_s, u"Record"_s)) {
    keepOnlyCharacters(amount_, transferAmountCharacters);
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // The amount reads left to right even when the rest of the page is laid out for Arabic.
    amount_->setLayoutDirection(Qt::LeftToRight);
    // A zero or negative balance leaves the field empty, so the user has to type an amount.
    if (carrier_.money.balance > 0) amount_->setText(sellerPercent(carrier_.money.balance));
    const double balance = carrier_.money.balance;
    // The closure takes a copy of the balance and formats it on each call, so the line can be made
    // again with the current language and currency.
    auto* holds = bindText(withKey(new QLabel, u"transfer-should-hold"_s), [balance] {
        return transferShouldHold(AppCurrencyBuildContext().formatMoney(balance));
    });
    holds->setTextFormat(Qt::PlainText);
    holds->setWordWrap(true);
    auto* amountLabel = bindLabel(new QLabel, amount_, u"المبلغ اللي وصلك"_s, u"Amount received"_s);
    auto* noteLabel =
        bindLabel(new QLabel, note_, u"ملاحظة (اختياري)، زي رقم التحويل"_s, u"Note (optional), like the transfer number"_s);
    connect(amount_, &QLineEdit::returnPressed, note_, qOverload<>(&QWidget::setFocus));
    // Enter in the note takes the same path as Record. The busy test keeps it from starting a save
    // while one is under way.
    connect(note_, &QLineEdit::returnPressed, this, [this] {
        if (!busy_) launch(save(), "Recording a carrier transfer");
    });
    setFocusProxy(amount_);
    Column{holds, amountLabel, amount_, noteLabel, note_, error_}.spacing(AppSpace::s8).attachTo(this);
}

// The order matters to the caller, which passes the list on as the dialog's actions: Cancel first,
// then Record.
QList<QWidget*> CarrierTransferForm::actions() const { return {cancel_, record_}; }

QCoro::Task<> CarrierTransferForm::save() {
    // This guard covers every way into save, so two requests cannot overlap from one form.
    if (busy_) co_return;
    const std::optional<double> amount = parseTypedAmount(amount_->text());
    // Text that does not parse, zero and negative amounts all stop here, before anything is sent
    // and before a key is made.
    if (!amount || *amount <= 0) {
        showError(trText(u"اكتب المبلغ اللي وصلك."_s, u"Enter the amount you received."_s));
        co_return;
    }
    // Clears the message of an earlier attempt before the new one starts.
    showError({});
    // A note of only spaces counts as blank and is replaced by the default one. Any other note is
    // sent as typed, outer spaces included.
    const QString note = note_->text().trimmed().isEmpty() ? transferDefaultNote(carrier_.name) : note_->text();
    // The key is made from the parsed amount and the final note, exactly the values sent, so a
    // blank note counts as its default text here too.
    const QString key = key_.forAttempt(Json{{"amount", *amount}, {"note", note}});
    // The report reads again even when the dialog went meanwhile, so the container is not reached through it.
    ProviderContainer& container = container_;
    // The repository, carrier id and amount are taken before the wait, so the request does not
    // read them from the form while it runs.
    const auto repository = container.read(sellerRepositoryProvider);
    const QString carrierId = carrier_.id;
    const double sent = *amount;
    // runChange is told that the caller shows the failure, because the message belongs on the
    // form's error line, worded with the carrier's name.
    const ChangeOutcome<> change = co_await runChange(
        this, {.setBusy = [this](bool busy) { setBusy(busy); }, .callerShowsFailure = true},
        [&container, repository, carrierId, note, sent, key]() -> QCoro::Task<void> {
            // The report is invalidated only after the transfer has gone through; an exception
            // skips that step and ends up in the outcome as a failure.
            co_await repository->recordTransfer(carrierId, note, sent, key);
            container.invalidate(sellerReportProvider);
        });
    if (change.succeeded()) AppDialog::closeWith(this, sent);
    if (change.failed()) showError(transferFailure(friendlyErrorMessage(change.error()), carrier_.name));
}

// Locks the form for the length of a request, and the same call with false undoes it all. With the
// fields disabled, the amount and note on screen stay those being sent, and the closing lock keeps
// the dialog there to show the result.
void CarrierTransferForm::setBusy(bool busy) {
    busy_ = busy;
    amount_->setEnabled(!busy);
    note_->setEnabled(!busy);
    cancel_->setEnabled(!busy);
    record_->setLoading(busy);
    AppDialog::lockClosing(this, busy);
}

void CarrierTransferForm::showError(const QString& message) { showFieldError(error_, message); }

QCoro::Task<> showTransferDialog(QWidget* context, ProviderContainer& container, SellerCarrier carrier) {
    // The page may be gone by the time the dialog closes, so the snackbar is shown only if this
    // pointer still holds it.
    QPointer page(context);
    // The name is copied before the carrier is moved into the form, since the title and the
    // snackbar need it afterwards.
    const QString name = carrier.name;
    auto* form = new CarrierTransferForm(container, std::move(carrier));
    AppDialogParts parts;
    parts.title = transferDialogTitle(name);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::truck);
    const std::optional<double> recorded = co_await AppDialog::run<double>(context, std::move(parts));
    // The result is empty when the dialog was dismissed, and then no success is announced.
    if (recorded && page) AppSnackbars::success(page, transferRecorded(sellerPercent(*recorded), name));
}

}  // namespace tarvo
