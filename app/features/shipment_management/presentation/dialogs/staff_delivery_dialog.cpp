/*
 * Records how a delivery attempt ended and how much money was collected, then hands the record to
 * the submit function received at construction. A change of outcome goes through choose(), which
 * updates outcome_, the proposed amount and the visible rows, and lets relabel() word the amount
 * to match. save() checks the fields, packs them into a StaffDeliveryChoice and awaits the
 * submission. showStaffDeliveryDialog() puts the widget and its buttons into an AppDialog and
 * awaits that.
 */
#include "features/shipment_management/presentation/dialogs/staff_delivery_dialog.h"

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
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <utility>

namespace tarvo {

namespace {

// Trims the text and turns a blank one into none, so "  Gate 2 " becomes "Gate 2" and "   " is
// sent as no value at all.
std::optional<QString> staffDeliveryUnlessBlank(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

}  // namespace

// Members initialise in the order the class declares them, and this relies on it: the fields read
// shipment_ after the parameter was moved from, and each labelled box wraps a field created just
// before it.
StaffDeliveryDialog::StaffDeliveryDialog(Shipment shipment, DetailsSubmit<StaffDeliveryChoice> submit, QWidget* parent)
    : View(parent),
      shipment_(std::move(shipment)),
      submit_(std::move(submit)),
      outcomes_(withKey(new QComboBox, u"delivery-outcome"_s)),
      amountLabel_(plainLabel({}, u"delivery-amount-label"_s)),
      amount_(lineField(u"delivery-amount"_s, detailsAmountText(shipment_.amountToCollect))),
      feeChips_(new QWidget),
      recipient_(lineField(u"delivery-recipient"_s, shipment_.customerName)),
      recipientBox_(labelledField(recipient_, u"اسم المستلم"_s, u"Recipient Name"_s)),
      reason_(multiLineField(u"delivery-reason"_s, 1)),
      reasonBox_(labelledField(reason_, u"سبب الرفض / المرتجع (إجباري)"_s, u"Refusal / Return Reason (Required)"_s)),
      notes_(multiLineField(u"delivery-notes"_s, 2)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"delivery-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      save_(bindText(withKey(new AppButton(
                                 {}, [this] { launch(save(), "Recording a staff delivery"); },
                                 AppButtonVariant::primary),
                             u"delivery-save"_s),
                     u"حفظ النتيجة والحساب"_s, u"Save Outcome & Financial Entry"_s)) {
    setObjectName(u"staff-delivery-dialog"_s);
    // Row 0 is delivered and row 1 is returned. The activated handler, choose() and
    // retranslateUi() address the rows by these numbers, so a reordering here has to be made there
    // too. The texts start empty and are filled by retranslateUi().
    outcomes_->addItem(QString(), shipmentStatusDbValue(ShipmentStatus::delivered));
    outcomes_->addItem(QString(), shipmentStatusDbValue(ShipmentStatus::returned));
    // QComboBox emits activated for the user's picks only, so the setCurrentIndex() inside
    // choose() does not come back here.
    connect(outcomes_, &QComboBox::activated, this, [this](int index) {
        choose(index == 1 ? ShipmentStatus::returned : ShipmentStatus::delivered);
    });
    // Both chips only fill the amount field; the figure can still be edited before saving.
    auto* feeChip = withKey(new AppButton(
                                {}, [this] { amount_->setText(detailsAmountText(shipment_.shippingCost)); },
                                AppButtonVariant::secondary),
                            u"delivery-chip-fee"_s);
    auto* zeroChip =
        withKey(new AppButton({}, [this] { amount_->setText(u"0"_s); }, AppButtonVariant::secondary),
                u"delivery-chip-zero"_s);
    bindText(feeChip, [this] {
        return trText(u"رسوم الشحن ("_s, u"Shipping Fee ("_s) + AppCurrency::format(shipment_.shippingCost) + u")"_s;
    });
    bindText(zeroChip, [] {
        return u"0 "_s + AppCurrency::label() + trText(u" (رفض بدون تحصيل)"_s, u" (Refused without fee)"_s);
    });
    Row{feeChip, zeroChip, Stretch{}}.spacing(AppSpace::s8).attachTo(feeChips_);
    auto* amountBox = new QWidget;
    Column{amountLabel_, amount_}.spacing(AppSpace::s4).attachTo(amountBox);
    // Gives the two empty outcome rows their text and the amount its first label.
    retranslateUi();
    Column{labelledField(outcomes_, u"نتيجة التسليم"_s, u"Delivery Outcome"_s), amountBox, feeChips_, reasonBox_,
           recipientBox_, labelledField(notes_, u"ملاحظات إضافية"_s, u"Additional Notes"_s)}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Runs after the rows are laid out, because Qt opens a widget without a parent as a window of
    // its own when it is made visible. The outcome is already delivered, so this sets visibility
    // and leaves the prefilled amount alone.
    choose(ShipmentStatus::delivered);
}

QList<QWidget*> StaffDeliveryDialog::actions() const { return {cancel_, save_}; }

// Renames the rows in place rather than refilling the list, which keeps the chosen outcome.
void StaffDeliveryDialog::retranslateUi() {
    outcomes_->setItemText(0, trText(u"تم التسليم (تحصيل كامل أو معدل)"_s, u"Delivered (Full or Adjusted COD)"_s));
    outcomes_->setItemText(
        1, trText(u"مرتجع / مرفوض (مع أو بدون تحصيل الشحن)"_s, u"Returned / Refused (With or Without Shipping Fee)"_s));
    relabel();
}

// Only a real change of outcome replaces the amount, so picking the same row again keeps what was
// typed. With 500 to collect and a fee of 60, switching to returned proposes 60 and switching back
// proposes 500, overwriting any edit made in between.
void StaffDeliveryDialog::choose(ShipmentStatus outcome) {
    const bool changed = outcome != outcome_;
    outcome_ = outcome;
    const bool returned = outcome_ == ShipmentStatus::returned;
    outcomes_->setCurrentIndex(returned ? 1 : 0);
    if (changed) {
        amount_->setText(detailsAmountText(returned ? shipment_.shippingCost : shipment_.amountToCollect));
        // The stock reason is filled in only when the field is blank, so a reason already written
        // survives switching back and forth.
        if (returned && trimmedText(reason_).isEmpty())
            reason_->setPlainText(trText(u"مرفوض من العميل مع دفع رسوم الشحن"_s,
                                         u"Refused by consignee with shipping fee paid"_s));
    }
    // The zero chip shares this row, so it disappears as well when the shipment has no fee.
    feeChips_->setVisible(returned && shipment_.shippingCost > 0);
    reasonBox_->setVisible(returned);
    recipientBox_->setVisible(!returned);
    relabel();
}

// Binds the label again for the current outcome; the delivered wording is a function because it
// includes the currency label.
void StaffDeliveryDialog::relabel() {
    if (outcome_ == ShipmentStatus::returned)
        bindLabel(amountLabel_, amount_, u"المبلغ المحصل من العميل عند الرفض (رسوم الشحن أو 0)"_s,
                  u"Collected from Consignee on Refusal (Shipping Fee or 0)"_s);
    else
        bindLabel(amountLabel_, amount_, [] {
            return trText(u"المبلغ المحصل فعليا ("_s, u"Actual Collected Amount ("_s) + AppCurrency::label() + u")"_s;
        });
}

// Each failed check reports its error and returns before anything is submitted, leaving the dialog
// open with its fields intact.
QCoro::Task<> StaffDeliveryDialog::save() {
    const std::optional<double> amount = parseTypedAmount(amount_->text());
    // Tests whether a number was parsed, not its value, so a collected amount of 0 passes.
    if (!amount) {
        AppSnackbars::error(this, trText(u"أدخل مبلغ تحصيل صحيح"_s, u"Enter a valid collected amount"_s));
        co_return;
    }
    const bool returned = outcome_ == ShipmentStatus::returned;
    if (returned && trimmedText(reason_).isEmpty()) {
        AppSnackbars::error(this, trText(u"أدخل سبب الرفض / المرتجع"_s, u"Enter the refusal / return reason"_s));
        co_return;
    }
    // The submission lambda below takes copies of this choice and of submit_, so it does not read
    // the fields again.
    StaffDeliveryChoice choice{outcome_, *amount, staffDeliveryUnlessBlank(recipient_->text()),
                               staffDeliveryUnlessBlank(reason_->toPlainText()),
                               staffDeliveryUnlessBlank(notes_->toPlainText())};
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<> submitting =
        submitDetailsDialog(this, save_, [submit = submit_, choice](QWidget* dialog) { return submit(choice, dialog); });
    co_await std::move(submitting);
}

// The awaited bool is dropped: the record itself travels through `submit`, and callers learn only
// that the dialog has finished.
QCoro::Task<> showStaffDeliveryDialog(QWidget* context, Shipment shipment, DetailsSubmit<StaffDeliveryChoice> submit) {
    auto* content = new StaffDeliveryDialog(std::move(shipment), std::move(submit));
    AppDialogParts parts;
    parts.title = trText(u"تسجيل تسليم / مرتجع مع تحصيل الشحن"_s, u"Record Delivery / Return with Shipping Fee"_s);
    parts.subtitle = trText(u"يدعم التسليم الكامل أو المعدل، أو رفض الاستلام مع تحصيل رسوم الشحن من العميل."_s,
                            u"Supports full or adjusted delivery, or consignee refusal with shipping fee collection."_s);
    parts.content = content;
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::truck);
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
