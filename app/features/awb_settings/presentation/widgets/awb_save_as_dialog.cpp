/*
 * Runs the dialog that asks for a template name, as a coroutine that waits until it is closed. The
 * form holds the text field, and the two buttons act on the dialog through the form, since they
 * are built before the dialog exists. Saving closes it with the name as its result; cancelling
 * dismisses it.
 */
#include "features/awb_settings/presentation/widgets/awb_save_as_dialog.h"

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
        name_->setPlaceholderText(u"مثلا: قالب A4 خاص"_s);
        auto* label = new QLabel(u"اسم القالب"_s);
        label->setBuddy(name_);
        Column{label, name_}.spacing(AppSpace::s6).attachTo(this);
    }

    // Trimmed here, so the blank check and the result handed back see the same text.
    QString name() const { return name_->text().trimmed(); }

protected:
    void showEvent(QShowEvent* event) override {
        // The focus is set on showing and not in the constructor, when the form is not yet part of
        // a dialog.
        View::showEvent(event);
        name_->setFocus();
    }

private:
    QLineEdit* name_;
};

}  // namespace

QCoro::Task<std::optional<QString>> askNewTemplateName(QWidget* context) {
    auto* form = new AwbSaveAsForm;
    auto* cancel = withKey(
        new AppButton(u"إلغاء"_s, [form] { AppDialog::dismissHolding(form); }, AppButtonVariant::tertiary),
        u"awb-save-as-cancel"_s);
    auto* save = withKey(new AppButton(
                             u"حفظ"_s,
                             [form] {
                                 // A name of spaces only counts as empty, and the dialog stays
                                 // open for another try.
                                 if (!form->name().isEmpty()) AppDialog::closeWith(form, form->name());
                             },
                             AppButtonVariant::primary),
                         u"awb-save-as-save"_s);
    save->setIcon(materialIcon(u"save"_s, {}));
    AppDialogParts parts;
    parts.title = u"حفظ كقالب جديد"_s;
    parts.content = form;
    parts.actions = {cancel, save};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"save_as"_s, {});
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
