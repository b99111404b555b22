/*
 * Shows the form that adds or edits a webhook endpoint and saves what was entered. The opening
 * function builds the form, gives its two buttons to the dialog and waits until the dialog closes.
 * The constructor fills the fields and the list of ticked events from the endpoint or from the
 * defaults, and from then on the check boxes keep that list current. Saving validates the fields,
 * locks the dialog, calls create or update on the controller, and closes the dialog only after a
 * success. Whether an endpoint was given decides the mode throughout.
 */
#include "features/admin/presentation/integrations/webhook_endpoint_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integration_card_parts.h"
#include "features/admin/presentation/integrations/webhook_rules.h"
#include "features/admin/presentation/providers/partner_integration_controller.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr qreal eventCodeSize = 13;
constexpr int eventDescriptionIndent = 28;
constexpr int eventDescriptionLines = 2;

QIcon endpointFieldIcon(const QString& name) {
    return materialIcon(name, [] { return AppColors::textSubOn(); });
}

}  // namespace

// The order of the steps matters: `ticked_` is filled before the event lines read it, and both
// secret actions exist before `showSecret` touches them.
WebhookEndpointForm::WebhookEndpointForm(std::optional<PartnerWebhookEndpoint> endpoint, QWidget* opener,
                                         QWidget* parent)
    : ConsumerView(parent),
      endpoint_(std::move(endpoint)),
      opener_(opener),
      name_(withKey(new QLineEdit, u"webhook-name-field"_s)),
      url_(withKey(new QLineEdit, u"webhook-url-field"_s)),
      secret_(withKey(new QLineEdit, u"webhook-secret-field"_s)),
      nameError_(fieldErrorLine(u"webhook-name-error"_s)),
      urlError_(fieldErrorLine(u"webhook-url-error"_s)),
      secretError_(fieldErrorLine(u"webhook-secret-error"_s)),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"webhook-cancel"_s)),
      save_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"webhook-save"_s)) {
    setObjectName(u"webhook-endpoint-form"_s);
    const bool editing = isEditing();
    // When editing, the secret field is left empty on purpose: `submit` reads an empty field as
    // "keep the current secret".
    if (editing) {
        name_->setText(endpoint_->name);
        url_->setText(endpoint_->url);
        ticked_ = endpoint_->subscribedEvents;
    } else {
        secret_->setText(newSigningSecret());
        ticked_ = defaultWebhookEvents();
    }
    bindText(name_, u"مثلا: متجرنا الأساسي"_s, u"For example: our main store"_s);
    url_->setPlaceholderText(u"https://your-store.com/webhooks/tarvo"_s);
    url_->setLayoutDirection(Qt::LeftToRight);
    // This is only a hint to input methods such as on-screen keyboards; what may be saved is
    // decided by `checkEndpointUrl`.
    url_->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    url_->addAction(endpointFieldIcon(u"lock"_s), QLineEdit::LeadingPosition);
    secret_->setPlaceholderText(signingSecretPrefix() + u"xxxxxxxxxxxxxxxx"_s);
    secret_->setLayoutDirection(Qt::LeftToRight);
    secret_->addAction(endpointFieldIcon(u"vpn_key"_s), QLineEdit::LeadingPosition);
    reveal_ = secret_->addAction(QIcon(), QLineEdit::TrailingPosition);
    reveal_->setObjectName(u"webhook-secret-reveal"_s);
    // The echo mode itself is the record of whether the secret is shown, so there is no separate
    // flag to keep in step.
    connect(reveal_, &QAction::triggered, this, [this] { showSecret(secret_->echoMode() != QLineEdit::Normal); });
    copy_ = secret_->addAction(endpointFieldIcon(u"content_copy"_s), QLineEdit::TrailingPosition);
    copy_->setObjectName(u"webhook-secret-copy"_s);
    // `text()` returns the real characters even while the field is masked, so copying works
    // without revealing. Trimming gives the same value that `submit` sends.
    connect(copy_, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(secret_->text().trimmed()); });
    // Must follow the creation of `reveal_` and `copy_`, because it ends in `retranslateUi`, which
    // sets the texts of both.
    showSecret(false);

    std::vector<LayoutItem> lines{
        FormField{.control = name_,
                  .label = bilingual(u"اسم الرابط أو النظام اللي هيستلم *"_s, u"Name of the link or the receiving system *"_s),
                  .error = nameError_}
            .layout(),
        FormField{.control = url_, .label = bilingual(u"الرابط (HTTPS) *"_s, u"Link (HTTPS) *"_s), .error = urlError_}
            .layout(),
        FormField{.control = secret_,
                  .label = editing ? bilingual(u"مفتاح التوقيع السري (سيبه فاضي عشان يفضل زي ما هو)"_s,
                                               u"Secret signing key (leave it empty to keep it as it is)"_s)
                                   : bilingual(u"مفتاح التوقيع السري (HMAC) *"_s, u"Secret signing key (HMAC) *"_s),
                  .error = secretError_}
            .layout()};
    auto* heading = new ThemedText(u"webhook-events-heading"_s, [] { return AppType::cardTitle(); }, 2);
    bindText(heading, &ThemedText::setText, u"الأحداث اللي عايز توصلك إشعاراتها:"_s,
             u"The events you want to be notified of:"_s);
    lines.emplace_back(heading);
    for (const WebhookEvent& event : webhookEvents())
        lines.emplace_back(eventLine(event.code, event.descriptionAr, event.descriptionEn));
    Column{std::move(lines)}.spacing(AppSpace::s12).attachTo(this);

    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    if (editing)
        bindText(save_, u"حفظ التعديلات"_s, u"Save changes"_s);
    else
        bindText(save_, u"إضافة الرابط"_s, u"Add the link"_s);
    // `submit` is a coroutine, so the press handler starts it through `launch` and returns at
    // once.
    save_->setOnPressed([this] { launch(submit(), "Saving a webhook endpoint"); });
    retranslateUi();
}

// Builds the check box and description of one event and ties the box to `ticked_`. An endpoint's
// code that `webhookEvents()` does not list gets no box; it stays in `ticked_` and is sent back
// with the save.
QWidget* WebhookEndpointForm::eventLine(const QString& code, const QString& descriptionAr, const QString& descriptionEn) {
    auto* box = withKey(new QCheckBox(code), u"webhook-event-"_s + code);
    box->setFont(monospacedStyle(eventCodeSize, std::nullopt, true).toFont(box->font()));
    // Set before the signal is connected, so the initial tick does not run the handler and change
    // the order of `ticked_`.
    box->setChecked(ticked_.contains(code));
    connect(box, &QCheckBox::toggled, this, [this, code](bool on) {
        // Removing first keeps at most one copy of a code. A code that is ticked again moves to
        // the end: from created, delivered, returned, unticking and reticking created gives
        // delivered, returned, created.
        ticked_.removeAll(code);
        if (on) ticked_.append(code);
    });
    auto* description =
        new ThemedText(u"webhook-event-description"_s, [] { return AppType::caption(); }, eventDescriptionLines);
    bindText(description, &ThemedText::setText, descriptionAr, descriptionEn);
    auto* line = Column{Row{box, Stretch{}}, Row{Space{eventDescriptionIndent}, Flex{1, description}}}.spacing(AppSpace::s2).build();
    return line;
}

// The icon shows what the next press does, so a visible secret gets `visibility_off`. The tooltip
// depends on the echo mode as well, hence the call to `retranslateUi` after the mode is set.
void WebhookEndpointForm::showSecret(bool shown) {
    secret_->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    reveal_->setIcon(endpointFieldIcon(shown ? u"visibility_off"_s : u"visibility"_s));
    retranslateUi();
}

// Sets just the texts of the two secret actions; the others were given through `bindText` or as
// bilingual labels. Reading the echo mode here keeps the right wording after a language switch as
// well as after a reveal.
void WebhookEndpointForm::retranslateUi() {
    const bool shown = secret_->echoMode() == QLineEdit::Normal;
    reveal_->setToolTip(shown ? trText(u"إخفاء المفتاح"_s, u"Hide the key"_s) : trText(u"إظهار المفتاح"_s, u"Show the key"_s));
    reveal_->setText(reveal_->toolTip());
    copy_->setToolTip(trText(u"نسخ المفتاح"_s, u"Copy the key"_s));
    copy_->setText(copy_->toolTip());
}

// Nothing is sent until the three fields pass and at least one event is ticked. From there the
// dialog is locked, the change is awaited, and the form is touched again only if it still exists.
QCoro::Task<> WebhookEndpointForm::submit() {
    const bool editing = isEditing();
    const FormField fields[] = {
        {.control = name_, .error = nameError_, .check = [this] { return checkEndpointName(name_->text()); }},
        {.control = url_, .error = urlError_, .check = [this] { return checkEndpointUrl(url_->text()); }},
        {.control = secret_,
         .error = secretError_,
         .check = [this, editing] { return checkSigningSecret(secret_->text(), !editing); }}};
    // Every check runs, so each field shows its own message.
    bool valid = true;
    // `validate()` has to stand on the left of `&&`: the other way round, a missing name would
    // short-circuit the checks of the address and the secret.
    for (const FormField& field : fields) valid = field.validate() && valid;
    if (!valid) co_return;
    // The events have no error line of their own, so this message is a snackbar, shown only once
    // the fields are in order.
    if (ticked_.isEmpty()) {
        AppSnackbars::error(this, trText(u"اختار حدث واحد على الأقل"_s, u"Choose at least one event"_s));
        co_return;
    }
    // The checks trim too, so the text that passed is the text that is sent. The copies live in
    // the coroutine frame and stay valid while it is suspended.
    const QString name = name_->text().trimmed();
    const QString url = url_->text().trimmed();
    const QString secret = secret_->text().trimmed();
    // The form can be destroyed while the save is awaited. This pointer then turns null, whereas
    // `this` would dangle.
    const QPointer<WebhookEndpointForm> self(this);
    PartnerIntegrationController& controller = read(partnerIntegrationControllerProvider.notifier());
    // No success text is given here, because the outcome is shown on the opener after the dialog
    // has closed.
    const ChangeStep step{.busy = save_,
                          .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); },
                          .failurePrefix = bilingual(u"ما اتحفظش: "_s, u"Not saved: "_s)};
    // Locked before the await and unlocked right after it, on failure too, so that a failed save
    // leaves a dialog the user can still close.
    AppDialog::lockClosing(this, true);
    // Capturing by reference works because the locals belong to this coroutine's frame, which
    // lives until the awaited change is done.
    const auto change = co_await runChange(this, step, [&] {
        if (!editing)
            return controller.createWebhookEndpoint(
                {.name = name, .signingSecret = secret, .subscribedEvents = ticked_, .url = url});
        // An empty secret is sent as `nullopt`, not as an empty string, which sets "leave it as it
        // is" apart from a new value.
        return controller.updateWebhookEndpoint(
            endpoint_->id, {.name = name,
                            .signingSecret = secret.isEmpty() ? std::nullopt : std::optional(secret),
                            .subscribedEvents = ticked_,
                            .url = url});
    });
    // Has to come before any use of a member or of `this`.
    if (!self) co_return;
    AppDialog::lockClosing(this, false);
    if (!change.succeeded()) co_return;
    AppDialog::dismissHolding(this);
    // A snackbar of the dialog would go with it, so the page that opened it shows the outcome.
    AppSnackbars::success(opener_, editing ? trText(u"رابط الويبهوك اتعدل"_s, u"The webhook link was changed"_s)
                                           : trText(u"رابط الويبهوك اتضاف"_s, u"The webhook link was added"_s));
}

// `context` serves twice: the dialog is run over it, and the form keeps it as the opener that
// shows the snackbar of a successful save.
QCoro::Task<> showWebhookEndpointDialog(QWidget* context, std::optional<PartnerWebhookEndpoint> endpoint) {
    const bool editing = endpoint.has_value();
    auto* form = new WebhookEndpointForm(std::move(endpoint), context);
    AppDialogParts parts;
    parts.title = editing ? trText(u"تعديل رابط الويبهوك"_s, u"Edit the webhook link"_s)
                          : trText(u"إضافة رابط ويبهوك جديد"_s, u"Add a new webhook link"_s);
    parts.content = form;
    parts.actions = {form->cancelButton(), form->saveButton()};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"webhook"_s, [] { return AppPalette::blue600; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
