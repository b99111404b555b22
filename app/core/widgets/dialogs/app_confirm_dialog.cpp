/*
 * Builds a message and two buttons, hands them to AppDialog and turns the dialog's answer into a
 * plain bool. The buttons close the dialog with false or true, and a dialog closed without a value
 * counts as false.
 */
#include "core/widgets/dialogs/app_confirm_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/text/clamped_text.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>

namespace tarvo {

QString AppConfirmDialog::shownCancelLabel(const QString& label) {
    // The text itself marks the default, so a caller that passes the same Arabic word explicitly
    // also gets the translation.
    return label == defaultCancelLabel() ? trText(label, u"Cancel"_s) : label;
}

QString AppConfirmDialog::shownConfirmLabel(const QString& label) {
    return label == u"تأكيد"_s ? trText(label, u"Confirm"_s) : label;
}

// The reference parameters are read only before the co_await. Code after it must not use them,
// since the caller's objects may be gone by then.
QCoro::Task<bool> AppConfirmDialog::show(QWidget* context, const QString& title, const QString& message,
                                         const QIcon& icon, const QString& confirmLabel, AppConfirmOptions options) {
    auto* text = withKey(new ClampedText(0), u"app_confirm_message"_s);
    text->setFont(TarvoFonts::ui({.fontSize = 14}).toFont());
    text->setTone(ClampedText::Tone::secondary);
    text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    text->setText(message);

    auto* cancel = bindText(withKey(new AppButton({}, {}, AppButtonVariant::tertiary), u"app_confirm_cancel"_s),
                            [label = options.cancelLabel] { return shownCancelLabel(label); });
    auto* confirm = bindText(
        withKey(new AppButton({}, {}, options.destructive ? AppButtonVariant::danger : AppButtonVariant::primary),
                u"app_confirm_accept"_s),
        [confirmLabel] { return shownConfirmLabel(confirmLabel); });
    // The dialog does not exist yet, so each handler passes its own button for the dialog to be
    // found from.
    cancel->setOnPressed([cancel] { AppDialog::closeWith(cancel, false); });
    confirm->setOnPressed([confirm] { AppDialog::closeWith(confirm, true); });

    AppDialogParts parts;
    parts.title = title;
    parts.content = text;
    parts.actions = {cancel, confirm};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = icon;
    parts.destructive = options.destructive;
    parts.closeButton = false;
    // With the close button left out, a press outside and Escape still dismiss the dialog.
    parts.barrierDismissible = true;

    const std::optional<bool> answer = co_await AppDialog::run<bool>(context, std::move(parts));
    co_return answer.value_or(false);
}

}  // namespace tarvo
