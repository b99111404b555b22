/*
 * Sends a delivery rating through the advanced operations controller and shows the result.
 * submit() validates, marks the form as sending, awaits the controller and then reads the outcome
 * from the provider's state. The submit button depends on two flags, sending_ for this form and
 * controllerBusy_ for the controller, and refreshSubmit() applies both. Checks while typing stay
 * off until a send is refused, and a successful send turns them off again.
 */
#include "features/public_site/presentation/customer_portal/customer_feedback_form.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/supported_country.h"
#include "core/providers/region_providers.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/public_site/presentation/customer_portal/customer_field_checks.h"
#include "features/public_site/presentation/customer_portal/portal_result.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int feedbackCommentLines = 3;
// Used as the selector's first value and for the reset after sending. The initial value of rating_
// has to agree with it, or an untouched form would send another rating than it shows.
constexpr int feedbackFullRating = 5;

}  // namespace

CustomerFeedbackForm::CustomerFeedbackForm(QWidget* parent)
    : ConsumerView(parent),
      tracking_(withKey(new QLineEdit, u"rating-tracking"_s)),
      phone_(withKey(new QLineEdit, u"rating-phone"_s)),
      comment_(withKey(new QPlainTextEdit, u"rating-comment"_s)),
      trackingError_(fieldErrorLine(u"rating-tracking-error"_s)),
      phoneError_(fieldErrorLine(u"rating-phone-error"_s)),
      stars_(withKey(new AppCopiesSelector(feedbackFullRating, [this](int rating) {
                         // Stores the choice for submit() and hands it back to the selector for
                         // display. stars_ is already set by then, since the callback waits for a
                         // choice.
                         rating_ = rating;
                         stars_->setCopies(rating);
                     }),
                     u"rating-stars"_s)),
      submit_(withKey(new AppButton(QString(), [this] { launch(submit(), "Sending a delivery rating"); },
                                    AppButtonVariant::primary),
                      u"rating-submit"_s)) {
    setObjectName(u"customer-feedback-form"_s);
    tracking_->setLayoutDirection(Qt::LeftToRight);
    phone_->setLayoutDirection(Qt::LeftToRight);
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // Read once at construction, as an example of a number in the current country's form.
    phone_->setPlaceholderText(read(appCountryProvider).samplePhone);
    comment_->setTabChangesFocus(true);
    comment_->setFixedHeight(comment_->fontMetrics().lineSpacing() * feedbackCommentLines + 18);
    submit_->setExpand(true);
    submit_->setIcon(materialIcon(u"rate_review"_s, [] { return themeInForce().filledButtonForeground; }));
    Column{FormField{.control = tracking_, .label = bilingual(u"رقم الشحنة"_s, u"Shipment Number"_s), .error = trackingError_}
               .layout(),
           FormField{.control = phone_, .label = bilingual(u"موبايل المستلم"_s, u"Recipient Phone Number"_s), .error = phoneError_}
               .layout(),
           FormField{.control = stars_, .label = bilingual(u"التقييم"_s, u"Rating"_s)}.layout(),
           FormField{.control = comment_, .label = bilingual(u"تعليق إضافي (اختياري)"_s, u"Optional Comment"_s)}.layout(),
           submit_}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // Enter in the tracking field moves on to the phone. setFocus is overloaded, so qOverload<>()
    // picks the version without arguments.
    connect(tracking_, &QLineEdit::returnPressed, phone_, qOverload<>(&QWidget::setFocus));
    connect(tracking_, &QLineEdit::textChanged, this, [this] { validateWhileTyping(); });
    connect(phone_, &QLineEdit::textChanged, this, [this] { validateWhileTyping(); });
    // The controller can be loading for work this form did not start, so its state is tracked
    // apart from sending_.
    watch(advancedOperationsControllerProvider, [this](const AdvancedOperationsController::State& state) {
        controllerBusy_ = state.isLoading();
        refreshSubmit();
    });
    retranslateUi();
}

// The label depends on the language and on sending_, which is why refreshSubmit() calls this too.
void CustomerFeedbackForm::retranslateUi() {
    submit_->setText(sending_ ? trText(u"جاري إرسال التقييم..."_s, u"Submitting rating..."_s)
                              : trText(u"إرسال التقييم"_s, u"Submit Rating"_s));
}

// Both messages are worked out and shown before the result is returned, so one bad field does not
// hide the other. An empty message clears its line.
bool CustomerFeedbackForm::validate() {
    const QString tracking = validateRequiredCustomerField(tracking_->text());
    const QString phone = validateCustomerPhone(phone_->text());
    showFieldError(trackingError_, tracking);
    showFieldError(phoneError_, phone);
    return tracking.isEmpty() && phone.isEmpty();
}

// Connected to each change of both fields, but silent until submit() has refused once, so a
// visitor is not corrected while first filling in the form.
void CustomerFeedbackForm::validateWhileTyping() {
    if (checkWhileTyping_) validate();
}

// The loading look is for this form's own request. If only the controller is busy, the button is
// disabled without it.
void CustomerFeedbackForm::refreshSubmit() {
    submit_->setLoading(sending_);
    submit_->setEnabled(!controllerBusy_ && !sending_);
    retranslateUi();
}

// A refused attempt switches on the checks while typing, so the messages go away as the fields are
// corrected.
QCoro::Task<> CustomerFeedbackForm::submit() {
    if (sending_) co_return;
    if (!validate()) {
        checkWhileTyping_ = true;
        co_return;
    }
    // Set before the controller is called, so state changes it reports during the request already
    // find the form marked as sending.
    sending_ = true;
    refreshSubmit();
    const QString comment = comment_->toPlainText().trimmed();
    const QPointer<CustomerFeedbackForm> self(this);
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    // The phone is reduced to ASCII digits, so "+20 100" goes out as "20100". A comment of blanks
    // only is sent as no comment.
    co_await controller.submitCustomerFeedback({.trackingNumber = tracking_->text().trimmed(),
                                                .customerPhone = normalizeCustomerDigits(phone_->text()),
                                                .rating = rating_,
                                                .comment = comment.isEmpty() ? std::nullopt : std::optional(comment)});
    if (!self) co_return;
    // The await yields no result here; success or failure is read from the controller's state, and
    // a true return means failure.
    const bool failed = showPortalResult(this, read(advancedOperationsControllerProvider),
                                         trText(u"شكرا، تقييمك وصلنا"_s, u"Thank you — your feedback has been recorded"_s));
    if (!failed) {
        // Must come before the fields are cleared: clear() fires textChanged, and with the flag
        // still set the empty form would show its required messages.
        checkWhileTyping_ = false;
        tracking_->clear();
        phone_->clear();
        comment_->clear();
        // Edits made during the request may have left messages, and clearing the fields no longer
        // runs the checks that would update them.
        showFieldError(trackingError_, QString());
        showFieldError(phoneError_, QString());
        // The value and its display are separate and have to be reset together.
        rating_ = feedbackFullRating;
        stars_->setCopies(rating_);
    }
    // Done for both outcomes, and last, so the button stays blocked until the fields are settled.
    sending_ = false;
    refreshSubmit();
}

}  // namespace tarvo
