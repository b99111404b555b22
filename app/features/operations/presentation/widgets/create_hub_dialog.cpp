/*
 * Asks for a new branch's details and creates it. showCreateHubDialog builds the form, gives its
 * fields and buttons to AppDialog and waits for the result. Save checks the fields, locks the
 * buttons and awaits the controller; success closes the dialog with true, while failure unlocks it
 * for another try. Widgets may be gone after an await, so both coroutines hold a QPointer and test
 * it before they touch the widget again.
 */
#include "features/operations/presentation/widgets/create_hub_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/icons/material_icon.h"
#include "features/operations/presentation/providers/hub_controller.h"
#include "features/operations/presentation/widgets/hub_texts.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

// The dialog's texts are Arabic in both languages.
namespace tarvo {

namespace {

constexpr int addressLines = 2;

QLabel* fieldLabel(const QString& text, QWidget* field) {
    auto* label = new QLabel(text);
    // The buddy ties the label to its field for assistive tools.
    label->setBuddy(field);
    return label;
}

}  // namespace

// The container is held by reference and must outlive the form. The two buttons are made here but
// not laid out here: the dialog receives them through actions().
CreateHubForm::CreateHubForm(ProviderContainer& container, QWidget* parent)
    : View(parent),
      container_(container),
      name_(withKey(new QLineEdit, u"create-hub-name"_s)),
      code_(withKey(new QLineEdit, u"create-hub-code"_s)),
      city_(withKey(new QLineEdit, u"create-hub-city"_s)),
      address_(withKey(new QPlainTextEdit, u"create-hub-address"_s)),
      nameError_(fieldErrorLine(u"create-hub-name-error"_s)),
      cityError_(fieldErrorLine(u"create-hub-city-error"_s)),
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"create-hub-cancel"_s)),
      save_(withKey(new AppButton(
                        u"حفظ"_s, [this] { launch(save(), "Adding a branch"); }, AppButtonVariant::primary),
                    u"create-hub-save"_s)) {
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    // Otherwise the Tab key would type a tab into the address instead of moving on.
    address_->setTabChangesFocus(true);
    // With a line spacing of 17 the two lines take 34 pixels, and s16 is added around them.
    address_->setFixedHeight(address_->fontMetrics().lineSpacing() * addressLines + AppSpace::s16);
    for (QLineEdit* field : {name_, code_, city_})
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // Return does not go through the Save button, so its loading state cannot stop a
            // second request; this flag does.
            if (!saving_) launch(save(), "Adding a branch");
        });
    setFocusProxy(name_);
    Column{fieldLabel(u"اسم الفرع"_s, name_), name_, nameError_,
           fieldLabel(u"كود الفرع (اختياري)"_s, code_), code_,
           fieldLabel(u"المدينة"_s, city_), city_, cityError_,
           fieldLabel(u"العنوان (اختياري)"_s, address_), address_}
        .spacing(AppSpace::s6)
        .attachTo(this);
}

QList<QWidget*> CreateHubForm::actions() const { return {cancel_, save_}; }

bool CreateHubForm::check() {
    // Both fields are tested before returning, so both messages can show at once. A name of only
    // spaces counts as missing, and an empty message clears an earlier one.
    const bool named = !name_->text().trimmed().isEmpty();
    const bool placed = !city_->text().trimmed().isEmpty();
    showFieldError(nameError_, named ? QString() : u"اكتب اسم الفرع"_s);
    showFieldError(cityError_, placed ? QString() : u"اكتب المدينة"_s);
    return named && placed;
}

QCoro::Task<> CreateHubForm::save() {
    if (!check()) co_return;
    // Taken before the await: it turns null if the form is deleted while the request runs.
    QPointer self(this);
    setSaving(true);
    HubController& controller = container_.read(hubControllerProvider.notifier());
    // The order is name, city, code, address, not the order on the form. All four are strings, so
    // a swap would still compile. Blank optional fields are sent as empty strings.
    const ActionOutcome<> outcome =
        co_await controller.createHub(name_->text().trimmed(), city_->text().trimmed(), code_->text().trimmed(),
                                      address_->toPlainText().trimmed());
    if (!self) co_return;  // closed meanwhile: the list shows the branch if it was made
    if (outcome) {
        // The buttons stay locked on success, as the dialog is closing. The true becomes the
        // result that showCreateHubDialog awaits.
        AppDialog::closeWith(this, true);
        co_return;
    }
    // Unlocks before the error is shown; the fields are left as typed, ready for another try.
    setSaving(false);
    AppSnackbars::error(this, hubNotAddedText(friendlyErrorMessage(outcome.error())));
}

void CreateHubForm::setSaving(bool saving) {
    saving_ = saving;
    cancel_->setEnabled(!saving);
    save_->setLoading(saving);
}

QCoro::Task<bool> showCreateHubDialog(QWidget* context, ProviderContainer& container) {
    auto* form = new CreateHubForm(container);
    AppDialogParts parts;
    parts.title = u"إضافة فرع جديد"_s;
    parts.subtitle = u"اكتب الاسم والمدينة"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"warehouse"_s, [] { return AppPalette::white; });
    // The page under the dialog may be deleted while the dialog is open; the success message is
    // then skipped, but the result is still returned.
    QPointer guard(context);
    const std::optional<bool> created = co_await AppDialog::run<bool>(context, std::move(parts));
    if (created && guard) AppSnackbars::success(context, u"تم إضافة الفرع"_s);
    // Closing without a result leaves the optional empty, which becomes false.
    co_return created.value_or(false);
}

}  // namespace tarvo
