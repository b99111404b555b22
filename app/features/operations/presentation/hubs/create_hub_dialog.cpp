/*
 * Shows the dialog that adds a branch and reports whether one was made. The form checks the two
 * required fields, then sends the trimmed texts through the hub controller. On success it closes
 * its dialog with true, which showCreateHubDialog turns into a snackbar and its own return value;
 * on failure it shows the error and stays open with what was typed.
 */
#include "features/operations/presentation/hubs/create_hub_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "features/branches/presentation/providers/hub_controller.h"
#include "features/operations/presentation/hubs/hub_texts.h"
#include "features/operations/presentation/shared/arabic_text.h"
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

// The message of a required field left blank.
std::function<QString()> requiredHubText(const QLineEdit* field, QString message) {
    // An empty result means the field is fine; text of spaces only counts as blank. The returned
    // function keeps the bare field pointer, so it must not be called once the field is gone.
    return [field, message = std::move(message)] { return field->text().trimmed().isEmpty() ? message : QString(); };
}

}  // namespace

// Members are initialized in the order they are declared, so name_ and city_ have to be declared
// before nameField_ and cityField_, which copy their pointers. Only those two fields have a check
// and an error line.
CreateHubForm::CreateHubForm(ProviderContainer& container, QWidget* parent)
    : View(parent),
      container_(container),
      name_(withKey(new QLineEdit, u"create-hub-name"_s)),
      code_(withKey(new QLineEdit, u"create-hub-code"_s)),
      city_(withKey(new QLineEdit, u"create-hub-city"_s)),
      address_(multiLineField(u"create-hub-address"_s, addressLines)),
      nameField_{.control = name_,
                 .label = arabicText(u"اسم الفرع"_s),
                 .error = fieldErrorLine(u"create-hub-name-error"_s),
                 .check = requiredHubText(name_, u"اكتب اسم الفرع"_s)},
      cityField_{.control = city_,
                 .label = arabicText(u"المدينة"_s),
                 .error = fieldErrorLine(u"create-hub-city-error"_s),
                 .check = requiredHubText(city_, u"اكتب المدينة"_s)},
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"create-hub-cancel"_s)),
      save_(withKey(new AppButton(
                        u"حفظ"_s, [this] { launch(save(), "Adding a branch"); }, AppButtonVariant::primary),
                    u"create-hub-save"_s)) {
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    // Return saves from the single-line fields. The address is left out because Return starts a
    // new line there.
    for (QLineEdit* field : {name_, code_, city_})
        connect(field, &QLineEdit::returnPressed, this, [this] { launch(save(), "Adding a branch"); });
    setFocusProxy(name_);
    // The code and address labels are built in place because nothing refers to them later, while
    // the name and city fields are members so that save() can validate them.
    Column{nameField_.layout(), FormField{.control = code_, .label = arabicText(u"كود الفرع (اختياري)"_s)}.layout(),
           cityField_.layout(), FormField{.control = address_, .label = arabicText(u"العنوان (اختياري)"_s)}.layout()}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

QList<QWidget*> CreateHubForm::actions() const { return {cancel_, save_}; }

// Reached from the button and from the Return key. It validates, sends, and then either closes the
// dialog or shows the failure.
QCoro::Task<> CreateHubForm::save() {
    // The Return key does not pass through the button, so its busy state has to be tested here;
    // without this, a second Return would send the branch twice.
    if (save_->isLoading()) co_return;
    // Both fields show what is wrong with them, not only the first.
    const bool named = nameField_.validate();
    const bool placed = cityField_.validate();
    // Both results are stored before they are combined. Calling validate() inside the condition
    // would skip the city's message whenever the name is blank.
    if (!named || !placed) co_return;
    HubController& controller = container_.read(hubControllerProvider.notifier());
    // callerShowsFailure leaves the error message to this function, which words it for a branch.
    // Cancel is disabled while the request runs.
    const ChangeOutcome<> change = co_await runChange(
        this,
        {.busy = save_,
         .setBusy = [this](bool busy) { cancel_->setEnabled(!busy); },
         .callerShowsFailure = true},
        [&] {
            // The order is name, city, code, address, while the form shows the code before the
            // city. All four are strings, so a swap would still compile. Trimming matches the
            // blank check: " Giza " is sent as "Giza".
            return controller.createHub(name_->text().trimmed(), city_->text().trimmed(), code_->text().trimmed(),
                                        trimmedText(address_));
        });
    // Closed meanwhile: no snackbar; the list shows the branch if it was made.
    if (change.succeeded()) AppDialog::closeWith(this, true);
    // Tested separately and not as an else, because an outcome that neither succeeded nor failed
    // must show nothing.
    if (change.failed()) AppSnackbars::error(this, hubNotAddedText(friendlyErrorMessage(change.error())));
}

// The result lets the caller tell a new branch from a dismissed dialog.
QCoro::Task<bool> showCreateHubDialog(QWidget* context, ProviderContainer& container) {
    auto* form = new CreateHubForm(container);
    AppDialogParts parts;
    parts.title = u"إضافة فرع جديد"_s;
    parts.subtitle = u"اكتب الاسم والمدينة"_s;
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"warehouse"_s, [] { return AppPalette::white; });
    // The page may be gone by the time the dialog closes, so the snackbar is shown only if this
    // pointer still holds.
    QPointer guard(context);
    const std::optional<bool> created = co_await AppDialog::run<bool>(context, std::move(parts));
    if (created && guard) AppSnackbars::success(context, u"تم إضافة الفرع"_s);
    // A dialog closed without a result counts as false. A created branch returns true even when
    // the page is gone and no snackbar was shown.
    co_return created.value_or(false);
}

}  // namespace tarvo
