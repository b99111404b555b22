/*
 * Collects the name, scopes and validity of a new key and sends them to the partner integration
 * controller. The constructor builds the fields from the shared scope and validity tables, and
 * each checkbox keeps the list of ticked codes up to date as it is toggled. Pressing create runs
 * submit, which checks the entries, locks the dialog, awaits the controller and, on success,
 * closes the dialog with the created key. That value is what showCreateApiKeyDialog, which wraps
 * the form in a dialog, hands back to its caller.
 */
#include "features/admin/presentation/integrations/create_api_key_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/app_timing_providers.h"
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
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/partner_key_rules.h"
#include "features/admin/presentation/providers/partner_integration_controller.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int scopeExplanationIndent = 28;
constexpr int scopeExplanationLines = 3;
constexpr int expiryIconSize = 20;

ThemedText* keyFormHeading(const QString& key, const QString& ar, const QString& en) {
    auto* text = new ThemedText(key, [] { return AppType::cardTitle(); });
    bindText(text, &ThemedText::setText, ar, en);
    return text;
}

// An empty result means the name is valid. The text is trimmed first, so a name of spaces alone is
// refused; submit trims again before sending, so what is checked is what is sent.
QString keyNameCheck(const QLineEdit* name) {
    return name->text().trimmed().isEmpty() ? trText(u"اسم المفتاح مطلوب"_s, u"The key name is required"_s) : QString();
}

}  // namespace

// The default scopes must be in ticked_ before the body runs, because scopeLine reads it to set
// each box's first state.
CreateApiKeyForm::CreateApiKeyForm(QWidget* parent)
    : ConsumerView(parent),
      name_(withKey(new QLineEdit, u"api-key-name-field"_s)),
      nameError_(fieldErrorLine(u"api-key-name-error"_s)),
      expiry_(withKey(new QComboBox, u"api-key-expiry"_s)),
      ticked_(defaultPartnerScopes()),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"api-key-cancel"_s)),
      create_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"api-key-create"_s)) {
    setObjectName(u"create-api-key-form"_s);
    bindText(name_, u"مثلا: نظام الأفلييت أو متجر Shopify"_s, u"For example: the affiliate system or a Shopify store"_s);
    std::vector<LayoutItem> lines{
        FormField{.control = name_,
                  .label = bilingual(u"اسم المفتاح أو النظام المربوط *"_s, u"Key name or connected system *"_s),
                  .error = nameError_}
            .layout(),
        keyFormHeading(u"api-key-scopes-keyFormHeading"_s, u"الصلاحيات:"_s, u"Permissions:"_s)};
    for (const PartnerScope& scope : partnerScopes()) lines.emplace_back(scopeLine(scope));
    // Items are added without text and carry their number of days as data. retranslateUi fills in
    // the texts by position, so the items must stay in the order of expiryChoices().
    for (const ExpiryChoice& choice : expiryChoices()) expiry_->addItem(QString(), choice.days);
    expiry_->setCurrentIndex(0);
    lines.emplace_back(keyFormHeading(u"api-key-expiry-keyFormHeading"_s, u"مدة الصلاحية:"_s, u"Validity period:"_s));
    lines.emplace_back(Row{Align{Qt::AlignVCenter, new TintedIconView(materialIcon(u"timer"_s, [] {
                                                                           return AppColors::textSubOn();
                                                                       }),
                                                                       expiryIconSize, [] { return AppColors::textSubOn(); })},
                           Flex{1, expiry_}}
                           .spacing(AppSpace::s8));
    Column{std::move(lines)}.spacing(AppSpace::s12).attachTo(this);

    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    bindText(create_, u"إنشاء المفتاح"_s, u"Create key"_s);
    create_->setOnPressed([this] { launch(submit(), "Creating an API key"); });
    // The validity items are still blank at this point; this call gives them their first texts.
    retranslateUi();
}

QWidget* CreateApiKeyForm::scopeLine(const PartnerScope& scope) {
    const QString code = scope.code;
    auto* box = withKey(new QCheckBox, u"api-key-scope-"_s + code);
    bindText(box, scope.titleAr, scope.titleEn);
    box->setChecked(ticked_.contains(code));
    // Connected after setChecked, so setting the first state does not run this handler and reorder
    // the defaults.
    connect(box, &QCheckBox::toggled, this, [this, code](bool on) {
        // Removing before adding keeps a code from appearing twice. A scope unticked and ticked
        // again moves to the end: from read, write, quote, toggling read twice gives write, quote,
        // read.
        ticked_.removeAll(code);
        if (on) ticked_.append(code);
    });
    auto* explanation = new ThemedText(u"api-key-scope-explanation"_s, [] { return AppType::caption(); }, scopeExplanationLines);
    bindText(explanation, &ThemedText::setText, scope.explanationAr, scope.explanationEn);
    return Column{box, Row{Space{scopeExplanationIndent}, Flex{1, explanation}}}.spacing(AppSpace::s2).build();
}

void CreateApiKeyForm::retranslateUi() {
    const QList<ExpiryChoice>& choices = expiryChoices();
    // Bounded by both counts, so a call made while the box holds fewer items than the table
    // touches just those present.
    for (int i = 0; i < choices.size() && i < expiry_->count(); ++i)
        expiry_->setItemText(i, trText(choices[i].textAr, choices[i].textEn));
}

QCoro::Task<> CreateApiKeyForm::submit() {
    // Made anew for each press, with the same field and error line as the one laid out in the
    // constructor, but with the check that validate() runs.
    const FormField name{.control = name_, .error = nameError_, .check = [this] { return keyNameCheck(name_); }};
    if (!name.validate()) co_return;
    if (ticked_.isEmpty()) {
        AppSnackbars::error(this, trText(u"اختار صلاحية واحدة على الأقل"_s, u"Choose at least one permission"_s));
        co_return;
    }
    // The validity counts from the moment create is pressed, not from when the dialog opened. The
    // chosen item's data is the number of days, and 0 gives no expiry.
    const std::optional<QDateTime> expiry = keyExpiryAfter(read(clockProvider)(), expiry_->currentData().toInt());
    // The form can be destroyed while the creation is awaited, so this pointer is tested before
    // any member is used again.
    const QPointer<CreateApiKeyForm> self(this);
    PartnerIntegrationController& controller = read(partnerIntegrationControllerProvider.notifier());
    // Locked before the first suspension, so that the dialog cannot be dismissed while a key is
    // being made whose secret still has to be shown.
    AppDialog::lockClosing(this, true);
    // The create button is handed over as the busy one, and cancel is disabled alongside it
    // through setBusy. The reference captures reach locals in this coroutine's frame, which stays
    // alive while it waits here.
    const auto change = co_await runChange(
        this,
        {.busy = create_,
         .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); },
         .failurePrefix = bilingual(u"المفتاح ما اتعملش: "_s, u"The key was not created: "_s)},
        [&] { return controller.createApiKey(name_->text().trimmed(), ticked_, expiry); });
    if (!self) co_return;
    // Unlocked on success and failure alike; otherwise a failed creation would leave a dialog that
    // cannot be closed.
    AppDialog::lockClosing(this, false);
    if (change.succeeded()) AppDialog::closeWith(this, change.value());
}

QCoro::Task<std::optional<PartnerCreatedApiKey>> showCreateApiKeyDialog(QWidget* context) {
    auto* form = new CreateApiKeyForm;
    AppDialogParts parts;
    parts.title = trText(u"إنشاء مفتاح ربط API جديد"_s, u"Create a new API integration key"_s);
    parts.content = form;
    // The form creates these buttons and wires their presses but leaves them out of its own
    // layout, so the dialog places them among its actions.
    parts.actions = {form->cancelButton(), form->createButton()};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"vpn_key"_s, [] { return AppPalette::blue600; });
    co_return co_await AppDialog::run<PartnerCreatedApiKey>(context, std::move(parts));
}

}  // namespace tarvo
