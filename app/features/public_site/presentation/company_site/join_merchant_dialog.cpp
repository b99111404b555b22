/*
 * Collects a merchant's contact details in a dialog, sends them through the company site
 * repository and then swaps the form for a confirmation. openJoinMerchantDialog() builds the form
 * and lends its two buttons to the dialog's action row, so presses there still run the form's own
 * code. submit() drives the flow: check, lock, await the repository, unlock, then show a failure
 * or the received page. submitting_ and done_ decide what a press of the send button means, and
 * closing goes through AppDialog with the form as the handle.
 */
#include "features/public_site/presentation/company_site/join_merchant_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/network/laravel/backend_api_exception.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/company_site/data/repositories/company_site_repository.h"
#include "features/company_site/presentation/providers/company_site_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// Longest text kept in the notes box, in UTF-16 units as QString counts them.
constexpr int joinNotesMax = 500;

// leftToRight pins the line's direction for phone and email, which read left to right even when
// the interface is Arabic; the other lines keep the inherited direction.
QLineEdit* joinLine(const QString& key, bool leftToRight) {
    auto* line = withKey(new QLineEdit, key);
    if (leftToRight) line->setLayoutDirection(Qt::LeftToRight);
    return line;
}

// Returns an empty string when the text passes, which is the convention of the checks here. Only
// the digits 0 to 9 are counted, so separators do not matter: "0100 123-4567" has 11 digits and
// passes, while "12345" has 5 and gets the message.
QString joinPhoneCheck(const QString& text) {
    qsizetype digits = 0;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9') ++digits;
    return digits >= 8 && digits <= 15 ? QString() : trText(u"رقم الموبايل مش مظبوط"_s, u"Enter a valid mobile number"_s);
}

QString joinEmailCheck(const QString& text) {
    static const QRegularExpression shape(u"^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"_s);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || shape.match(trimmed).hasMatch()) return {};
    return trText(u"الإيميل مش مظبوط"_s, u"Enter a valid email"_s);
}

// The backend's first message for the phone field, a rate limit, else the friendly message.
QString joinFailureText(const std::exception_ptr& error) {
    // An exception_ptr cannot be inspected directly; throwing it again lets the catch clauses sort
    // it by type.
    try {
        std::rethrow_exception(error);
    } catch (const BackendApiException& backend) {
        // The field errors may be absent, so they are tested before the loop. An empty message
        // list under "phone" is passed over and the search goes on to the status.
        if (backend.fieldErrors())
            for (const auto& [field, messages] : *backend.fieldErrors())
                if (field == u"phone"_s && !messages.isEmpty()) return messages.first();
        if (backend.status() == 429)
            return trText(u"بعت طلبات كتير. استنى شوية وجرب تاني."_s, u"Too many requests. Please try again shortly."_s);
    } catch (...) {
    }
    // Reached for other exception types, and also for a backend exception with neither a phone
    // message nor status 429.
    return friendlyErrorMessage(error);
}

}  // namespace

// The fields, error lines and pages are created in the initializer list, so the body can lay them
// out and connect them. The button callbacks capture this but run only on a press, after
// construction.
JoinMerchantForm::JoinMerchantForm(QString host, QString displayName, QWidget* parent)
    : ConsumerView(parent),
      host_(std::move(host)),
      displayName_(std::move(displayName)),
      name_(joinLine(u"join-name"_s, false)),
      phone_(joinLine(u"join-phone"_s, true)),
      store_(joinLine(u"join-store"_s, false)),
      city_(joinLine(u"join-city"_s, false)),
      email_(joinLine(u"join-email"_s, true)),
      notes_(withKey(new QPlainTextEdit, u"join-notes"_s)),
      nameError_(fieldErrorLine(u"join-name-error"_s)),
      phoneError_(fieldErrorLine(u"join-phone-error"_s)),
      emailError_(fieldErrorLine(u"join-email-error"_s)),
      failure_(fieldErrorLine(u"join-failure"_s)),
      pages_(new QStackedWidget),
      cancel_(withKey(new AppButton(QString(), [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary,
                                    this),
                      u"join-cancel"_s)),
      send_(withKey(new AppButton(QString(), [this] { launch(submit(), "Sending a merchant join request"); },
                                  AppButtonVariant::primary, this),
                    u"join-send"_s)) {
    // The buttons belong to the form until the dialog sets them in its action row.
    setObjectName(u"join-merchant-form"_s);
    // The hints only suggest a keyboard layout to an input method; they filter nothing, so the
    // checks in submit() are still needed.
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Room for three lines of the current font plus 16 pixels for the frame and margins.
    notes_->setFixedHeight(notes_->fontMetrics().lineSpacing() * 3 + 16);
    // QPlainTextEdit has no maximum length of its own, so longer text is cut here. setPlainText()
    // fires textChanged again, but the text then has 500 units, the condition is false and the
    // recursion ends.
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
        if (notes_->toPlainText().size() > joinNotesMax) notes_->setPlainText(notes_->toPlainText().left(joinNotesMax));
    });
    // Only the name, phone and email rows carry an error line, matching the three checks in
    // submit(). failure_ stands last because it speaks for the request as a whole.
    auto* form = Column{FormField{.control = name_, .label = bilingual(u"الاسم بالكامل"_s, u"Full name"_s), .error = nameError_}.layout(),
                        FormField{.control = phone_, .label = bilingual(u"رقم الموبايل"_s, u"Mobile number"_s), .error = phoneError_}.layout(),
                        FormField{.control = store_, .label = bilingual(u"اسم المتجر (اختياري)"_s, u"Store name (optional)"_s)}.layout(),
                        FormField{.control = city_, .label = bilingual(u"المدينة (اختياري)"_s, u"City (optional)"_s)}.layout(),
                        FormField{.control = email_,
                                  .label = bilingual(u"البريد الإلكتروني (اختياري)"_s, u"Email (optional)"_s),
                                  .error = emailError_}
                            .layout(),
                        FormField{.control = notes_,
                                  .label = bilingual(u"ملاحظات (اختياري): نوع المنتجات وعدد الشحنات المتوقع"_s,
                                                     u"Notes (optional): products and expected volume"_s)}
                            .layout(),
                        failure_}
                     .spacing(AppSpace::s12)
                     .build();
    auto* message = new ThemedText(u"join-done-message"_s, [] { return AppType::body(); }, 4);
    // The source captures its own copy of the name, so the sentence can be built again without
    // reaching into the form.
    bindText(message, &ThemedText::setText,
             TextSource([name = displayName_] {
                 return trText(u"فريق "_s + name + u" هيكلمك قريب عشان يكمل تفعيل حسابك."_s,
                               u"The "_s + name + u" team will contact you soon to set up your account."_s);
             }));
    auto* title = new ThemedText(u"join-done-title"_s, [] { return AppType::sectionTitle(); }, 2);
    bindText(title, &ThemedText::setText, u"تم استلام طلبك"_s, u"Request received"_s);
    auto* done = withKey(Column{new TintedIconView(materialIcon(u"check_circle"_s, [] { return AppPalette::emerald500; }), 48,
                                                   [] { return AppPalette::emerald500; }),
                                title, message}
                             .spacing(AppSpace::s12)
                             .build(),
                         u"join-done"_s);
    // The order matters: the form becomes page 0, shown at first, and the confirmation page 1,
    // which submit() selects by number.
    pages_->addWidget(form);
    pages_->addWidget(done);
    Column{pages_}.attachTo(this);
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    bindText(send_, u"إرسال الطلب"_s, u"Send request"_s);
}

// Keeps the flag, the send button's loading look, the cancel button and the dialog's closing lock
// in step. Each call with true needs a later call with false, or the dialog stays locked.
void JoinMerchantForm::setSubmitting(bool submitting) {
    submitting_ = submitting;
    send_->setLoading(submitting);
    cancel_->setEnabled(!submitting);
    AppDialog::lockClosing(this, submitting);
}

// Runs on each press of the send button. A press during a request is ignored, and a press after
// success closes the dialog with true.
QCoro::Task<> JoinMerchantForm::submit() {
    if (submitting_) co_return;
    if (done_) {
        AppDialog::closeWith(this, true);
        co_return;
    }
    // These entries serve only validation; the visible rows were laid out in the constructor. Both
    // share the same error labels, so a message appears under the right field.
    const FormField checks[] = {
        {.control = name_, .error = nameError_, .check = [this] {
             // Two characters must remain after trimming, so " A " counts as one and fails.
             return name_->text().trimmed().size() >= 2 ? QString() : trText(u"هذا الحقل مطلوب"_s, u"This field is required"_s);
         }},
        {.control = phone_, .error = phoneError_, .check = [this] { return joinPhoneCheck(phone_->text()); }},
        {.control = email_, .error = emailError_, .check = [this] { return joinEmailCheck(email_->text()); }},
    };
    bool valid = true;
    // validate() stands left of && so that it runs for each field. The other way round, the first
    // failure would skip the later checks and leave their error lines out of date.
    for (const FormField& field : checks) valid = field.validate() && valid;
    if (!valid) co_return;
    setSubmitting(true);
    // Takes away the message of an earlier attempt before the new one starts.
    showFieldError(failure_, QString());
    // The form can be destroyed while the request is awaited; the QPointer then turns null.
    const QPointer<JoinMerchantForm> self(this);
    const auto repository = read(companySiteRepositoryProvider);
    // The exception is kept rather than handled in the catch block, so that success and failure
    // share the same liveness check and unlocking.
    std::exception_ptr failure;
    try {
        co_await repository->submitJoinRequest({.host = host_, .fullName = name_->text(), .phone = phone_->text(),
                                                .storeName = store_->text(), .city = city_->text(),
                                                .email = email_->text(), .notes = notes_->toPlainText()});
    } catch (...) {
        failure = std::current_exception();
    }
    // No member may be touched between the await and this test.
    if (!self) co_return;
    // Unlocks for both outcomes: after a failure the visitor can try again, after success the
    // button has to work as "Done".
    setSubmitting(false);
    if (failure) {
        showFieldError(failure_, joinFailureText(failure));
        co_return;
    }
    // From here the send button closes the dialog, so the cancel button is hidden and the label
    // changes.
    done_ = true;
    pages_->setCurrentIndex(1);
    cancel_->hide();
    bindText(send_, u"تم"_s, u"Done"_s);
}

// The strings are taken by value, so they live in the coroutine's own frame across the await.
// displayName is copied into the form, not moved, because the title below still needs it.
QCoro::Task<> openJoinMerchantDialog(QWidget* context, QString host, QString displayName) {
    auto* form = new JoinMerchantForm(std::move(host), displayName);
    AppDialogParts parts;
    parts.title = trText(u"انضم كتاجر مع "_s + displayName, u"Join "_s + displayName + u" as a merchant"_s);
    parts.content = form;
    parts.actions = {form->cancelButton(), form->sendButton()};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"storefront"_s, [] { return themeInForce().scheme.primary; });
    // The bool matches the value submit() passes to closeWith(). It is dropped here, so the caller
    // learns only that the dialog has ended.
    co_await AppDialog::run<bool>(context, std::move(parts));
}

}  // namespace tarvo
