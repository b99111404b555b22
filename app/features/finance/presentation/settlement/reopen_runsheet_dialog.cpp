/*
 * Asks for a reason and reopens a runsheet's accounting. showReopenRunsheetDialog() puts the form
 * and its two buttons into a dialog and waits for its result; confirm() checks the reason, runs
 * the change through the runsheet controller and, on success, closes the dialog with true. That
 * value travels back through AppDialog::run() to the caller, while a dialog closed without a value
 * counts as false. The container is held by reference, so it must outlive the form.
 */
#include "features/finance/presentation/settlement/reopen_runsheet_dialog.h"

#include "core/localization/app_localization_context.h"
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
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "features/money/presentation/providers/finance_providers.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int reopenReasonLines = 3;
constexpr int reopenReasonMinimumLength = 4;
constexpr int reopenWarningIconSize = 20;

}  // namespace

ReopenRunsheetForm::ReopenRunsheetForm(qint64 runsheetId, ProviderContainer& container, QWidget* parent)
    : View(parent),
      runsheetId_(runsheetId),
      container_(container),
      reason_(multiLineField(u"reopen_runsheet_reason"_s, reopenReasonLines)),
      cancel_(withKey(new AppButton({}, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"reopen_runsheet_cancel"_s)),
      confirm_(withKey(new AppButton({}, [this] { launch(confirm(), "Reopening a runsheet's accounting"); },
                                     AppButtonVariant::primary),
                       u"reopen_runsheet_confirm"_s)) {
    bindText(reason_, u"مثلا: المبلغ اللي اتورد غلط، أو شحنة مرفوضة محتاجة مراجعة"_s,
             u"e.g., Correcting handed-over cash amount or auditing rejected parcel"_s);
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    bindText(confirm_, u"افتح الشيت تاني"_s, u"Confirm Reopen"_s);
    confirm_->setIcon(materialIcon(u"restore"_s, [] { return AppPalette::white; }));
    auto* warning = new TintedIconView(materialIcon(u"warning"_s, [] { return AppColors::textSubOn(); }),
                                       reopenWarningIconSize, [] { return AppColors::textSubOn(); });
    // Focus given to the form goes on to the reason field, so typing can start there.
    setFocusProxy(reason_);
    Row{Align{Qt::AlignTop, warning},
        Flex{1, labelledField(reason_, u"سبب فتح الشيت تاني (مطلوب)"_s, u"Audit reopen reason (required)"_s)}}
        .spacing(AppSpace::s8)
        .attachTo(this);
}

// The form makes the buttons and keeps using them, but leaves them out of its own layout: the
// dialog places them among its actions.
QList<QWidget*> ReopenRunsheetForm::actions() const { return {cancel_, confirm_}; }

QCoro::Task<> ReopenRunsheetForm::confirm() {
    // Trimmed before it is measured, so "  abc " counts 3 and is refused while "typo" counts 4 and
    // passes. The trimmed text is also what gets sent.
    const QString reason = trimmedText(reason_);
    if (reason.size() < reopenReasonMinimumLength) {
        AppSnackbars::error(this, trText(u"اكتب سبب واضح لفتح الشيت (4 حروف على الأقل)"_s,
                                         u"Please enter a clear audit reason (at least 4 characters)"_s));
        co_return;
    }
    RunsheetController& controller = container_.read(runsheetControllerProvider.notifier());
    // Confirm shows the running change and cancel is disabled for as long as it lasts. The change
    // may capture by reference, since this coroutine's frame keeps the reason and the controller
    // alive until the wait ends.
    const auto change = co_await runChange(
        this, {.busy = confirm_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
        [&] { return controller.reopenRunsheetAccounting(runsheetId_, reason); });
    if (!change.succeeded()) co_return;  // failed: the dialog and the reason stay; gone: nothing to show
    // Done before closing, while the form and its container reference are surely there; a
    // settlement page behind the dialog then gets fresh figures.
    container_.invalidate(runsheetSettlementPreviewProvider(runsheetId_));
    AppDialog::closeWith(this, true);
}

QCoro::Task<bool> showReopenRunsheetDialog(QWidget* context, qint64 runsheetId, ProviderContainer& container) {
    auto* form = new ReopenRunsheetForm(runsheetId, container);
    AppDialogParts parts;
    parts.title = trText(u"افتح الشيت تاني للمراجعة"_s, u"Reopen Runsheet for Financial Audit"_s);
    parts.subtitle = trText(
        u"التسوية وعمولات الشيت هتتلغي، والكاش هيرجع على عهدة المندوب لحد ما تراجعه وتسويه تاني."_s,
        u"This reverses the financial settlement and commissions, returning the COD custody balance to the courier wallet for audit and re-settlement."_s);
    parts.content = form;
    // Taken from the form before the parts are moved into the dialog.
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"restore"_s, [] { return AppPalette::white; });
    // The widget that opened the dialog may be gone by the time it closes.
    QPointer guard(context);
    const std::optional<bool> reopened = co_await AppDialog::run<bool>(context, std::move(parts));
    // Without the context only the message is dropped; the caller still receives true.
    if (reopened && guard)
        AppSnackbars::success(context, trText(u"الشيت اتفتح تاني، والتسوية اتلغت للمراجعة"_s,
                                              u"Runsheet reopened and settlement reversed for audit"_s));
    co_return reopened.value_or(false);
}

}  // namespace tarvo
