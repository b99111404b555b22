/*
 * Lets a visitor file a support ticket about a shipment without leaving one page. The constructor
 * builds the fields, limits their input and places them in a centred card under a title bar. A
 * press on the button launches submitComplaint(), which calls validate(), awaits the repository
 * and reports the outcome in a snackbar. sending_ spans the whole request and is reset after
 * success and failure alike, provided the screen still exists.
 */
#include "features/public_site/presentation/customer_portal/complaint_portal_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/localized_digits.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/data/repositories/public_complaint_repository.h"
#include "features/public_site/presentation/customer_portal/customer_portal_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// Width meant for the card itself; the page body adds its side padding on top.
constexpr int complaintMaxWidth = 600;
// Upper limits in UTF-16 units, enforced while typing. The lower limits are checked in validate().
constexpr int complaintSubjectMax = 200;
constexpr int complaintDescriptionMax = 2000;
constexpr int complaintDescriptionLines = 4;

// Shared by the tracking, subject and description checks, and built on each call so that it
// follows the language in force.
QString complaintRequired() { return trText(u"هذا الحقل مطلوب"_s, u"This field is required"_s); }

}  // namespace

// Creates the fields in the initializer list, then sets their limits, then lays them out. The
// button gets no parent at first; it is adopted when the column that holds it is built.
ComplaintPortalScreen::ComplaintPortalScreen(QWidget* parent)
    : ConsumerView(parent),
      tracking_(withKey(new QLineEdit, u"complaint-tracking"_s)),
      digits_(withKey(new QLineEdit, u"complaint-digits"_s)),
      subject_(withKey(new QLineEdit, u"complaint-subject"_s)),
      description_(withKey(new QPlainTextEdit, u"complaint-description"_s)),
      trackingError_(fieldErrorLine(u"complaint-tracking-error"_s)),
      digitsError_(fieldErrorLine(u"complaint-digits-error"_s)),
      subjectError_(fieldErrorLine(u"complaint-subject-error"_s)),
      descriptionError_(fieldErrorLine(u"complaint-description-error"_s)),
      submit_(withKey(new AppButton(QString(), [this] { launch(submitComplaint(), "Sending a support ticket"); },
                                    AppButtonVariant::primary),
                      u"complaint-submit"_s)) {
    setObjectName(u"complaint-portal-screen"_s);
    // Numbers read left to right even in the Arabic interface, so both number fields are pinned.
    tracking_->setLayoutDirection(Qt::LeftToRight);
    digits_->setLayoutDirection(Qt::LeftToRight);
    // Digits only, in any of the three scripts; they are sent as ASCII.
    digits_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9\u0660-\u0669\u06F0-\u06F9]{0,4}"_s), digits_));
    // The validator alone would refuse a longer paste outright; with the length limit, pasted text
    // is cut first, so "12345" becomes "1234".
    digits_->setMaxLength(4);
    digits_->setInputMethodHints(Qt::ImhDigitsOnly);
    subject_->setMaxLength(complaintSubjectMax);
    // Tab moves to the next control instead of putting a tab character into the description.
    description_->setTabChangesFocus(true);
    // Height for four lines of the current font plus 18 pixels for the frame and margins; longer
    // text scrolls.
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * complaintDescriptionLines + 18);
    // QPlainTextEdit has no length limit, so the text is cut here. setPlainText() triggers this
    // handler once more, and with 2000 units left it does nothing.
    connect(description_, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = description_->toPlainText();
        if (text.size() > complaintDescriptionMax) description_->setPlainText(text.left(complaintDescriptionMax));
    });
    auto* counter = withKey(new QLabel, u"complaint-digits-counter"_s);
    counter->setTextFormat(Qt::PlainText);
    // Shows how many of the four digits are typed, such as "2/4". The label is captured by pointer
    // and lives in the same card as the field.
    const auto count = [this, counter] { counter->setText(u"%1/4"_s.arg(digits_->text().size())); };
    connect(digits_, &QLineEdit::textChanged, this, count);
    // textChanged has not fired yet, so the first "0/4" has to be written by hand.
    count();
    submit_->setExpand(true);
    // The colour comes from a function, so it can be asked for again instead of being fixed at
    // this moment.
    submit_->setIcon(materialIcon(u"send"_s, [] { return themeInForce().filledButtonForeground; }));
    bindText(submit_, u"إرسال التذكرة"_s, u"Submit Ticket"_s);

    auto* heading = bindText(new ThemedText(u"complaint-heading"_s, [] {
                                 // Works on a copy of the section title style, so the size of 22
                                 // applies to this heading alone.
                                 TextStyle style = AppType::sectionTitle();
                                 style.fontSize = 22;
                                 return style;
                             }, 2),
                             &ThemedText::setText, u"إحنا هنا عشان نساعدك"_s, u"We Are Here to Help"_s);
    heading->setHorizontalAlignment(Qt::AlignHCenter);
    auto* intro = bindText(new ThemedText(u"complaint-intro"_s, [] { return AppType::secondary(); }, 4), &ThemedText::setText,
                           u"اكتب بيانات الشحنة والمشكلة، والفريق المسؤول هيتابع معاك."_s,
                           u"Enter your shipment details and describe the issue so our support team can follow up."_s);
    intro->setHorizontalAlignment(Qt::AlignHCenter);
    // For the digits, control stays the line edit while shown is the line edit with its counter
    // beneath, so the row displays both.
    auto* card = new AppSectionCard(
        Column{heading, intro,
               FormField{.control = tracking_, .label = bilingual(u"رقم الشحنة"_s, u"Tracking Number"_s), .error = trackingError_}
                   .layout(),
               FormField{.control = digits_,
                         .label = bilingual(u"آخر 4 أرقام من موبايل المستلم"_s, u"Last 4 Digits of Recipient Phone"_s),
                         .error = digitsError_,
                         .shown = Column{digits_, Align{Qt::AlignRight, counter}}.spacing(AppSpace::s2)}
                   .layout(),
               FormField{.control = subject_, .label = bilingual(u"موضوع الشكوى"_s, u"Subject"_s), .error = subjectError_}.layout(),
               FormField{.control = description_, .label = bilingual(u"التفاصيل"_s, u"Details"_s), .error = descriptionError_}
                   .layout(),
               submit_}
            .spacing(AppSpace::s12)
            .build());
    // Both side paddings of s16 are added to the 600, matching the content padding set on the next
    // line. The stretch takes the spare height, so the card stays at the top.
    auto* body = new AppPageBody(Column{card, Stretch{}}.build(), complaintMaxWidth + 2 * AppSpace::s16);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s32));
    auto* title = bindText(new ThemedText(u"complaint-title"_s, [] { return AppType::sectionTitle(); }), &ThemedText::setText,
                           u"التذاكر والشكاوى"_s, u"Support & Claims"_s);
    // The title row stands outside the page body, which gets the remaining height.
    Column{Row{Flex{1, title}, new LanguageSwitcherButton, Space{AppSpace::s8}}.padding(AppSpace::s16, AppSpace::s8),
           Flex{1, body}}
        .attachTo(this);
}

// Runs the four checks and writes their messages. Subject and description are trimmed once up
// front and captured by value, so each check judges the same text in both of its steps.
bool ComplaintPortalScreen::validate() {
    const QString subject = subject_->text().trimmed();
    const QString description = description_->toPlainText().trimmed();
    const FormField fields[] = {
        {.control = tracking_, .error = trackingError_,
         .check = [this] { return tracking_->text().trimmed().isEmpty() ? complaintRequired() : QString(); }},
        {.control = digits_, .error = digitsError_,
         .check = [this] {
             // Counts after the digits are normalized: "٠١٢٣" becomes "0123" and passes, while
             // three digits get the message.
             return normalizeLocalizedDigits(digits_->text()).size() == 4
                        ? QString()
                        : trText(u"اكتب آخر 4 أرقام من الموبايل"_s, u"Enter the last 4 digits of the phone number"_s);
         }},
        {.control = subject_, .error = subjectError_,
         .check = [subject] {
             // Blank and too short get different messages: "  " is required, "ab" is too short,
             // "abc" passes.
             if (subject.isEmpty()) return complaintRequired();
             return subject.size() < 3 ? trText(u"موضوع الشكوى قصير قوي"_s, u"Subject is too short"_s) : QString();
         }},
        {.control = description_, .error = descriptionError_,
         .check = [description] {
             // The same two steps with a minimum of five: "late" has four characters and fails,
             // "late!" passes.
             if (description.isEmpty()) return complaintRequired();
             return description.size() < 5
                        ? trText(u"اكتب تفاصيل أوضح للمشكلة"_s, u"Please provide more details about the issue"_s)
                        : QString();
         }},
    };
    bool valid = true;
    // validate() comes before && so that no field is skipped after a failure and the visitor sees
    // the messages together.
    for (const FormField& field : fields) valid = field.validate() && valid;
    return valid;
}

// Public, so it can be started without the button; the guard therefore sits here rather than
// relying on the button's loading state.
QCoro::Task<> ComplaintPortalScreen::submitComplaint() {
    // The flag is tested first, so a repeated call during a request does not even run the checks
    // or touch the error lines.
    if (sending_ || !validate()) co_return;
    sending_ = true;
    submit_->setLoading(true);
    // The screen may be closed during the await, and this pointer then becomes null.
    const QPointer<ComplaintPortalScreen> self(this);
    try {
        // The temporary repository lives until the end of the full expression, so it outlasts the
        // await. The field values are read before the coroutine suspends, so later typing does not
        // change this ticket.
        const QString id = co_await PublicComplaintRepository().submitComplaint(
            {.trackingNumber = tracking_->text(),
             .phoneLast4 = normalizeLocalizedDigits(digits_->text()),
             .subject = subject_->text(),
             .description = description_->toPlainText()});
        if (!self) co_return;
        AppSnackbars::success(this, complaintSubmittedMessage(complaintReference(id)));
        // The tracking number and the digits stay, so another ticket for the same shipment needs
        // only a new subject and description.
        subject_->clear();
        description_->clear();
    } catch (...) {
        // A failure can also arrive after the screen is gone; then nobody is told. The typed
        // values are left as they are for another try.
        if (self) AppSnackbars::error(this, friendlyErrorMessage(std::current_exception()));
    }
    // Needed again after the catch block, which can end with the screen already destroyed.
    if (!self) co_return;
    sending_ = false;
    submit_->setLoading(false);
}

}  // namespace tarvo
