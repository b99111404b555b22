/*
 * Asks the user for the reason of a rejection or for the details of a transfer, and announces a
 * new partnership, each in a dialog awaited as a coroutine. A prompt function creates a form,
 * hands its content and action buttons to AppDialog::run and waits. The form's own buttons end the
 * dialog: the confirming one closes it with a value, which becomes the result, while cancel
 * dismisses it without one. The send form first runs the check of each field and closes only when
 * all pass. The check functions return an empty string for a pass and the message to show
 * otherwise.
 */
#include "features/platform/presentation/exchange/inter_company_dialogs.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/phone_number.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "features/platform/presentation/exchange/inter_company_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr int transferFormMaxWidth = 480;

// The colour is passed as a function, not as a fixed value, and is the same grey for the icons of
// the whole form.
QIcon fieldIcon(const QString& name) {
    return materialIcon(name, [] { return AppPalette::slate500; });
}

// A text field of the send form with its leading icon.
QLineEdit* transferField(const QString& key, const QString& icon, bool leftToRight = false) {
    auto* field = withKey(new QLineEdit, key);
    field->addAction(fieldIcon(icon), QLineEdit::LeadingPosition);
    // Tracking numbers, phones and amounts read from left to right even when the interface is
    // Arabic, so those fields do not follow the layout direction of the form.
    if (leftToRight) field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

// The content of the rejection dialog. It owns the two buttons as well, but they are shown by the
// dialog, which gets them through actions().
class RejectionForm : public View {
public:
    RejectionForm()
        : text_(multiLineField(u"transfer-reject-reason"_s, 2)),
          cancel_(withKey(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary, this),
                          u"transfer-reject-cancel"_s)),
          reject_(withKey(new AppButton(QString(), [this] { AppDialog::closeWith(this, trimmedText(text_)); },
                                        AppButtonVariant::danger, this),
                          u"transfer-reject-confirm"_s)) {
        bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
        bindText(reject_, u"رفض"_s, u"Reject"_s);
        reject_->setIcon(materialIcon(u"block"_s, [] { return AppPalette::white; }));
        // Focus given to the form goes straight to the text field, so the user can type at once.
        setFocusProxy(text_);
        // The field has neither a check nor an error line, because an empty reason is accepted.
        Column{FormField{.control = text_, .label = bilingual(u"اكتب سبب الرفض"_s, u"Enter rejection reason"_s)}.layout()}
            .attachTo(this);
    }
    QList<QWidget*> actions() const { return {cancel_, reject_}; }

private:
    ChunkedTextEdit* text_;
    AppButton* cancel_;
    AppButton* reject_;
};

// The content of the send dialog. The fields with checks are kept as FormField members because
// send() comes back to them to validate and to find the error line to scroll to; the notes are
// laid out once and need no member.
class TransferForm : public View {
public:
    explicit TransferForm(const QList<Json>& partners)
        : carrier_(withKey(new QComboBox, u"transfer-carrier"_s)),
          tracking_(transferField(u"transfer-tracking"_s, u"qr_code"_s, true)),
          name_(transferField(u"transfer-customer-name"_s, u"person"_s)),
          phone_(transferField(u"transfer-customer-phone"_s, u"phone"_s, true)),
          address_(transferField(u"transfer-customer-address"_s, u"location_on"_s)),
          city_(transferField(u"transfer-city"_s, u"location_city"_s)),
          amount_(transferField(u"transfer-amount"_s, u"payments"_s, true)),
          weight_(transferField(u"transfer-weight"_s, u"inventory"_s, true)),
          notes_(transferField(u"transfer-notes"_s, u"notes"_s)),
          cancel_(withKey(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary, this),
                          u"transfer-cancel"_s)),
          send_(withKey(new AppButton(QString(), [this] { send(); }, AppButtonVariant::primary, this), u"transfer-send"_s)) {
        setMaximumWidth(transferFormMaxWidth);
        // The id travels as the item's data, apart from the visible text, and send() reads it back
        // with currentData().
        for (const Json& partner : partners) carrier_->addItem(partnerChoiceText(partner), exchangeText(partner, "id"));
        // A combo box selects its first item by itself when items are added. Clearing the
        // selection makes the user choose a carrier, and the index below 0 is what the carrier
        // check looks for.
        carrier_->setCurrentIndex(-1);
        // The starting values equal the defaults that send() passes to transferNumber, so clearing
        // a field gives the same number as leaving it untouched.
        amount_->setText(u"0"_s);
        weight_->setText(u"1"_s);
        // Input hints only suggest a keyboard on touch devices; they do not stop other characters,
        // so the checks are still needed.
        for (QLineEdit* number : {amount_, weight_}) number->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
        bindText(send_, u"إرسال"_s, u"Send Transfer"_s);
        send_->setIcon(materialIcon(u"send"_s, [] { return AppPalette::white; }));

        // Makes a check for one field. The inner lambda copies the field pointer, so it stays
        // valid after the constructor returns, and it reads the text at the moment of the check.
        const auto required = [](QLineEdit* field) { return [field] { return transferRequiredCheck(field->text()); }; };
        // The order here is both the order on screen and the order in which send() looks for the
        // first failing field.
        fields_ = {
            {.control = carrier_, .label = bilingual(u"الشركة اللي هتستلم"_s, u"Receiving Carrier"_s),
             .error = fieldErrorLine(u"transfer-carrier-error"_s),
             .check = [this] { return carrier_->currentIndex() < 0 ? trText(u"اختار شركة"_s, u"Select a carrier"_s) : QString(); }},
            {.control = tracking_, .label = bilingual(u"رقم التتبع الأصلي"_s, u"Original Tracking Number"_s),
             .error = fieldErrorLine(u"transfer-tracking-error"_s), .check = required(tracking_)},
            {.control = name_, .label = bilingual(u"اسم العميل"_s, u"Recipient Name"_s),
             .error = fieldErrorLine(u"transfer-customer-name-error"_s), .check = required(name_)},
            {.control = phone_, .label = bilingual(u"هاتف العميل"_s, u"Recipient Phone"_s),
             .error = fieldErrorLine(u"transfer-customer-phone-error"_s),
             .check = [this] { return transferPhoneCheck(phone_->text()); }},
            {.control = address_, .label = bilingual(u"العنوان"_s, u"Delivery Address"_s),
             .error = fieldErrorLine(u"transfer-customer-address-error"_s), .check = required(address_)},
            {.control = city_, .label = bilingual(u"المدينة / المنطقة"_s, u"City / Region"_s),
             .error = fieldErrorLine(u"transfer-city-error"_s), .check = required(city_)},
        };
        const QString currency = AppCurrencyBuildContext().currencyLabel();
        // The amount and the weight stay out of fields_ because they share one row instead of
        // taking a line each; send() has to add them to its checks by hand.
        amountField_ = {.control = amount_,
                         .label = bilingual(u"مبلغ التحصيل ("_s + currency + u")"_s, u"COD Amount ("_s + currency + u")"_s),
                         .error = fieldErrorLine(u"transfer-amount-error"_s),
                         .check = [this] { return transferAmountCheck(amount_->text()); }};
        weightField_ = {.control = weight_, .label = bilingual(u"الوزن (كجم)"_s, u"Weight (kg)"_s),
                         .error = fieldErrorLine(u"transfer-weight-error"_s),
                         .check = [this] { return transferWeightCheck(weight_->text()); }};
        // No check and no error line: notes are optional, and send() does not validate them.
        const FormField notes{.control = notes_, .label = bilingual(u"ملاحظات"_s, u"Notes"_s)};
        std::vector<LayoutItem> items;
        for (const FormField& field : fields_) items.emplace_back(field.layout());
        // Each side keeps to the top, so an error under one does not move the other down.
        items.emplace_back(Row{Flex{1, Column{amountField_.layout(), Stretch{}}}, Flex{1, Column{weightField_.layout(), Stretch{}}}}
                               .spacing(AppSpace::s12));
        items.emplace_back(notes.layout());
        setFocusProxy(carrier_);
        Column{std::move(items)}.spacing(AppSpace::s12).attachTo(this);
    }
    QList<QWidget*> actions() const { return {cancel_, send_}; }

private:
    // Validates the whole form and either points to the first problem or closes the dialog with
    // the draft.
    void send() {
        // Every check runs, so each field shows its own message.
        std::vector<const FormField*> checked;
        // The pointers lead into fields_, which is not changed after the constructor, so they hold
        // for the whole call.
        for (const FormField& field : fields_) checked.push_back(&field);
        checked.insert(checked.end(), {&amountField_, &weightField_});
        const FormField* firstFailing = nullptr;
        // validate() stands before the test of firstFailing on purpose: the other way round, the
        // short circuit would skip the fields after the first failure. If the tracking number and
        // the city are both blank, both show their message and the tracking number gets the focus.
        for (const FormField* field : checked)
            if (!field->validate() && !firstFailing) firstFailing = field;
        if (firstFailing) return reveal(*firstFailing);
        // The numbers are dereferenced without a test because the amount and weight checks have
        // just passed on the same texts with the same defaults, 0 and 1. A blank weight thus goes
        // out as 1.
        AppDialog::closeWith(this, InterCompanyTransferDraft{.targetCompanyId = carrier_->currentData().toString(),
                                                             .trackingNumber = tracking_->text().trimmed(),
                                                             .customerName = name_->text().trimmed(),
                                                             .customerPhone = phone_->text().trimmed(),
                                                             .customerAddress = address_->text().trimmed(),
                                                             .city = city_->text().trimmed(),
                                                             .amountToCollect = *transferNumber(amount_->text(), 0),
                                                             .weight = *transferNumber(weight_->text(), 1),
                                                             .notes = notes_->text().trimmed()});
    }

    // The number fields sit below the fold of the scrolling form, where their message would go unseen.
    void reveal(const FormField& field) {
        // Focus moves at once, so the user can correct the field without looking for it.
        field.control->setFocus();
        // The scroll waits for the next turn of the event loop, so that the layout can first make
        // room for the error line that has just appeared. The timer is tied to this and dropped if
        // the form is destroyed before then, and the QPointer turns null if the label goes.
        QTimer::singleShot(0, this, [this, error = QPointer<QLabel>(field.error)] {
            // Climbs the ancestors to the nearest scroll area, since the form does not know how
            // the dialog wraps it. If there is none, nothing is scrolled.
            for (QWidget* up = parentWidget(); up && error; up = up->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(up)) return scroll->ensureWidgetVisible(error);
        });
    }

    QComboBox* carrier_;
    QLineEdit* tracking_;
    QLineEdit* name_;
    QLineEdit* phone_;
    QLineEdit* address_;
    QLineEdit* city_;
    QLineEdit* amount_;
    QLineEdit* weight_;
    QLineEdit* notes_;
    AppButton* cancel_;
    AppButton* send_;
    // Filled once in the constructor. The checks inside hold pointers to this form and its
    // widgets, so the list must not outlive it.
    std::vector<FormField> fields_;
    FormField amountField_;
    FormField weightField_;
};

}  // namespace

// Text made only of spaces counts as missing.
QString transferRequiredCheck(const QString& text) {
    return text.trimmed().isEmpty() ? trText(u"مطلوب"_s, u"Required"_s) : QString();
}

// The check for missing text goes first, so a blank phone is reported as required and not as
// invalid.
QString transferPhoneCheck(const QString& text) {
    if (const QString missing = transferRequiredCheck(text); !missing.isEmpty()) return missing;
    return isValidInternationalPhone(text) ? QString()
                                           : trText(u"رقم الموبايل مش صح"_s, u"Invalid international phone number"_s);
}

// The second argument is what blank text stands for, so blank passes as 0 and only text that
// transferNumber cannot read gives the message.
QString transferAmountCheck(const QString& text) {
    return transferNumber(text, 0) ? QString() : trText(u"المبلغ مش صح"_s, u"Invalid amount"_s);
}

// Same rule as the amount, with 1 for blank text.
QString transferWeightCheck(const QString& text) {
    return transferNumber(text, 1) ? QString() : trText(u"الوزن مش صح"_s, u"Invalid weight"_s);
}

// An optional without a value means the user backed out, while an empty string means a rejection
// without a reason; callers must tell the two apart.
QCoro::Task<std::optional<QString>> promptRejectionReason(QWidget* context) {
    auto* form = withKey(new RejectionForm, u"transfer-reject-form"_s);
    AppDialogParts parts;
    parts.title = trText(u"سبب الرفض"_s, u"Rejection Reason"_s);
    parts.content = form;
    // The buttons belong to the form's logic but are placed by the dialog, so they stay out of the
    // form's own layout.
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.destructive = true;
    parts.headerIcon = materialIcon(u"block"_s, [] { return AppPalette::white; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

// The partners are read only while the form is built; a list that changes later does not alter the
// open choice.
QCoro::Task<std::optional<InterCompanyTransferDraft>> promptTransfer(QWidget* context, QList<Json> partners) {
    auto* form = withKey(new TransferForm(partners), u"transfer-form"_s);
    AppDialogParts parts;
    parts.title = trText(u"إرسال شحنة لشركة شريكة"_s, u"Transfer Shipment to Partner Carrier"_s);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"send"_s, [] { return AppPalette::white; });
    // The type named here has to match the value that send() passes to closeWith.
    co_return co_await AppDialog::run<InterCompanyTransferDraft>(context, std::move(parts));
}

// Returns when the dialog has closed. It gives no value, as there is nothing to decide.
QCoro::Task<> showCompaniesLinked(QWidget* context) {
    auto* block = withKey(new AppEmptyView(trText(u"الربط جاهز"_s, u"Integration Active"_s),
                                           materialIcon(u"hub"_s, [] { return AppPalette::emerald500; })),
                          u"companies-linked-block"_s);
    block->setMessage(trText(u"تقدر دلوقتي تبعت وتستلم شحنات من الشركة الشريكة."_s,
                             u"You can now send and receive shipments with your partner carrier."_s));
    block->setIllustration(u"assets/illustrations/37_Company_Integration_Success.webp"_s);
    auto* done = withKey(new AppButton(trText(u"تم"_s, u"Done"_s), {}, AppButtonVariant::primary), u"companies-linked-done"_s);
    // Set after construction because the lambda needs the pointer to the button itself, which does
    // not exist while its constructor arguments are evaluated.
    done->setOnPressed([done] { AppDialog::dismissHolding(done); });
    AppDialogParts parts;
    parts.title = trText(u"الشركتين اتربطوا"_s, u"Companies Linked Successfully"_s);
    parts.subtitle = trText(u"الشراكة شغالة، وتقدروا تبعتوا شحنات لبعض."_s,
                            u"The partnership agreement is now active for shipment transfers."_s);
    parts.content = block;
    parts.actions = {done};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"hub"_s, [] { return AppPalette::white; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
