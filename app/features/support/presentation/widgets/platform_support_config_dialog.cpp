/*
 * Shows and edits the support settings: the assistant switch, the Intercom app id and the identity
 * secret. Construction builds a spinner page and a form page and launches load(), which fills the
 * form or leaves an error with a retry button; save() sends the form and dismisses the dialog on
 * success. Both are coroutines that record their progress in shared flags and then call
 * showState(), which derives the page, the buttons, the error line and the closing lock from those
 * flags. Saving does nothing until a load has succeeded.
 */
#include "features/support/presentation/widgets/platform_support_config_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/error_text_form.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "features/support/data/models/platform_support_config.h"
#include "features/support/data/repositories/platform_support_config_repository.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int spinnerHeight = 120;

// A field for Latin keys and ids, kept left to right even in the Arabic interface. The leading
// icon follows the field's own direction, so it sits on the left in both languages.
QLineEdit* leftToRightField(const QString& key, const QString& icon) {
    auto* field = withKey(new QLineEdit, key);
    field->setLayoutDirection(Qt::LeftToRight);
    field->addAction(materialIcon(icon, [] { return AppPalette::slate500; }), QLineEdit::LeadingPosition);
    return field;
}

QLabel* hintLine(const QString& key) {
    QLabel* line = plainLabel(QString(), key);
    line->setWordWrap(true);
    line->setFont(AppType::caption().toFont());
    return line;
}

}  // namespace

PlatformSupportConfigDialog::PlatformSupportConfigDialog(QWidget* parent)
    : ConsumerView(parent),
      pages_(new QStackedWidget),
      spinner_(new AppLoadingView),
      enabled_(withKey(new QCheckBox, u"support-assistant-enabled"_s)),
      appId_(leftToRightField(u"support-app-id"_s, u"key"_s)),
      secret_(leftToRightField(u"support-secret"_s, u"shield"_s)),
      clear_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"support-clear-secret"_s)),
      error_(withKey(plainLabel(QString(), u"support-error"_s), u"support-error"_s)),
      reload_(withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"support-reload"_s)),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"support-cancel"_s)),
      save_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"support-save"_s)) {
    setObjectName(u"platform-support-config"_s);
    spinner_->setFixedHeight(spinnerHeight);
    bindText(enabled_, u"تفعيل مساعد ترفو الذكي على الموقع العام"_s, u"Enable Tarvo Smart Assistant on Public Website"_s);
    appId_->setPlaceholderText(u"e.g. a1b2c3d4"_s);
    // The secret is typed blind and never filled in from the backend.
    secret_->setEchoMode(QLineEdit::Password);
    // Asks on-screen keyboards not to store the secret, suggest words for it or capitalise it.
    secret_->setInputMethodHints(Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    QLabel* appIdHint = bindText(hintLine(u"support-app-id-hint"_s), u"سيبه فاضي لو هتستخدم مساعد ترفو المدمج بس."_s,
                                 u"Leave blank to use only the built-in grounded Tarvo Assistant."_s);
    bindText(clear_, u"مسح مفتاح التحقق المحفوظ"_s, u"Clear stored HMAC secret"_s);
    clear_->setIcon(materialIcon(u"delete"_s, [] { return AppPalette::red500; }));
    // Clearing runs through the same save(), so the app id and the switch are sent as they stand
    // along with it.
    clear_->setOnPressed([this] { launch(save(true), "Clearing the support secret"); });
    error_->setWordWrap(true);
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, QColor::fromRgba(AppPalette::red500));
    error_->setPalette(red);
    bindText(reload_, u"إعادة المحاولة"_s, u"Retry"_s);
    reload_->setIcon(glyphIcon(AppGlyph::refresh));
    reload_->setOnPressed([this] { launch(load(), "Reloading the support settings"); });
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    bindText(save_, u"حفظ الإعدادات"_s, u"Save Configuration"_s);
    save_->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    save_->setOnPressed([this] { launch(save(false), "Saving the support settings"); });

    // cancel_ and save_ are left out of the form: showPlatformSupportConfigDialog() hands them to
    // the dialog as its actions.
    auto* form = Column{enabled_,
                        labelledField(Column{appId_, appIdHint}.spacing(AppSpace::s4).build(),
                                      u"معرف تطبيق Intercom (App ID)"_s, u"Intercom Workspace App ID"_s),
                        labelledField(secret_, u"مفتاح التحقق من الهوية (Identity Verification Secret)"_s,
                                      u"Intercom Identity Verification Secret (HMAC)"_s),
                        Align{Qt::AlignLeading, clear_}, error_, Align{Qt::AlignLeading, reload_}}
                     .spacing(AppSpace::s12)
                     .build();
    // The order matters: showState() picks the spinner as page 0 and the form as page 1.
    pages_->addWidget(spinner_);
    pages_->addWidget(form);
    Column{pages_}.attachTo(this);
    retranslateUi();
    showState();
    launch(load(), "Loading the support settings");
}

// The placeholder depends on secretStored_ as well as on the language, so showState() calls this
// after each change of state. It tells whether a secret is stored without showing any of it.
void PlatformSupportConfigDialog::retranslateUi() {
    secret_->setPlaceholderText(secretStored_ ? trText(u"المفتاح محفوظ ومشفر. اكتب مفتاح جديد لو عايز تغيره"_s,
                                                       u"Encrypted secret stored — enter new value to replace"_s)
                                              : trText(u"اختياري (موصى به)"_s, u"Optional (recommended)"_s));
}

// Derives the controls from loading_, loaded_, saving_, secretStored_ and the error text, so a
// change to any of them must be followed by a call. After a failed load, for example, loading_ and
// loaded_ are both false: the form appears with the error and the retry button, while saving stays
// disabled.
void PlatformSupportConfigDialog::showState() {
    pages_->setCurrentIndex(loading_ ? 0 : 1);
    clear_->setVisible(secretStored_);
    clear_->setEnabled(!saving_ && loaded_);
    // Needs loaded_, so that the blank form left by a failed load can't be saved over the stored
    // settings.
    save_->setEnabled(!loading_ && !saving_ && loaded_);
    cancel_->setEnabled(!saving_);
    reload_->setVisible(!loading_ && !loaded_);
    // Goes by the text alone, so the callers set or clear the error before they call showState().
    error_->setVisible(!error_->text().isEmpty());
    // While a save runs the dialog is locked against closing, to match the disabled cancel button.
    AppDialog::lockClosing(this, saving_);
    retranslateUi();
}

// Runs at construction and again from the retry button. A success sets loaded_, which hides that
// button and opens saving; a failure leaves the fields as they were.
QCoro::Task<> PlatformSupportConfigDialog::load() {
    // The dialog can be closed while the request is pending, since cancel_ stays enabled during a
    // load. The pointer is kept in the coroutine and turns null when the dialog is destroyed, so
    // it is tested after the wait, on success and on failure alike, before any member is touched.
    QPointer<PlatformSupportConfigDialog> self(this);
    loading_ = true;
    error_->clear();
    showState();
    try {
        // The temporary repository lives until the whole co_await expression is done, so it
        // outlasts the suspension.
        const PlatformSupportConfig config = co_await PlatformSupportConfigRepository().load();
        if (!self) co_return;
        appId_->setText(config.intercomAppId);
        // Only whether a secret exists is taken over; the secret field itself is left alone.
        secretStored_ = config.hasIdentitySecret;
        enabled_->setChecked(config.assistantEnabled);
        loaded_ = true;
    } catch (...) {
        if (!self) co_return;
        // The error's own text form: a backend failure names its code, status and request id only.
        error_->setText(trText(u"مش قادرين نحمل الإعدادات: "_s, u"Could not load the settings: "_s) +
                        errorTextForm(std::current_exception()));
    }
    // Reached after success and failure alike, so the spinner gives way to the form in both cases.
    loading_ = false;
    showState();
}

QCoro::Task<> PlatformSupportConfigDialog::save(bool clearSecret) {
    // One save at a time: saving_ is set before the first wait, so a second press while one is
    // pending ends here.
    if (saving_ || !loaded_) co_return;
    QPointer<PlatformSupportConfigDialog> self(this);
    saving_ = true;
    error_->clear();
    showState();
    (clearSecret ? static_cast<PaintedButton*>(clear_) : save_)->setLoading(true);
    // Gathered before the wait, so whatever is edited while the request is pending isn't part of
    // this save.
    const PlatformSupportConfigChange change{appId_->text(), secret_->text(), clearSecret, enabled_->isChecked()};
    try {
        co_await PlatformSupportConfigRepository().save(change);
        if (!self) co_return;
        // Reset and shown before the dismissal, so the closing lock is already lifted when the
        // dialog is told to go.
        saving_ = false;
        showState();
        AppSnackbars::success(window(), trText(u"تم حفظ إعدادات المساعد و Intercom Fin"_s,
                                               u"Smart Assistant & Intercom Fin configuration saved"_s));
        AppDialog::dismissHolding(this);
        co_return;
    } catch (...) {
        if (!self) co_return;
        // The dialog stays open with the typed values in place, so the user can press save again;
        // showState() below brings the message into view.
        error_->setText(trText(u"مش قادرين نحفظ الإعدادات: "_s, u"Could not save the settings: "_s) +
                        errorTextForm(std::current_exception()));
    }
    // Reached only after a failure. Either button may have started the save, so both are reset.
    save_->setLoading(false);
    clear_->setLoading(false);
    saving_ = false;
    showState();
}

void showPlatformSupportConfigDialog(QWidget* context) {
    // Opens nothing when there is no context widget or it is hidden.
    if (!context || !context->isVisible()) return;
    // The constructor already launches load(), so the request starts before the dialog is run.
    auto* content = new PlatformSupportConfigDialog;
    AppDialogParts parts;
    parts.title = trText(u"إعدادات Fin AI و Intercom Messenger"_s, u"Fin AI & Intercom Messenger Settings"_s);
    parts.subtitle = trText(u"ربط حساب Intercom الرسمي مع تفعيل التحقق المشفر لهوية المستخدمين (HMAC)"_s,
                            u"Connect official Intercom Fin Messenger with HMAC user identity verification"_s);
    parts.content = content;
    parts.actions = {content->cancelButton(), content->saveButton()};
    parts.size = AppDialogSize::md;
    parts.headerIcon = glyphIcon(AppGlyph::sparkles);
    // The context and the parts are passed as parameters, not captured: a coroutine keeps its
    // parameters in its own frame, while captures live in the lambda object, which is destroyed at
    // the end of this statement, when the dialog may still be open.
    launch([](QWidget* at, AppDialogParts dialog) -> QCoro::Task<> { co_await AppDialog::run(at, std::move(dialog)); }(
               context, std::move(parts)),
           "Showing the support settings");
}

}  // namespace tarvo
