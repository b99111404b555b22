#include "features/awb_settings/presentation/widgets/awb_save_as_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The form, which takes the focus into its field as it shows.
class AwbSaveAsForm : public View {
public:
    AwbSaveAsForm() : name_(withKey(new QLineEdit, u"awb-save-as-name"_s)) {
        setObjectName(u"awb-save-as"_s);
        bindText(name_, u"مثلا: قالب A4 خاص"_s, u"e.g. Custom A4 template"_s);
        auto* label = new QLabel;
        bindLabel(label, name_, u"اسم القالب"_s, u"Template name"_s);
        Column{label, name_}.spacing(AppSpace::s6).attachTo(this);
    }

    QString name() const { return name_->text().trimmed(); }

protected:
    void showEvent(QShowEvent* event) override {
        View::showEvent(event);
        name_->setFocus();
    }

private:
    QLineEdit* name_;
};

}  // namespace

QCoro::Task<std::optional<QString>> askNewTemplateName(QWidget* context) {
    auto* form = new AwbSaveAsForm;
    auto* cancel =
        withKey(bindText(new AppButton(
                             QString(), [form] { AppDialog::dismissHolding(form); }, AppButtonVariant::tertiary),
                         u"إلغاء"_s, u"Cancel"_s),
                u"awb-save-as-cancel"_s);
    auto* save = withKey(bindText(new AppButton(
                                      QString(),
                                      [form] {
                                          if (!form->name().isEmpty()) AppDialog::closeWith(form, form->name());
                                      },
                                      AppButtonVariant::primary),
                                  u"حفظ"_s, u"Save"_s),
                         u"awb-save-as-save"_s);
    save->setIcon(materialIcon(u"save"_s, {}));
    AppDialogParts parts;
    parts.title = trText(u"حفظ كقالب جديد"_s, u"Save as new template"_s);
    parts.content = form;
    parts.actions = {cancel, save};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"save_as"_s, {});
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
