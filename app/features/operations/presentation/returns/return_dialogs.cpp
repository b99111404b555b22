/*
 * Runs three dialogs, each around a form that owns its fields and hands its buttons to the dialog
 * through actions(). A form ends its dialog with AppDialog::closeWith, and the value given there
 * is what the co_await in the matching show function returns. The inspection and receiving forms
 * only check and collect input, leaving the saving to the caller. The merchant sheet form sends
 * its request itself while the dialog is open and closes only once that succeeded.
 */
#include "features/operations/presentation/returns/return_dialogs.h"

#include "core/localization/typed_amount.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/shared/arabic_text.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int inspectionNoteLines = 3;
constexpr int returnReasonLines = 2;
constexpr int deliveryNoteLines = 2;

// The entries show a label but carry the raw condition as item data, which is what chosenCondition
// reads back.
QComboBox* conditionChoice(const QString& key, const QString& current) {
    auto* box = withKey(new QComboBox, key);
    for (const QString& condition : returnConditions()) box->addItem(returnConditionLabel(Json(condition)), condition);
    // findData gives -1 for a condition that is not in the list; the max turns that into 0, so the
    // first entry is selected instead of none.
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

// A box with no current entry has invalid data, which reads as an empty string and becomes
// "unknown", so the result is never empty.
QString chosenCondition(const QComboBox* box) {
    const QString value = box->currentData().toString();
    return value.isEmpty() ? u"unknown"_s : value;
}

// The hint only picks a numeric layout on input methods that follow it. It does not stop other
// text, so the forms still check these fields before using them.
QLineEdit* returnNumberField(const QString& key, const QString& text) {
    auto* field = withKey(new QLineEdit(text), key);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// The forms call this from their initializer lists with a half-built this. That works because the
// pointer is only stored here and first used when the button is pressed.
AppButton* returnCancelButton(const QString& key, QWidget* form) {
    return withKey(new AppButton(
                       u"إلغاء"_s, [form] { AppDialog::dismissHolding(form); }, AppButtonVariant::tertiary),
                   key);
}

// Edits the findings of an existing return. The fields start from the stored record, and the
// result carries that record's id along with the edited values.
class ReturnInspectionForm : public View {
public:
    // Only a string counts as a stored condition; a missing or null one starts the box at
    // "unknown".
    explicit ReturnInspectionForm(const Json& record)
        : record_(record),
          condition_(conditionChoice(u"inspect-return-condition"_s,
                                     record.value("item_condition", Json()).is_string()
                                         ? record["item_condition"].get<QString>()
                                         : u"unknown"_s)),
          fee_(returnNumberField(u"inspect-return-fee"_s, feeText(record))),
          feeField_{.control = fee_,
                    .label = arabicText(u"قيمة خصم المرتجع"_s),
                    .error = fieldErrorLine(u"inspect-return-fee-error"_s),
                    .check = [this] { return inspectionFeeProblem(fee_->text()); }},
          deduct_(withKey(new QCheckBox(u"اخصم من التاجر"_s), u"inspect-return-deduct"_s)),
          notes_(multiLineField(u"inspect-return-notes"_s, inspectionNoteLines)),
          cancel_(returnCancelButton(u"inspect-return-cancel"_s, this)),
          confirm_(withKey(new AppButton(
                               u"تأكيد الفحص"_s,
                               [this] {
                                   // A fee that fails its check keeps the dialog open; the other
                                   // fields have no check and cannot block closing.
                                   if (feeField_.validate()) AppDialog::closeWith(this, inspection());
                               },
                               AppButtonVariant::primary),
                           u"inspect-return-confirm"_s)) {
        // The deduction is ticked unless it was explicitly waived, so a record with no deduction
        // status starts ticked.
        deduct_->setChecked(record.value("deduction_status", Json()) != Json("waived"));
        // A missing or null note leaves the field empty; the type test also keeps get from failing
        // on a value that is not a string.
        const Json notes = record.value("inspection_notes", Json());
        notes_->setPlainText(notes.is_string() ? notes.get<QString>() : QString());
        Column{FormField{.control = condition_, .label = arabicText(u"حالة المنتج بعد الفحص"_s)}.layout(),
               feeField_.layout(), deduct_,
               FormField{.control = notes_, .label = arabicText(u"ملاحظات الفحص"_s)}.layout()}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }

    QList<QWidget*> actions() const { return {cancel_, confirm_}; }

private:
    // Static because the initializer list calls it before the form's members are ready. A missing
    // or null fee becomes "0", so the field starts with a number in it.
    static QString feeText(const Json& record) {
        const Json fee = record.value("return_shipping_fee", Json());
        return fee.is_null() ? u"0"_s : jsonText(fee);
    }

    ReturnInspection inspection() const {
        ReturnInspection inspection;
        inspection.returnId = jsonText(record_.value("id", Json()));
        inspection.itemCondition = chosenCondition(condition_);
        inspection.notes = notes_->toPlainText();
        // The result needs a number in every case, so a text that parseTypedAmount cannot read
        // counts as 0.
        inspection.returnShippingFee = parseTypedAmount(fee_->text()).value_or(0);
        inspection.applyDeduction = deduct_->isChecked();
        return inspection;
    }

    // Members are initialised in this order whatever the constructor lists, so fee_ has to stay
    // before feeField_, which copies its pointer.
    Json record_;
    QComboBox* condition_;
    QLineEdit* fee_;
    FormField feeField_;
    QCheckBox* deduct_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Collects a new receipt from scratch, with the waybill number either typed or read by the camera.
// Three fields are checked on saving: number, quantity and fee.
class ReceiveReturnForm : public View {
public:
    // The camera button shares a row with the number field, while the form field's control stays
    // the line edit itself. The checks run later, so they see the text as it stands at that
    // moment.
    ReceiveReturnForm()
        : tracking_(withKey(new QLineEdit, u"receive-return-tracking"_s)),
          camera_(withKey(new AppIconButton(materialIcon(u"photo_camera"_s, {}), u"مسح بالكاميرا"_s,
                                            [this] { launch(scan(), "Scanning a return waybill"); }),
                          u"receive-return-camera"_s)),
          condition_(conditionChoice(u"receive-return-condition"_s, u"unknown"_s)),
          quantity_(returnNumberField(u"receive-return-quantity"_s, {})),
          reason_(multiLineField(u"receive-return-reason"_s, returnReasonLines)),
          fee_(returnNumberField(u"receive-return-fee"_s, u"0"_s)),
          trackingField_{.control = tracking_,
                         .label = arabicText(u"رقم الشحنة الأصلي"_s),
                         .error = fieldErrorLine(u"receive-return-tracking-error"_s),
                         .shown = Row{Flex{1, tracking_}, camera_}.spacing(AppSpace::s8),
                         .check = [this] {
                             // An empty string from a check means there is no problem. Spaces
                             // alone count as no number.
                             return tracking_->text().trimmed().isEmpty() ? u"اكتب رقم الشحنة"_s : QString();
                         }},
          quantityField_{.control = quantity_,
                         .label = arabicText(u"عدد القطع اللي اتستلمت (للمرتجع الجزئي)"_s),
                         .error = fieldErrorLine(u"receive-return-quantity-error"_s),
                         .check = [this] {
                             // Whether a quantity is acceptable depends on the chosen condition
                             // too, so the condition is read at the time of the check and not when
                             // the form is built.
                             return receivedQuantityProblem(quantity_->text(), chosenCondition(condition_));
                         }},
          feeField_{.control = fee_,
                    .label = arabicText(u"خصم شحن المرتجع"_s),
                    .error = fieldErrorLine(u"receive-return-fee-error"_s),
                    .check = [this] { return returnFeeProblem(fee_->text()); }},
          cancel_(returnCancelButton(u"receive-return-cancel"_s, this)),
          save_(withKey(new AppButton(
                            u"حفظ"_s, [this] { save(); }, AppButtonVariant::primary),
                        u"receive-return-save"_s)) {
        save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
        // Waybill numbers read left to right even inside the right-to-left form, so the cursor and
        // the digits keep their order.
        tracking_->setLayoutDirection(Qt::LeftToRight);
        // Focus given to the form as a whole lands in the number field.
        setFocusProxy(tracking_);
        Column{trackingField_.layout(),
               FormField{.control = condition_, .label = arabicText(u"حالة المنتج"_s)}.layout(),
               quantityField_.layout(), FormField{.control = reason_, .label = arabicText(u"سبب المرتجع"_s)}.layout(),
               feeField_.layout()}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }

    QList<QWidget*> actions() const { return {cancel_, save_}; }

protected:
    // The focus is set once the form is being shown, so a number can be typed without clicking the
    // field first.
    void showEvent(QShowEvent* event) override {
        View::showEvent(event);
        tracking_->setFocus();
    }

private:
    void save() {
        // Each check runs and is stored before the results are combined. Joining the calls with &&
        // would stop at the first failure, and a missing number would then hide a bad fee until
        // the next attempt.
        const bool tracked = trackingField_.validate();
        const bool counted = quantityField_.validate();
        const bool priced = feeField_.validate();
        if (!tracked || !counted || !priced) return;
        ReturnReceipt receipt;
        receipt.trackingNumber = tracking_->text();
        receipt.itemCondition = chosenCondition(condition_);
        receipt.reason = reason_->toPlainText();
        // Read only after the quantity passed its check against the condition, so the two values
        // belong together.
        receipt.receivedQuantity = typedReceivedQuantity(quantity_->text());
        receipt.returnShippingFee = parseTypedAmount(fee_->text()).value_or(0);
        AppDialog::closeWith(this, receipt);
    }

    // Started through launch from the camera button. It only fills the number field; the condition
    // and the rest are still up to the user, and nothing is saved here.
    QCoro::Task<> scan() {
        // The form can be destroyed while the scanner is open. The guarded pointer then turns null
        // and the coroutine ends before it touches tracking_.
        const QPointer self(this);
        QCoro::Task<std::optional<QString>> scanning = showTarvoBarcodeScanner(
            this, u"امسح البوليصة الأصلية وبعدين راجع حالة المنتج."_s, u"مسح بوليصة المرتجع"_s);
        const std::optional<QString> code = co_await std::move(scanning);
        if (!self) co_return;
        // A cancelled or blank scan leaves a number that was already typed as it is.
        if (code && !code->trimmed().isEmpty()) tracking_->setText(code->trimmed());
    }

    // The number, quantity and fee controls and the camera button must stay declared before the
    // form fields that take their pointers, because declaration order is initialisation order.
    QLineEdit* tracking_;
    AppIconButton* camera_;
    QComboBox* condition_;
    QLineEdit* quantity_;
    QPlainTextEdit* reason_;
    QLineEdit* fee_;
    FormField trackingField_;
    FormField quantityField_;
    FormField feeField_;
    AppButton* cancel_;
    AppButton* save_;
};

// Lets the user pick one merchant and closes a sheet over all of that merchant's returns. The
// combo box index is the link to groups_, so entries must be added in list order and never sorted
// or filtered.
class MerchantReturnSheetForm : public View {
public:
    // Needs at least one group, since the constructor already shows the count of the chosen one.
    // The container is held by reference and has to outlive the form.
    MerchantReturnSheetForm(ProviderContainer& container, QList<MerchantReturnGroup> groups)
        : container_(container),
          groups_(std::move(groups)),
          subtitle_(plainLabel({}, u"return-sheet-subtitle"_s)),
          merchant_(withKey(new QComboBox, u"return-sheet-merchant"_s)),
          notes_(multiLineField(u"return-sheet-notes"_s, deliveryNoteLines)),
          count_(plainLabel({}, u"return-sheet-count"_s)),
          cancel_(returnCancelButton(u"return-sheet-cancel"_s, this)),
          close_(withKey(new AppButton(
                             u"تقفيل الشيت"_s, [this] { launch(closeSheet(), "Closing a merchant return sheet"); },
                             AppButtonVariant::primary),
                         u"return-sheet-close"_s)) {
        // The box is filled before its signal is connected. Adding the first entry moves the index
        // from -1 to 0, which would otherwise call showCount during the filling; the explicit call
        // below shows the first count instead.
        for (const MerchantReturnGroup& group : groups_) merchant_->addItem(merchantGroupEntry(group), group.merchantId);
        connect(merchant_, &QComboBox::currentIndexChanged, this, [this] { showCount(); });
        showCount();
        Column{subtitle_, FormField{.control = merchant_, .label = arabicText(u"التاجر"_s)}.layout(),
               FormField{.control = notes_, .label = arabicText(u"ملاحظات التسليم للتاجر"_s)}.layout(), count_}
            .spacing(AppSpace::s12)
            .attachTo(this);
    }

    QList<QWidget*> actions() const { return {cancel_, close_}; }

private:
    // An index of -1 falls back to the first group. On an empty list at() would be out of range,
    // which is why showMerchantReturnSheetDialog returns early.
    const MerchantReturnGroup& chosen() const { return groups_.at(std::max(0, merchant_->currentIndex())); }

    // Writes the same count under the title and at the end of the form, so both follow the chosen
    // merchant.
    void showCount() {
        const qsizetype count = chosen().returns.size();
        subtitle_->setText(returnSheetCountLine(count));
        count_->setText(returnSheetCountLine(count) + u'.');
    }

    QCoro::Task<> closeSheet() {
        // A copy, so that the merchant id and the return ids sent come from the same group even if
        // the selection moves during the wait.
        const MerchantReturnGroup group = chosen();
        QStringList ids;
        for (const Json& record : group.returns) ids << jsonText(record.value("id", Json()));
        AdvancedOperationsController& controller = container_.read(advancedOperationsControllerProvider.notifier());
        // The lambda captures by reference, which holds because group, ids and controller live in
        // this coroutine's frame until the co_await is over. Cancel is disabled while the request
        // runs and enabled again afterwards.
        const ChangeOutcome<QString> change = co_await runChange(
            this, {.busy = close_, .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); }},
            [&] { return controller.createMerchantReturnSheet(group.merchantId, ids, notes_->toPlainText()); });
        // The value is the new sheet's id and exists only after success. In the other case nothing
        // closes the dialog, and the user can try again.
        if (change.succeeded()) AppDialog::closeWith(this, change.value());
    }

    ProviderContainer& container_;
    QList<MerchantReturnGroup> groups_;
    QLabel* subtitle_;
    QComboBox* merchant_;
    QPlainTextEdit* notes_;
    QLabel* count_;
    AppButton* cancel_;
    AppButton* close_;
};

// Gives the three dialogs the same size and white header icon. The order of the actions is the
// order in which the form lists them.
AppDialogParts returnDialogParts(const QString& title, const QString& subtitle, QWidget* content, QList<QWidget*> actions,
                           const QString& icon) {
    AppDialogParts parts;
    parts.title = title;
    parts.subtitle = subtitle;
    parts.content = content;
    parts.actions = std::move(actions);
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(icon, [] { return AppPalette::white; });
    return parts;
}

}  // namespace

QCoro::Task<std::optional<ReturnInspection>> showReturnInspectionDialog(QWidget* context, Json record) {
    const Json tracking = record.value("tracking_number", Json());
    // The null test comes first so that a record without a number gives an empty text, and with it
    // no subtitle, instead of a prefix with nothing useful behind it.
    const QString number = tracking.is_null() ? QString() : jsonText(tracking);
    // The form copies the record, so later changes to the caller's JSON do not reach the open
    // dialog.
    auto* form = new ReturnInspectionForm(record);
    co_return co_await AppDialog::run<ReturnInspection>(
        context, returnDialogParts(u"فحص المرتجع في المخزن"_s,
                             number.trimmed().isEmpty() ? QString() : u"البوليصة: "_s + number, form,
                             form->actions(), u"fact_check"_s));
}

QCoro::Task<std::optional<ReturnReceipt>> showReceiveReturnDialog(QWidget* context) {
    // The form must exist before the dialog parts are put together, as they take both the form and
    // the buttons it created.
    auto* form = new ReceiveReturnForm;
    co_return co_await AppDialog::run<ReturnReceipt>(
        context, returnDialogParts(u"استلام مرتجع من المندوب"_s, u"راجع حالة المنتج قبل الحفظ"_s, form, form->actions(),
                             u"assignment_return"_s));
}

QCoro::Task<std::optional<QString>> showMerchantReturnSheetDialog(QWidget* context, ProviderContainer& container,
                                                                  QList<MerchantReturnGroup> groups) {
    // With nothing to close there is no dialog at all, and the caller gets the same empty result
    // as after a cancel.
    if (groups.isEmpty()) co_return std::nullopt;
    auto* form = new MerchantReturnSheetForm(container, std::move(groups));
    co_return co_await AppDialog::run<QString>(
        context, returnDialogParts(u"تقفيل مرتجعات تاجر"_s, {}, form, form->actions(), u"assignment_return"_s));
}

}  // namespace tarvo
