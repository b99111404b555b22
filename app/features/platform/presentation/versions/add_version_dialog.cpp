/*
 * Collects the data of a new release in a dialog, checks it and publishes it through the app
 * versions notifier. The form owns the fields and both buttons, while showAddVersionDialog places
 * the buttons in the dialog's action row. Pressing Publish starts submit, which validates, copies
 * the entries into a draft, locks the dialog, waits for the change and then either closes or stays
 * open. The combo boxes keep language-neutral values as item data, and only their labels follow
 * the interface language.
 */
#include "features/platform/presentation/versions/add_version_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/app_release_version.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/platform/data/models/app_version_publish.h"
#include "features/platform/presentation/providers/app_versions_provider.h"
#include "features/platform/presentation/versions/app_version_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QUrl>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// These values are the item data that goes into the draft. retranslateUi labels the items by
// position, so this order must match its platformLabels.
const QString platforms[] = {u"windows"_s, u"android"_s, u"web"_s};
// "full" must stay first, because platformChosen selects index 0 to return to the full suite.
const QString variants[] = {u"full"_s, u"courier"_s, u"employee"_s};

// Versions, numbers and addresses read left to right, so these fields keep that direction even
// when the interface is Arabic.
QLineEdit* leftToRightField(const QString& key) {
    auto* field = withKey(new QLineEdit, key);
    field->setLayoutDirection(Qt::LeftToRight);
    return field;
}

QString requiredText() { return trText(u"مطلوب"_s, u"Required"_s); }

}  // namespace

// Blank text is caught first, so an untouched field says it is required instead of complaining
// about the format.
QString AddVersionForm::versionCheck(const QString& text) {
    if (text.trimmed().isEmpty()) return requiredText();
    if (!AppReleaseVersion::isCanonical(text))
        return trText(u"الإصدار لازم يكون بالشكل ده 1.2.3"_s, u"Version must follow semantic format 1.2.3"_s);
    return {};
}

// Unreadable text and numbers below 1 share one message, so "abc", "0" and "-3" all get the
// positive integer text.
QString AddVersionForm::buildNumberCheck(const QString& text) {
    if (text.trimmed().isEmpty()) return requiredText();
    const std::optional<int> build = readBuildNumber(text);
    if (!build || *build < 1) return trText(u"لازم يكون رقم صحيح أكبر من صفر"_s, u"Must be a positive integer"_s);
    return {};
}

// The address is optional, so blank text passes. Anything else must first parse strictly and carry
// a scheme: "setup.exe" parses as a relative address, has no scheme and is refused as an invalid
// URL. An address with another scheme gets past that test and is left to the https check, which
// has its own message.
QString AddVersionForm::downloadUrlCheck(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return {};
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return trText(u"الرابط مش صح"_s, u"Invalid URL"_s);
    // Only https: the update check downloads and starts what the address names.
    if (!isHttpsDownloadAddress(trimmed))
        return trText(u"رابط التحميل لازم يكون https"_s, u"The download link must be an https address"_s);
    return {};
}

// The widgets are made without texts; bindText supplies the fixed ones and the closing
// retranslateUi call fills in the combo labels. The error lines are handed to the field layouts
// here and again to the checks in submit, so a message appears beside its own field.
AddVersionForm::AddVersionForm(QWidget* opener, QWidget* parent)
    : ConsumerView(parent),
      opener_(opener),
      platform_(withKey(new QComboBox, u"add-version-platform"_s)),
      variant_(withKey(new QComboBox, u"add-version-variant"_s)),
      version_(leftToRightField(u"add-version-version"_s)),
      build_(leftToRightField(u"add-version-build"_s)),
      url_(leftToRightField(u"add-version-url"_s)),
      notes_(multiLineField(u"add-version-notes"_s, 3)),
      mandatory_(withKey(new QCheckBox, u"add-version-mandatory"_s)),
      versionError_(fieldErrorLine(u"add-version-version-error"_s)),
      buildError_(fieldErrorLine(u"add-version-build-error"_s)),
      urlError_(fieldErrorLine(u"add-version-url-error"_s)),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"add-version-cancel"_s)),
      publish_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"add-version-publish"_s)) {
    setObjectName(u"add-version-form"_s);
    // The label starts empty and the value is stored as item data, which is what platformChosen
    // and submit read. A change of language therefore cannot alter what is published.
    for (const QString& platform : platforms) platform_->addItem(QString(), platform);
    for (const QString& variant : variants) variant_->addItem(QString(), variant);
    // Input hints only steer on-screen keyboards and do not filter typed or pasted text, so
    // buildNumberCheck is still needed.
    build_->setInputMethodHints(Qt::ImhDigitsOnly);
    url_->setPlaceholderText(u"https://..."_s);
    url_->setInputMethodHints(Qt::ImhUrlCharactersOnly);
    // Connected after the items are added, so filling the box does not trigger it. The direct call
    // below then sets the starting state: Windows is selected, so the variant box is disabled on
    // the full suite.
    connect(platform_, &QComboBox::currentIndexChanged, this, [this] { platformChosen(); });
    platformChosen();

    bindText(mandatory_, u"تحديث إجباري"_s, u"Mandatory Update"_s);
    auto* mandatoryLine = new ThemedText(u"add-version-mandatory-line"_s, [] { return AppType::caption(); }, 3);
    bindText(mandatoryLine, &ThemedText::setText, u"المستخدم لازم يحدث قبل ما يكمل شغل على النظام"_s,
             u"Users must install this update before continuing"_s);
    Column{FormField{.control = platform_, .label = bilingual(u"المنصة"_s, u"Platform"_s)}.layout(),
           FormField{.control = variant_, .label = bilingual(u"نسخة التطبيق"_s, u"App Variant"_s)}.layout(),
           FormField{.control = version_,
                     .label = bilingual(u"رقم الإصدار (مثل 1.0.1)"_s, u"Semantic Version (e.g. 1.0.1)"_s),
                     .error = versionError_}
               .layout(),
           FormField{.control = build_,
                     .label = bilingual(u"رقم البناء (Build Number)"_s, u"Build Number (e.g. 2)"_s),
                     .error = buildError_}
               .layout(),
           FormField{.control = url_,
                     .label = bilingual(u"رابط التحميل المباشر"_s, u"Direct Download URL"_s),
                     .error = urlError_}
               .layout(),
           FormField{.control = notes_, .label = bilingual(u"ملاحظات الإصدار"_s, u"Release Notes"_s)}.layout(),
           Column{mandatory_, mandatoryLine}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s12)
        .attachTo(this);

    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    bindText(publish_, u"نشر التحديث"_s, u"Publish Release"_s);
    publish_->setIcon(materialIcon(u"rocket_launch"_s, [] { return AppPalette::white; }));
    publish_->setOnPressed([this] { launch(submit(), "Publishing a release"); });
    retranslateUi();
}

// The variant goes back to index 0 before its box is disabled. If "courier" was chosen under
// Android and the platform changes to Windows, the draft carries "full"; returning to Android
// enables the box but does not bring "courier" back.
void AddVersionForm::platformChosen() {
    const bool android = platform_->currentData().toString() == u"android";
    if (!android) variant_->setCurrentIndex(0);
    variant_->setEnabled(android);
}

// Only the labels are replaced, by index, so the current selection and the item data survive. The
// loop bound of 3 must follow the length of the platform and variant arrays.
void AddVersionForm::retranslateUi() {
    const QString platformLabels[] = {u"Windows"_s, u"Android"_s, u"Web"_s};
    for (int i = 0; i < 3; ++i) platform_->setItemText(i, platformLabels[i]);
    for (int i = 0; i < 3; ++i) variant_->setItemText(i, appVariantDialogLabel(variants[i]));
}

// Runs as a coroutine that may outlive the form, so whatever it needs from the fields is read
// before the wait and the form is touched afterwards only once self has been tested.
QCoro::Task<> AddVersionForm::submit() {
    const FormField fields[] = {
        {.control = version_, .error = versionError_, .check = [this] { return versionCheck(version_->text()); }},
        {.control = build_, .error = buildError_, .check = [this] { return buildNumberCheck(build_->text()); }},
        {.control = url_, .error = urlError_, .check = [this] { return downloadUrlCheck(url_->text()); }}};
    // Every check runs, so each field shows its own message.
    bool valid = true;
    // validate stands on the left of &&; the other way round, the first failure would
    // short-circuit and leave the later fields without their messages.
    for (const FormField& field : fields) valid = field.validate() && valid;
    if (!valid) co_return;
    // The draft is a snapshot held in the coroutine frame, so the lambda below can capture it by
    // reference across the wait. The fallback of 0 is not reached, since buildNumberCheck has
    // already refused unreadable text.
    const AppVersionDraft draft{.platform = platform_->currentData().toString(),
                                .appVariant = variant_->currentData().toString(),
                                .version = version_->text().trimmed(),
                                .buildNumber = readBuildNumber(build_->text()).value_or(0),
                                .isMandatory = mandatory_->isChecked(),
                                .downloadUrl = url_->text().trimmed(),
                                .releaseNotes = trimmedText(notes_)};
    // Turns null if the form is destroyed while the change is running.
    const QPointer<AddVersionForm> self(this);
    AppVersionsNotifier& notifier = read(appVersionsProvider.notifier());
    // Locked before the wait begins, so the dialog cannot be closed under a release that is being
    // published.
    AppDialog::lockClosing(this, true);
    const auto change = co_await runChange(
        this,
        {.busy = publish_,
         .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); },
         .failurePrefix = bilingual(u"التحديث ما اتنشرش: "_s, u"Error publishing release: "_s)},
        [&] { return notifier.addVersion(draft); });
    // Without the form there is nothing left to unlock or close, and this and opener_ must not be
    // used any more.
    if (!self) co_return;
    // Unlocked before the outcome is tested, so a failed publish leaves a dialog that can be
    // corrected, sent again or closed.
    AppDialog::lockClosing(this, false);
    if (!change.succeeded()) co_return;
    AppDialog::dismissHolding(this);
    // A snackbar of the dialog would go with it, so the page that opened it shows the outcome.
    AppSnackbars::success(opener_, trText(u"التحديث اتنشر"_s, u"Release published successfully"_s));
}

// The form is created without a parent: context is passed as the opener, where the success
// snackbar appears. The task finishes when the dialog's run does.
QCoro::Task<> showAddVersionDialog(QWidget* context) {
    auto* form = new AddVersionForm(context);
    AppDialogParts parts;
    parts.title = trText(u"نشر تحديث جديد"_s, u"Publish New Release"_s);
    parts.content = form;
    parts.actions = {form->cancelButton(), form->publishButton()};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"system_update_alt"_s, [] { return AppPalette::white; });
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
