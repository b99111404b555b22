/*
 * Runs the delivery policy form as a stack of three pages: loading, failed with a retry, and the
 * form itself. load() fetches the policy and showForm() writes it into the widgets; form() reads
 * them back for save(), which sends the result through runChange(). loading_ and saving_ keep the
 * two apart: load() gives up while a save runs, and save() gives up while either runs.
 */
#include "features/admin/presentation/screens/delivery_policy_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/repositories/delivery_policy_repository.h"
#include "features/admin/presentation/providers/merchant_terms_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

// The three page indexes follow the order of the addWidget() calls in the constructor; load()
// switches pages by them.
constexpr int loadingPage = 0;
constexpr int failedPage = 1;
constexpr int formPageIndex = 2;
constexpr int policyCardWidth = 760;

// Binds both languages when the label is built, so no later method here has to set these texts
// again.
ThemedText* policyText(const QString& key, std::function<TextStyle()> style, const QString& ar, const QString& en) {
    auto* text = new ThemedText(key, std::move(style), 6);
    bindText(text, &ThemedText::setText, ar, en);
    return text;
}

// A full-width switch row: the title (bold unless `plain`), the subtitle under it when there is one,
// and the switch at the end, named by its title.
LayoutPlan switchRow(QCheckBox* toggle, const QString& titleAr, const QString& titleEn, const QString& subtitleAr = {},
                     const QString& subtitleEn = {}, bool plain = false) {
    // The label keys derive from the switch's object name, so it must be set before the switch
    // gets here. An object name of policy-otp gives policy-otp-title and policy-otp-subtitle.
    const QString key = toggle->objectName();
    auto* title = policyText(
        key + u"-title"_s,
        [plain] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            if (!plain) style.fontWeight = 700;
            return style;
        },
        titleAr, titleEn);
    // The check box has no text of its own, as the title is a separate label, so a screen reader
    // needs the title as the accessible name.
    bindText(toggle, &QWidget::setAccessibleName, titleAr, titleEn);
    std::vector<LayoutItem> texts{title};
    if (!subtitleAr.isEmpty())
        texts.emplace_back(policyText(
            key + u"-subtitle"_s, [] { return AppType::secondary(); }, subtitleAr, subtitleEn));
    return Row{Flex{1, Column{std::move(texts)}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, toggle}}.spacing(
        AppSpace::s12);
}

// The validator limits typing to the digits 0 to 9: typing 12.5 leaves 125, and a minus sign is
// refused. An empty field still passes and no range is checked. setText() bypasses the validator,
// so a loaded value appears as it is.
QLineEdit* digitsField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), field));
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    return field;
}

}  // namespace

// load() uses pages_ at once and the form's widgets when the reply arrives, so it is launched
// after all three pages have been built.
DeliveryPolicyScreen::DeliveryPolicyScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"delivery-policy-screen"_s);
    pages_ = new QStackedWidget;
    pages_->addWidget(withKey(new AppLoadingView, u"delivery-policy-loading"_s));
    // Starts with no message; load() sets one before it shows this page.
    error_ = withKey(new AppErrorView(QString(), [this] { launch(load(), "Loading the delivery policy"); }),
                     u"delivery-policy-error"_s);
    pages_->addWidget(error_);
    pages_->addWidget(formPage());
    Column{pages_}.attachTo(this);
    launch(load(), "Loading the delivery policy");
}

// Creates the widgets that form() and showForm() use and lays them out in one card. The two number
// fields and the five switches get their values later from load().
QWidget* DeliveryPolicyScreen::formPage() {
    otp_ = withKey(new QCheckBox, u"policy-otp"_s);
    minAmount_ = digitsField(u"policy-min-amount"_s);
    partial_ = withKey(new QCheckBox, u"policy-partial"_s);
    call_ = withKey(new QCheckBox, u"policy-call"_s);
    gps_ = withKey(new QCheckBox, u"policy-gps"_s);
    geofence_ = digitsField(u"policy-geofence"_s);
    ndr_ = withKey(new QCheckBox, u"policy-ndr"_s);
    connect(otp_, &QCheckBox::toggled, this, [this] { showOtpExtras(); });

    const auto hint = [](const QString& key, const QString& ar, const QString& en) {
        return policyText(
            key, [] { return AppType::caption(); }, ar, en);
    };
    // Built as one widget of its own, so that showOtpExtras() can hide the threshold, its hint and
    // the partial delivery switch together.
    otpExtras_ =
        Column{FormField{.control = minAmount_,
                         .label =
                             [] {
                                 // The label is a function so that the currency is read whenever
                                 // the text is made, rather than once when the form is built.
                                 return trText(u"اطلب الكود من مبلغ تحصيل ("_s, u"Min COD Threshold for Mandatory OTP ("_s) +
                                        AppCurrencyBuildContext().currencyLabel() + u")"_s;
                             }}
                   .layout(),
               hint(u"policy-min-amount-hint"_s, u"اكتب 0 عشان الكود يتطلب في كل الشحنات"_s,
                    u"Set 0 to require OTP on every delivery"_s),
               switchRow(partial_, u"اطلب الكود دايما في التسليم الجزئي"_s, u"Always Require OTP on Partial Deliveries"_s,
                         {}, {}, true)}
            .spacing(AppSpace::s8)
            .build();

    reload_ = withKey(new AppButton(
                          QString(), [this] { launch(load(), "Loading the delivery policy"); }, AppButtonVariant::secondary),
                      u"policy-reload"_s);
    bindText(reload_, u"تحديث"_s, u"Reload"_s);
    save_ = withKey(new AppButton(
                        QString(), [this] { launch(save(), "Saving the delivery policy"); }, AppButtonVariant::primary),
                    u"policy-save"_s);
    bindText(save_, u"حفظ الإعدادات"_s, u"Save Policy"_s);
    save_->setIcon(materialIcon(u"verified_user"_s, [] { return AppPalette::white; }));

    auto* card = withKey(new AppSectionCard, u"delivery-policy-card"_s);
    card->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    card->setChild(
        Column{policyText(
                   u"policy-title"_s, [] { return AppType::pageTitle(); }, u"حماية التسليم ومنع تلاعب المناديب"_s,
                   u"Anti-Fraud Delivery & Courier Safeguards"_s),
               policyText(
                   u"policy-description"_s, [] { return AppType::secondary(); },
                   u"شغل التأكيدات دي قبل ما المندوب يقفل الشحنة أو يسجل إنها ما اتسلمتش، عشان تحمي فلوس التحصيل وتقلل المرتجعات الوهمية."_s,
                   u"Enforce verification guards before couriers complete high-value COD deliveries or mark shipments as failed."_s),
               new ThemeDivider,
               switchRow(otp_, u"كود تأكيد للعميل على واتساب"_s, u"Require WhatsApp OTP Verification"_s,
                         u"العميل بيوصله كود من 6 أرقام على واتساب الشركة، والمندوب لازم يكتبه قبل التسليم."_s,
                         u"Send a 6-digit OTP to the recipient via your company WhatsApp session."_s),
               otpExtras_,
               new ThemeDivider,
               switchRow(call_, u"ممنوع يسجل \"مبيردش / مؤجل / رفض\" من غير ما يتصل"_s,
                         u"Require Logged Call Before Failed / Rescheduled"_s,
                         u"ترفو مش هتقبل إن الشحنة ما اتسلمتش إلا لو المندوب اتصل بالعميل أو كلمه واتساب من التطبيق في آخر ساعتين."_s,
                         u"Rejects failed delivery attempts unless the courier initiated a call/WhatsApp from the app within 2 hours."_s),
               switchRow(gps_, u"سجل مكان المندوب عند التسليم أو الفشل"_s, u"Require GPS Coordinates on Delivery Actions"_s,
                         u"بيتسجل مكان المندوب على الخريطة مع كل تسليم أو محاولة ما نجحتش."_s,
                         u"Captures courier foreground GPS latitude/longitude on every completed or failed attempt."_s),
               FormField{.control = geofence_,
                         .label = bilingual(u"نبهني لو المندوب بعيد عن العميل أكتر من (متر)"_s,
                                            u"Geofence Warning Distance (meters)"_s)}
                   .layout(),
               hint(u"policy-geofence-hint"_s, u"من 50 لحد 5000 متر (العادي 500)"_s,
                    u"Allowed range: 50 to 5000 meters (default 500m)"_s),
               new ThemeDivider,
               switchRow(ndr_, u"ابعت رسالة للعميل لما الشحنة ما تتسلمش"_s,
                         u"Auto-Send Customer NDR Verification via WhatsApp"_s,
                         u"العميل بيوصله لينك يأكد منه ميعاد جديد، أو يبلغ إن المندوب ما اتصلش بيه."_s,
                         u"Sends a direct web link to the recipient to confirm rescheduling or report \"courier never called\" immediately."_s),
               Row{Stretch{}, reload_, save_}.spacing(AppSpace::s12)}
            .spacing(AppSpace::s16)
            .build());
    // The stretch under the card takes the spare height, which keeps the card at the top of a tall
    // window.
    auto* body = withKey(new AppPageBody(Column{card, Stretch{}}.build(), policyCardWidth), u"delivery-policy-body"_s);
    body->setContentPadding(QMargins(AppSpace::s20, AppSpace::s20, AppSpace::s20, AppSpace::s20));
    // A new check box is unchecked and has sent no toggled signal, so the extras have to be hidden
    // here once.
    showOtpExtras();
    return body;
}

// Hides the extras without clearing them: form() still reads their values, and they are unchanged
// when the switch is turned on again.
void DeliveryPolicyScreen::showOtpExtras() { otpExtras_->setVisible(otp_->isChecked()); }

// The two numbers are passed as typed text, possibly empty; save() gets the values that go out
// from asSent().
DeliveryPolicyForm DeliveryPolicyScreen::form() const {
    return DeliveryPolicyForm{.otpEnabled = otp_->isChecked(),
                              .otpRequiredPartial = partial_->isChecked(),
                              .requireCallBeforeFail = call_->isChecked(),
                              .requireGpsOnDelivery = gps_->isChecked(),
                              .ndrWhatsappEnabled = ndr_->isChecked(),
                              .minCodAmount = minAmount_->text(),
                              .geofenceMeters = geofence_->text()};
}

// Overwrites the whole form, unsaved edits included. setChecked() signals only a change of state,
// so the last call sets the extras even when the switch already had the loaded value.
void DeliveryPolicyScreen::showForm(const DeliveryPolicyForm& form) {
    otp_->setChecked(form.otpEnabled);
    partial_->setChecked(form.otpRequiredPartial);
    call_->setChecked(form.requireCallBeforeFail);
    gps_->setChecked(form.requireGpsOnDelivery);
    ndr_->setChecked(form.ndrWhatsappEnabled);
    minAmount_->setText(form.minCodAmount);
    geofence_->setText(form.geofenceMeters);
    showOtpExtras();
}

// Disables Reload because a load would replace the fields during a save; load() tests saving_ as
// well. The save button is handed to runChange() separately.
void DeliveryPolicyScreen::setSaving(bool saving) {
    saving_ = saving;
    reload_->setEnabled(!saving);
}

// The QPointer is tested after the await, in the handler too, because the screen can be destroyed
// while the request runs. loaded_ runs after either outcome.
QCoro::Task<> DeliveryPolicyScreen::load() {
    if (saving_) co_return;
    QPointer self(this);
    loading_ = true;
    // Besides showing progress, this takes Reload and the retry out of reach, as they sit on the
    // other two pages. A second load therefore cannot be started from them.
    pages_->setCurrentIndex(loadingPage);
    const auto repository = read(deliveryPolicyRepositoryProvider);
    try {
        const Json policy = co_await repository->load();
        if (!self) co_return;
        showForm(DeliveryPolicyForm::fromJson(policy));
        pages_->setCurrentIndex(formPageIndex);
    } catch (...) {
        if (!self) co_return;
        // Has to be made inside the handler, where std::current_exception() still refers to the
        // failure.
        error_->setMessage(friendlyErrorMessage(std::current_exception()));
        pages_->setCurrentIndex(failedPage);
    }
    loading_ = false;
    if (loaded_) loaded_();
}

// Returns while a load is running, because the fields may be about to be replaced by its reply.
QCoro::Task<> DeliveryPolicyScreen::save() {
    if (saving_ || loading_) co_return;
    QPointer self(this);
    // A snapshot taken before the request. The lambda given to runChange() refers to it and to
    // repository, and both live in this coroutine until that await ends.
    const DeliveryPolicyForm typed = form();
    const auto repository = read(deliveryPolicyRepositoryProvider);
    const auto change = co_await runChange(
        this,
        {.busy = save_,
         .setBusy = [this](bool busy) { setSaving(busy); },
         .success = bilingual(u"تم حفظ إعدادات حماية التسليم"_s, u"Delivery anti-fraud policy saved"_s)},
        [&] { return repository->save(typed.toJson()); });
    // On a failure the fields keep what was typed, so the user can correct it and save again.
    if (!self || !change.succeeded()) co_return;
    // The fields show what was sent, also where the amount or the distance was replaced or held in range.
    const DeliveryPolicyForm sent = typed.asSent();
    // Only the two number fields are written back; the switches have no range to be held in.
    minAmount_->setText(sent.minCodAmount);
    geofence_->setText(sent.geofenceMeters);
}

}  // namespace tarvo
