/*
 * Builds the page where a company in courier mode enters the commission for new couriers, picks
 * how many delivery attempts come before a return, and copies or sends an invitation. showState
 * puts the stored values into the widgets and keeps the courier count, company name and company
 * code in fields; the checkbox label and the invitation are built from those fields. A press on an
 * attempt chip goes through chooseAttempts, so attempts_ and the marked chip change together. The
 * page saves nothing itself: its accessors hand the entries to the caller as they stand.
 */
#include "features/company_setup/presentation/steps/setup_couriers_step.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/services/outside_link.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "features/company_setup/data/models/company_setup_state.h"
#include "features/company_setup/presentation/steps/courier_invitation.h"
#include "features/company_setup/presentation/steps/setup_amount_field.h"
#include "features/company_setup/presentation/steps/setup_step_changes.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The chips offer 1 to this number. chooseAttempts loops over attemptChips_ instead, so the
// marking follows a change made here.
constexpr int attemptChoices = 5;

// Returns the label it was given, so a call can sit inside the layout expressions below.
QLabel* couriersBold(QLabel* label) {
    QFont bold = label->font();
    bold.setWeight(QFont::ExtraBold);
    label->setFont(bold);
    label->setWordWrap(true);
    return label;
}

// Arabic has its own forms for one and two, and the plural with a number from 3 to 10, so 2 gives
// a single word and 5 gives the digit with the plural. English needs only "Once" apart from the
// counted form. From 11 up Arabic returns to the singular noun, so this wording does not fit a
// longer row of chips.
QString attemptsLabel(int n) {
    const QString ar = n == 1 ? u"مرة واحدة"_s : n == 2 ? u"مرتين"_s : QString::number(n) + u" مرات"_s;
    const QString en = n == 1 ? u"Once"_s : QString::number(n) + u" times"_s;
    return trText(ar, en);
}

}  // namespace

SetupCouriersStep::SetupCouriersStep(QWidget* parent)
    : View(parent), commission_(setupAmountField(u"setup-commission"_s)),
      apply_(withKey(new QCheckBox, u"setup-apply-commission"_s)), code_(plainLabel(QString(), u"setup-company-code"_s)) {
    auto* commissionLabel = new QLabel;
    bindLabel(commissionLabel, commission_, u"عمولة المندوب على كل شحنة يسلمها"_s,
              u"Courier's commission per delivered shipment"_s);
    // Ticked from the start but hidden until showState reports at least one courier. While hidden,
    // applyToCurrent still returns true; courierChanges leaves the choice out when the courier
    // count is 0.
    apply_->setChecked(true);
    apply_->setVisible(false);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    couriersBold(code_);

    // Each chip is held twice: in this list, which is moved into the Wrap below, and in
    // attemptChips_, which chooseAttempts needs later to mark them.
    std::vector<LayoutItem> chips;
    for (int n = 1; n <= attemptChoices; ++n) {
        AppButton* chip = setupChoiceChip(u"setup-attempts-"_s + QString::number(n), [this, n] { chooseAttempts(n); });
        bindText(chip, [n] { return attemptsLabel(n); });
        attemptChips_.append(chip);
        chips.emplace_back(chip);
    }
    // Has to follow the loop, because it marks the chips already in attemptChips_. With the
    // initial value of 3, the third chip starts as chosen.
    chooseAttempts(attempts_);

    auto* send = withKey(new AppButton(QString(), [this] { sendInvite(); }, AppButtonVariant::secondary),
                         u"setup-invite-whatsapp"_s);
    auto* copy = withKey(new AppButton(QString(), [this] { copyInvite(); }, AppButtonVariant::tertiary),
                         u"setup-invite-copy"_s);
    for (AppButton* button : {send, copy}) button->setCompact(true);
    bindText(send, u"ابعت الدعوة على واتساب"_s, u"Send the invite on WhatsApp"_s);
    bindText(copy, u"انسخ الرسالة"_s, u"Copy the message"_s);

    auto* explanation = bindText(
        new QLabel,
        u"لو العميل مارديش أو طلب يأجل، الشحنة بتطلع تاني لوحدها. بعد العدد ده بتتقفل مرتجع لحد ما خدمة العملاء تكلم العميل وتعملها إعادة توزيع."_s,
        u"If the customer does not answer or asks to postpone, it goes out again by itself. After this many times it closes as a return until customer service talks to the customer and redistributes it."_s);
    explanation->setWordWrap(true);
    auto* inviteText = bindText(
        new QLabel, u"المندوب بيحمل تطبيق «ترفو مندوب» ويعمل حساب بكود الشركة، وإنت بتوافق عليه من «المناديب»."_s,
        u"Couriers install the «Tarvo Courier» app and sign up with your company code; you approve them from «Couriers»."_s);
    inviteText->setWordWrap(true);

    Column{setupTitle(bilingual(u"المناديب"_s, u"Couriers"_s)),
           setupLead(bilingual(u"العمولة دي بتتحط لكل مندوب جديد تلقائي، وتقدر تغيرها لأي مندوب لوحده."_s,
                               u"New couriers get this commission automatically; you can still change it per courier."_s)),
           setupCard(Column{commissionLabel, commission_, apply_}.spacing(AppSpace::s8).build()),
           setupCard(Column{couriersBold(bindText(new QLabel,
                                                  u"الشحنة تطلع مع المندوب كام مرة قبل ما تبقى مرتجع؟"_s,
                                                  u"How many times does a shipment go out before it becomes a return?"_s)),
                            explanation, Wrap{std::move(chips)}.spacing(AppSpace::s8)}
                         .spacing(AppSpace::s8)
                         .build()),
           setupCard(Column{couriersBold(bindText(new QLabel, u"ادعي مناديبك"_s, u"Invite your couriers"_s)), inviteText,
                            Row{bindText(new QLabel, u"كود الشركة: "_s, u"Company code: "_s), code_, Stretch{}},
                            Wrap{send, copy}.spacing(AppSpace::s8)}
                         .spacing(AppSpace::s8)
                         .build())}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // The checkbox text contains the courier count and is not bound to a text source like the
    // other labels, so it gets its first text here.
    retranslateUi();
}

// Overwrites whatever was typed or picked on the page. A missing commission empties the field,
// while a stored 0 shows as "0", so the two stay distinguishable. The count must be stored before
// retranslateUi, which writes it into the checkbox label.
void SetupCouriersStep::showState(const CompanySetupState& state) {
    const std::optional<double> commission = state.defaultCourierCommission();
    commission_->setText(commission ? setupPriceText(*commission) : QString());
    courierCount_ = state.courierCount;
    companyName_ = state.companyName;
    companyCode_ = state.companyCode;
    code_->setText(companyCode_);
    apply_->setVisible(courierCount_ > 0);
    chooseAttempts(state.maxDeliveryAttempts());
    retranslateUi();
}

QString SetupCouriersStep::commissionText() const { return commission_->text(); }

bool SetupCouriersStep::applyToCurrent() const { return apply_->isChecked(); }

void SetupCouriersStep::retranslateUi() {
    const QString count = QString::number(courierCount_);
    apply_->setText(trText(u"طبقها كمان على المناديب اللي عندك ("_s + count + u")"_s,
                           u"Also apply it to your current couriers ("_s + count + u")"_s));
}

// A stored value of 6 to 10 selects no chip and is sent back unchanged.
void SetupCouriersStep::chooseAttempts(int attempts) {
    // The value is kept even when it matches no chip; every chip is then unmarked and attempts()
    // still returns it. Chip n sits at index n - 1, so 3 marks attemptChips_[2]. All chips are
    // marked again on each call, so pressing the chosen one leaves it chosen.
    attempts_ = attempts;
    for (int n = 1; n <= attemptChips_.size(); ++n) markChoiceChip(attemptChips_[n - 1], n == attempts_);
}

// Built anew on each press from the name and code of the last showState call; before the first
// call both are empty.
QString SetupCouriersStep::invitation() const {
    return courierInvitation(companyName_, companyCode_, PublicSite::baseUrl() + appsRoute());
}

void SetupCouriersStep::sendInvite() {
    // The message is percent-encoded so that characters such as "&" or "#" stay inside the text
    // parameter: "&" becomes "%26". fromEncoded then takes the address as already encoded. The
    // link names no phone number, so the recipient is picked in WhatsApp.
    openOutsideLink(QUrl::fromEncoded("https://wa.me/?text=" + QUrl::toPercentEncoding(invitation())));
}

void SetupCouriersStep::copyInvite() {
    QGuiApplication::clipboard()->setText(invitation());
    AppSnackbars::info(this, trText(u"اتنسخت."_s, u"Copied."_s));
}

}  // namespace tarvo
