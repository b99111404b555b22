/*
 * Builds a small form with one text field and two buttons and runs it as a dialog, giving the
 * typed name back to the awaiting caller. The primary button and the Return key share one closure,
 * so both accept in the same way, while the other button dismisses the dialog without a value.
 */
#include "features/sacks/presentation/courier/sack_recipient_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

QCoro::Task<std::optional<QString>> askSackRecipient(QWidget* context) {
    auto* form = new QWidget;
    auto* name = withKey(new QLineEdit, u"sack-recipient-name"_s);
    auto* label = bindLabel(plainLabel(QString(), u"sack-recipient-label"_s), name, u"اسم اللي استلم (اختياري)"_s,
                            u"Receiver’s name (optional)"_s);
    Column{label, name}.spacing(AppSpace::s4).attachTo(form);
    // Focus given to the form as a whole passes on to the name field.
    form->setFocusProxy(name);
    auto* cancel = bindText(withKey(new AppButton(
                                        {}, [form] { AppDialog::dismissHolding(form); }, AppButtonVariant::tertiary),
                                    u"sack-recipient-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    // A field holding only spaces closes with an empty string, which is still a value, so the
    // caller can tell "no name given" from a cancelled dialog.
    const auto proceed = [form, name] { AppDialog::closeWith(form, name->text().trimmed()); };
    auto* next = bindText(withKey(new AppButton({}, proceed, AppButtonVariant::primary), u"sack-recipient-continue"_s),
                          u"كمل"_s, u"Continue"_s);
    // With the form as context, the connection ends together with the form the closure uses.
    QObject::connect(name, &QLineEdit::returnPressed, form, proceed);
    AppDialogParts parts;
    parts.title = trText(u"مين استلم؟"_s, u"Who received them?"_s);
    parts.content = form;
    parts.actions = {cancel, next};
    parts.size = AppDialogSize::sm;
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
