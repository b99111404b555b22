/*
 * Builds the delivery request form and carries it from typing to the result message. The chosen
 * kind decides which blocks are visible and which fields are required, and problemOf holds those
 * rules for both the check on sending and the checks while typing. submit copies the fields into a
 * request, waits for the shared operations controller, then reads the outcome from that
 * controller's state. Both waiting steps, the date picker and the sending, may outlive the form,
 * so each looks at a QPointer before touching a member again.
 */
#include "features/public_site/presentation/customer_portal/customer_request_form.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/supported_country.h"
#include "core/providers/app_timing_providers.h"
#include "core/providers/region_providers.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/public_site/presentation/customer_portal/customer_field_checks.h"
#include "features/public_site/presentation/customer_portal/customer_portal_texts.h"
#include "features/public_site/presentation/customer_portal/portal_result.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int requestTextLines = 3;
constexpr qint64 requestDaySeconds = 86'400;
constexpr qint64 requestLastDaySeconds = 3'888'000;  // 45 days

// A text box of fixed height: three text lines plus 18 pixels for the rest, so a line spacing of
// 20 gives 78. The height is worked out once, from the font at creation. Tab moves on to the next
// field instead of typing a tab.
QPlainTextEdit* requestLines(const QString& key) {
    auto* edit = withKey(new QPlainTextEdit, key);
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * requestTextLines + 18);
    return edit;
}

// Accepts only a QLineEdit or a QPlainTextEdit: whatever is not the first is cast to the second
// without a check.
QString requestText(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
    return static_cast<const QPlainTextEdit*>(field)->toPlainText();
}

}  // namespace

// The send button starts without a text, and the kind list without labels; the constructor's last
// call, retranslateUi, fills them in. Signals are connected only after the widgets are set up, so
// the setup itself triggers no check.
CustomerRequestForm::CustomerRequestForm(QWidget* parent)
    : ConsumerView(parent),
      tracking_(withKey(new QLineEdit, u"request-tracking"_s)),
      phone_(withKey(new QLineEdit, u"request-phone"_s)),
      kinds_(withKey(new QComboBox, u"request-kind"_s)),
      helper_(new ThemedText(u"request-kind-helper"_s, [] { return AppType::caption(); }, 4)),
      dateField_(withKey(new QLineEdit, u"request-date"_s)),
      address_(requestLines(u"request-address"_s)),
      details_(requestLines(u"request-details"_s)),
      trackingError_(fieldErrorLine(u"request-tracking-error"_s)),
      phoneError_(fieldErrorLine(u"request-phone-error"_s)),
      dateError_(fieldErrorLine(u"request-date-error"_s)),
      addressError_(fieldErrorLine(u"request-address-error"_s)),
      detailsError_(fieldErrorLine(u"request-details-error"_s)),
      submit_(withKey(new AppButton(QString(), [this] { launch(submit(), "Sending a delivery request"); },
                                    AppButtonVariant::primary),
                      u"request-submit"_s)) {
    setObjectName(u"customer-request-form"_s);
    tracking_->setLayoutDirection(Qt::LeftToRight);
    phone_->setLayoutDirection(Qt::LeftToRight);
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    phone_->setPlaceholderText(read(appCountryProvider).samplePhone);
    // Only the number of entries matters here, in the order of customerRequestKinds(), since an
    // index in the box is an index in that list. The first entry moves the box from -1 to 0, which
    // goes unnoticed because choose is not connected yet.
    for (int i = 0; i < customerRequestKinds().size(); ++i) kinds_->addItem(QString());
    // Typing is off, so the shown text can come only from pickDate and stays in step with date_.
    // The event filter turns a click or a key into opening the picker.
    dateField_->setReadOnly(true);
    dateField_->setCursor(Qt::PointingHandCursor);
    dateField_->installEventFilter(this);
    bindText(address_, u"المدينة، الحي، الشارع، رقم العمارة"_s, u"City / Region, district, street, building number"_s);
    submit_->setExpand(true);
    submit_->setIcon(materialIcon(u"send"_s, [] { return themeInForce().filledButtonForeground; }));

    const auto hint = [](const QString& ar, const QString& en) {
        return bindText(new ThemedText(QString(), [] { return AppType::caption(); }, 2), &ThemedText::setText, ar, en);
    };
    // The date and address blocks are built into widgets of their own, unlike the other fields, so
    // that showKind can hide label, field and error line in one call.
    dateBlock_ = FormField{.control = dateField_, .label = bilingual(u"الميعاد الجديد"_s, u"Preferred Delivery Date"_s),
                           .error = dateError_}
                     .layout()
                     .build();
    addressBlock_ =
        FormField{.control = address_, .label = bilingual(u"العنوان الجديد بالتفصيل"_s, u"Updated Full Address"_s),
                  .error = addressError_}
            .layout()
            .build();
    Column{FormField{.control = tracking_, .label = bilingual(u"رقم الشحنة"_s, u"Shipment Number"_s), .error = trackingError_}
               .layout(),
           hint(u"هتلاقيه على البوليصة أو في رسالة التتبع"_s, u"Printed on your waybill or tracking message"_s),
           FormField{.control = phone_, .label = bilingual(u"موبايل المستلم"_s, u"Recipient Phone Number"_s), .error = phoneError_}
               .layout(),
           hint(u"بنستخدمه بس عشان نتأكد إن الشحنة بتاعتك"_s, u"Used strictly to verify shipment details"_s),
           FormField{.control = kinds_, .label = bilingual(u"نوع الطلب"_s, u"Request Type"_s)}.layout(),
           helper_,
           dateBlock_,
           addressBlock_,
           FormField{.control = details_,
                     .label = [this] {
                         // Worked out from kind_ at each evaluation, so the label has to be told
                         // when the kind changes; showKind does that.
                         return requiresDetails(kind_) ? trText(u"تفاصيل الطلب"_s, u"Request Details"_s)
                                                       : trText(u"ملاحظات إضافية (اختياري)"_s, u"Additional Notes (Optional)"_s);
                     },
                     .error = detailsError_}
               .layout(),
           submit_}
        .spacing(AppSpace::s12)
        .attachTo(this);

    // Connected after the entries were added. A user's choice arrives here as an index and is
    // turned back into its kind.
    connect(kinds_, &QComboBox::currentIndexChanged, this, [this](int index) { choose(customerRequestKinds().value(index)); });
    for (QWidget* field : {static_cast<QWidget*>(tracking_), static_cast<QWidget*>(phone_)})
        connect(static_cast<QLineEdit*>(field), &QLineEdit::textChanged, this, [this, field] { validateWhileTyping(field); });
    for (QPlainTextEdit* field : {address_, details_})
        connect(field, &QPlainTextEdit::textChanged, this, [this, field] { validateWhileTyping(field); });
    // The controller is shared, so it may be busy with work this form did not start. That is kept
    // apart from sending_: either one disables the button, but only sending_ changes its text and
    // shows it as loading.
    watch(advancedOperationsControllerProvider, [this](const AdvancedOperationsController::State& state) {
        controllerBusy_ = state.isLoading();
        refreshSubmit();
    });
    // Brings the blocks and the helper text in line with the starting kind, which no signal has
    // announced.
    showKind();
    retranslateUi();
}

// Sets the texts that depend on the form's state as well as the language. refreshSubmit calls it
// too, so it must stay harmless to repeat at any time.
void CustomerRequestForm::retranslateUi() {
    for (int i = 0; i < customerRequestKinds().size(); ++i) kinds_->setItemText(i, localizedLabel(customerRequestKinds()[i]));
    helper_->setText(localizedHelper(kind_));
    submit_->setText(sending_ ? trText(u"جاري إرسال الطلب..."_s, u"Submitting request..."_s)
                              : trText(u"ابعت الطلب"_s, u"Submit Request"_s));
}

// Returning true stops the event, so the field doesn't handle a click or key that has already
// opened the picker. Other keys, such as Tab, go on to the field, which keeps keyboard movement
// through the form working.
bool CustomerRequestForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dateField_) {
        const bool press = event->type() == QEvent::MouseButtonRelease;
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (press || (key && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))) {
            launch(pickDate(), "Picking a delivery date");
            return true;
        }
    }
    return ConsumerView::eventFilter(watched, event);
}

void CustomerRequestForm::choose(CustomerRequestKind kind) {
    // Neither the chosen day nor the typed address is cleared: switching back finds them again.
    kind_ = kind;
    // Needed when the kind is set from code, as reset does. If the index really changes, the box
    // signals and choose runs once more with the same kind; that second call finds the index
    // already set, so no further signal follows.
    kinds_->setCurrentIndex(int(customerRequestKinds().indexOf(kind)));
    showKind();
}

void CustomerRequestForm::showKind() {
    dateBlock_->setVisible(needsDate(kind_));
    addressBlock_->setVisible(needsAddress(kind_));
    helper_->setText(localizedHelper(kind_));
    // The label is found by the object name of its field plus "-label". Its text depends on kind_,
    // so it is sent a language change, though the language is the same, to make it evaluate its
    // text again.
    if (QLabel* label = findChild<QLabel*>(details_->objectName() + u"-label"_s)) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(label, &change);
    }
    // After a failed check, a new kind brings new rules. Checking again shows what is now missing
    // and clears the errors of fields the new kind doesn't need.
    if (checkWhileTyping_) validate();
}

// Takes the time from clockProvider once, so all three limits rest on the same moment. On 10 March
// the picker opens on 11 March and allows 10 March to 24 April.
QCoro::Task<> CustomerRequestForm::pickDate() {
    const QDateTime now = read(clockProvider)();
    const QPointer<CustomerRequestForm> self(this);
    // The namespace is written out because the member of the same name would otherwise hide the
    // free function.
    const std::optional<QDate> day = co_await tarvo::pickDate(
        this, {.title = trText(u"الميعاد الجديد"_s, u"Preferred Delivery Date"_s),
               .selected = now.addSecs(requestDaySeconds).date(),
               .first = now.date(),
               .last = now.addSecs(requestLastDaySeconds).date(),
               .keyPrefix = u"request-date-picker"_s});
    // The form may be gone by the time the dialog ends, so self is tested before any member is
    // used. Closing without a day keeps the earlier choice.
    if (!self || !day) co_return;
    date_ = *day;
    dateField_->setText(pickedDateText(*day));
    // The date field has no textChanged connection, so its check is called by hand. date_ must be
    // set first, because problemOf looks at date_ and not at the text.
    validateWhileTyping(dateField_);
}

// An empty string means no problem. The date, address and details are judged only when the current
// kind requires them, so a hidden block can't hold up sending. Any field not named before the last
// line is treated as the details.
QString CustomerRequestForm::problemOf(const QWidget* field) const {
    if (field == tracking_) return validateRequiredCustomerField(tracking_->text());
    if (field == phone_) return validateCustomerPhone(phone_->text());
    if (field == dateField_)
        return needsDate(kind_) && !date_ ? trText(u"اختار ميعاد جديد"_s, u"Please select a new delivery date"_s) : QString();
    if (field == address_) return needsAddress(kind_) ? validateRequiredCustomerField(requestText(address_)) : QString();
    return requiresDetails(kind_) ? validateRequiredCustomerField(requestText(details_)) : QString();
}

QLabel* CustomerRequestForm::errorOf(const QWidget* field) const {
    if (field == tracking_) return trackingError_;
    if (field == phone_) return phoneError_;
    if (field == dateField_) return dateError_;
    if (field == address_) return addressError_;
    return detailsError_;
}

// Goes through all the fields without stopping at the first problem, so that every error line is
// brought up to date, and those of corrected fields are emptied.
bool CustomerRequestForm::validate() {
    bool valid = true;
    for (QWidget* field : fields()) {
        const QString problem = problemOf(field);
        showFieldError(errorOf(field), problem);
        valid = valid && problem.isEmpty();
    }
    return valid;
}

// Does nothing until a first sending has failed its check, so a half-typed phone number is not
// marked as wrong too early.
void CustomerRequestForm::validateWhileTyping(QWidget* field) {
    if (checkWhileTyping_) showFieldError(errorOf(field), problemOf(field));
}

// Includes the date and address even while hidden, so that validate also clears their old errors.
QList<QWidget*> CustomerRequestForm::fields() const { return {tracking_, phone_, dateField_, address_, details_}; }

void CustomerRequestForm::refreshSubmit() {
    submit_->setLoading(sending_);
    submit_->setEnabled(!controllerBusy_ && !sending_);
    retranslateUi();
}

// A second call while one is on its way ends at once. sending_ is set before the wait and cleared
// after the result is shown, with refreshSubmit after each change because the button does not
// follow the flag by itself.
QCoro::Task<> CustomerRequestForm::submit() {
    if (sending_) co_return;
    if (!validate()) {
        checkWhileTyping_ = true;  // from now on each field is checked as it changes
        co_return;
    }
    sending_ = true;
    refreshSubmit();
    const QString notes = details_->toPlainText().trimmed();
    // Copies the values before the wait, so later typing can't change what is sent. Notes of only
    // spaces become no notes, and a chosen day is sent as its midnight: 7 March 2026 becomes
    // 2026-03-07 00:00.
    CustomerDeliveryRequest request{
        .trackingNumber = tracking_->text().trimmed(),
        .customerPhone = normalizeCustomerDigits(phone_->text()),
        .requestType = serverValue(kind_),
        .requestedDeliveryDate = date_ ? std::optional(QDateTime(*date_, QTime(0, 0))) : std::nullopt,
        .requestedAddress = needsAddress(kind_) ? std::optional(address_->toPlainText().trimmed()) : std::nullopt,
        .notes = notes.isEmpty() ? std::nullopt : std::optional(notes),
    };
    const QPointer<CustomerRequestForm> self(this);
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    co_await controller.createCustomerDeliveryRequest(std::move(request));
    // The form may have been closed during the wait; then nothing is shown and no member is
    // touched.
    if (!self) co_return;
    // The outcome is taken from the controller's state after the wait, not from a return value. On
    // an error the fields keep their content, so the user can send again without retyping.
    const bool failed = showPortalResult(this, read(advancedOperationsControllerProvider),
                                         trText(u"طلبك وصلنا وهنراجعه"_s, u"Your request has been received and queued for review"_s));
    if (!failed) reset();
    sending_ = false;
    refreshSubmit();
}

// The flag must be cleared first: emptying a field signals a text change, and with the flag still
// set that would mark the emptied fields as missing. The same holds for choose at the end, which
// would otherwise validate the empty form.
void CustomerRequestForm::reset() {
    checkWhileTyping_ = false;
    for (QLineEdit* line : {tracking_, phone_, dateField_}) line->clear();
    address_->clear();
    details_->clear();
    for (QLabel* error : {trackingError_, phoneError_, dateError_, addressError_, detailsError_}) showFieldError(error, QString());
    date_.reset();
    choose(CustomerRequestKind::reschedule);
}

}  // namespace tarvo
