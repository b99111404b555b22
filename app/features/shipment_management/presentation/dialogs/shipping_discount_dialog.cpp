/*
 * Takes an amount off a shipment's shipping fee. readShippingDiscount checks the typed amount
 * against the fee, shippingDiscountNote words the record of it, and apply joins the two: it sends
 * the reduced fee with the note and closes the dialog with a report. The fee on display and the
 * limit of the check are both the shippingCost of the shipment the dialog was opened with.
 */
#include "features/shipment_management/presentation/dialogs/shipping_discount_dialog.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/typed_amount.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/dialogs/dialog_info_row.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

// Accepts amounts above 0 up to and including the fee. With a fee of 50, "50" passes and brings it
// down to 0, while "0" and "50.01" are refused. A fee of 0 allows no discount.
std::optional<double> readShippingDiscount(const QString& typed, double currentFee) {
    const std::optional<double> amount = parseTypedAmount(typed);
    if (!amount || *amount <= 0 || *amount > currentFee) return std::nullopt;
    return amount;
}

// Built in the interface language of the moment, and stays in it once sent. For 12.5 and the
// reason " late " the English note is "Shipping discount 12.50", the currency label, then " -
// late"; a blank reason leaves off the dash as well.
QString shippingDiscountNote(double amount, const QString& reason) {
    QString note =
        trText(u"خصم شحن "_s, u"Shipping discount "_s) + QString::number(amount, 'f', 2) + u' ' + AppCurrency::label();
    if (!reason.trimmed().isEmpty()) note += u" - "_s + reason.trimmed();
    return note;
}

ShippingDiscountDialog::ShippingDiscountDialog(Shipment shipment, QWidget* parent)
    : ConsumerView(parent),
      shipment_(std::move(shipment)),
      amount_(lineField(u"discount-dialog-amount"_s)),
      reason_(multiLineField(u"discount-dialog-reason"_s, 2)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"discount-dialog-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      apply_(bindText(
          withKey(new AppButton(
                      {}, [this] { launch(apply(), "Applying a shipping discount"); }, AppButtonVariant::primary),
                  u"discount-dialog-apply"_s),
          u"تطبيق الخصم"_s, u"Apply Discount"_s)) {
    setObjectName(u"discount-dialog"_s);
    apply_->setIcon(glyphIcon(AppGlyph::checkCircle));
    auto* fee = new DialogInfoRow(u"discount-dialog-fee"_s);
    bindText(fee->label(), u"التكلفة الحالية"_s, u"Current Fee"_s);
    // Shows the amount the discount may not exceed, so the user can see the limit of the check in
    // apply.
    fee->setValue(AppCurrency::format(shipment_.shippingCost));
    amount_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    Column{fee, labelledField(amount_, u"قيمة الخصم"_s, u"Discount Amount"_s),
           labelledField(reason_, u"سبب الخصم"_s, u"Discount Reason"_s)}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QList<QWidget*> ShippingDiscountDialog::actions() const { return {cancel_, apply_}; }

// An invalid amount is reported and leaves the dialog open for another try. The reason is optional
// and is not checked.
QCoro::Task<> ShippingDiscountDialog::apply() {
    const std::optional<double> amount = readShippingDiscount(amount_->text(), shipment_.shippingCost);
    if (!amount) {
        AppSnackbars::error(this, trText(u"قيمة الخصم غير صحيحة"_s, u"Invalid discount amount"_s));
        co_return;
    }
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The opener reports how it ended.
    const ChangeOutcome<> change = co_await runChange(this, {.busy = apply_, .callerShowsFailure = true}, [&] {
        // What is sent is the new fee, not the discount: 50 less 12.5 goes out as 37.5, and the
        // discount itself survives in the note. The status is passed on unchanged, as this dialog
        // does not alter it.
        return controller.updateShippingCost(shipment_.id, shipment_.status,
                                             shippingDiscountNote(*amount, reason_->toPlainText()),
                                             shipment_.shippingCost - *amount);
    });
    // Checked first because the outcome is dereferenced next, and closing needs a dialog that
    // still exists.
    if (change.isViewGone()) co_return;
    // Success and failure both close the dialog; the failed flag in the report tells the opener
    // which it was.
    AppDialog::closeWith(this, ShipmentChangeReport::of(
                                   *change.outcome(), trText(u"تم تطبيق خصم الشحن"_s, u"Shipping discount applied"_s)));
}

QCoro::Task<std::optional<ShipmentChangeReport>> showShippingDiscountDialog(QWidget* context, Shipment shipment) {
    auto* content = new ShippingDiscountDialog(shipment);
    AppDialogParts parts;
    parts.title = trText(u"خصم تكلفة الشحن"_s, u"Shipping Fee Discount"_s);
    parts.content = content;
    // The buttons belong to the content but are placed by the dialog frame, so they are fetched
    // before parts is moved away.
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::squareOutline);
    return AppDialog::run<ShipmentChangeReport>(context, std::move(parts));
}

}  // namespace tarvo
