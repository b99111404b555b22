/*
 * Asks for a new amount to collect and the reason for it, and passes both to a callback given by
 * the caller. showEditCodDialog puts the view and its two buttons into an AppDialog and waits for
 * that to close. The save button starts save(), which checks the amount, then the note, and only
 * then submits. The dialog's own result is dropped, so the caller learns of the edit through the
 * callback alone.
 */
#include "features/shipment_management/presentation/dialogs/edit_cod_dialog.h"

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
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <utility>

namespace tarvo {

namespace {

// Compared with the trimmed note, so " ab " counts as 2 and is refused.
constexpr int codMinimumNote = 3;

}  // namespace

EditCodDialog::EditCodDialog(const Shipment& shipment, DetailsSubmit<CodEditChoice> submit, QWidget* parent)
    : View(parent),
      submit_(std::move(submit)),
      amount_(lineField(u"cod-amount"_s, detailsAmountText(shipment.amountToCollect))),
      note_(bindText(multiLineField(u"cod-note"_s, 2), u"مثال: التاجر عدل السعر بالاتفاق مع العميل"_s,
                     u"e.g. Merchant updated price in agreement with consignee"_s)),
      cancel_(bindText(withKey(new AppButton(
                                   {}, [this] { dismissDialogOf(this); }, AppButtonVariant::tertiary),
                               u"cod-cancel"_s),
                       u"إلغاء"_s, u"Cancel"_s)),
      save_(bindText(withKey(new AppButton(
                                 {}, [this] { launch(save(), "Editing a shipment's COD"); }, AppButtonVariant::primary),
                             u"cod-save"_s),
                     u"حفظ مبلغ التحصيل"_s, u"Save COD Amount"_s)) {
    setObjectName(u"cod-dialog"_s);
    // Existing admin notes of 3 characters or more pass the check unchanged; a shipment without
    // notes starts empty, so a reason has to be typed.
    note_->setPlainText(shipment.adminNotes.value_or(QString()));
    auto* amountBox = FormField{.control = amount_,
                                .label =
                                    [] {
                                        return trText(u"المبلغ المطلوب تحصيله الجديد ("_s, u"New COD Amount ("_s) +
                                               AppCurrency::label() + u")"_s;
                                    }}
                          .layout()
                          .build();
    Column{amountBox,
           labelledField(note_, u"سبب تعديل التحصيل / ملاحظة للأدمن (إجباري)"_s,
                         u"COD Adjustment Reason / Admin Note (Required)"_s)}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QList<QWidget*> EditCodDialog::actions() const { return {cancel_, save_}; }

// Each failed check shows its own snack and returns, which leaves the dialog open with the text as
// typed. With both fields wrong, only the amount is reported at first.
QCoro::Task<> EditCodDialog::save() {
    const std::optional<double> amount = parseTypedAmount(amount_->text());
    // Tests for a missing value, not for zero: an optional that holds 0 passes, as a shipment may
    // have nothing to collect.
    if (!amount) {
        AppSnackbars::error(this, trText(u"أدخل مبلغ تحصيل صحيح (0 أو أكثر)"_s, u"Enter a valid COD amount (0 or greater)"_s));
        co_return;
    }
    const QString note = trimmedText(note_);
    if (note.size() < codMinimumNote) {
        AppSnackbars::error(this,
                            trText(u"اكتب سبب تعديل مبلغ التحصيل للمراجعة"_s, u"Enter an audit reason for the COD change"_s));
        co_return;
    }
    // The lambda below holds copies of this choice and of the callback, so edits made in the
    // fields during the submission don't change what is sent.
    const CodEditChoice choice{*amount, note};
    // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
    QCoro::Task<> submitting =
        submitDetailsDialog(this, save_, [submit = submit_, choice](QWidget* dialog) { return submit(choice, dialog); });
    co_await std::move(submitting);
}

// The task runs at once up to its co_await, and `shipment` is read only before that point. Keep it
// so: the reference may no longer be valid once the dialog has been waited for.
QCoro::Task<> showEditCodDialog(QWidget* context, const Shipment& shipment, DetailsSubmit<CodEditChoice> submit) {
    auto* content = new EditCodDialog(shipment, std::move(submit));
    AppDialogParts parts;
    parts.title = trText(u"تعديل مبلغ التحصيل (COD)"_s, u"Edit COD Amount"_s);
    parts.subtitle = trText(u"إجمالي شيت المندوب المفتوح هيتحدث، والتعديل هيتسجل في السجل."_s,
                            u"Updates the active courier runsheet total and logs an audit entry automatically."_s);
    parts.content = content;
    // Taken from the view before `parts` is moved away; the buttons are created by the view but
    // shown by the dialog.
    parts.actions = content->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = glyphIcon(AppGlyph::document);
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
