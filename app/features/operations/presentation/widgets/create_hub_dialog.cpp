#include "features/operations/presentation/widgets/create_hub_dialog.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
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

}  // namespace

CreateHubForm::CreateHubForm(ProviderContainer& container, QWidget* parent)
    : View(parent),
      container_(container),
      name_(withKey(new QLineEdit, u"create-hub-name"_s)),
      code_(withKey(new QLineEdit, u"create-hub-code"_s)),
      city_(withKey(new QLineEdit, u"create-hub-city"_s)),
      address_(withKey(new QPlainTextEdit, u"create-hub-address"_s)),
      cancel_(withKey(new AppButton(
                          u"إلغاء"_s, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                      u"create-hub-cancel"_s)),
      save_(withKey(new AppButton(
                        u"حفظ"_s, [this] { launch(save(), "Adding a branch"); }, AppButtonVariant::primary),
                    u"create-hub-save"_s)) {
    save_->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    address_->setTabChangesFocus(true);
    address_->setFixedHeight(address_->fontMetrics().lineSpacing() * addressLines + AppSpace::s16);
    for (QLineEdit* field : {name_, code_, city_})
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (!saving_) launch(save(), "Adding a branch");
        });
    setFocusProxy(name_);
    const auto required = [](QLineEdit* field, QString problem) {
        return [field, problem = std::move(problem)] { return field->text().trimmed().isEmpty() ? problem : QString(); };
    };
    fields_ = {FormField{.control = name_,
                         .label = hubText(u"اسم الفرع"_s),
                         .error = fieldErrorLine(u"create-hub-name-error"_s),
                         .check = required(name_, u"اكتب اسم الفرع"_s)},
               FormField{.control = code_, .label = hubText(u"كود الفرع (اختياري)"_s)},
               FormField{.control = city_,
                         .label = hubText(u"المدينة"_s),
                         .error = fieldErrorLine(u"create-hub-city-error"_s),
                         .check = required(city_, u"اكتب المدينة"_s)},
               FormField{.control = address_, .label = hubText(u"العنوان (اختياري)"_s)}};
    std::vector<LayoutItem> rows;
    for (const FormField& field : fields_) rows.emplace_back(field.layout());
    Column{std::move(rows)}.spacing(AppSpace::s6).attachTo(this);
}

QList<QWidget*> CreateHubForm::actions() const { return {cancel_, save_}; }

bool CreateHubForm::check() {
    bool accepted = true;
    for (const FormField& field : fields_) accepted = field.validate() && accepted;
    return accepted;
}

QCoro::Task<> CreateHubForm::save() {
    if (!check()) co_return;
    HubController& controller = container_.read(hubControllerProvider.notifier());
    // A dialog closed meanwhile does nothing more: the list shows the branch if it was made.
    const ChangeOutcome<> change = co_await runChange(
        this, {.setBusy = [this](bool saving) { setSaving(saving); }, .callerShowsFailure = true}, [&] {
            return controller.createHub(name_->text().trimmed(), city_->text().trimmed(), code_->text().trimmed(),
                                        address_->toPlainText().trimmed());
        });
    if (change.succeeded()) AppDialog::closeWith(this, true);
    if (change.failed()) AppSnackbars::error(this, hubNotAddedText(friendlyErrorMessage(change.error())));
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
    QPointer guard(context);
    const std::optional<bool> created = co_await AppDialog::run<bool>(context, std::move(parts));
    if (created && guard) AppSnackbars::success(context, u"تم إضافة الفرع"_s);
    co_return created.value_or(false);
}

}  // namespace tarvo
