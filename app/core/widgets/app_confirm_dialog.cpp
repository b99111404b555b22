/*
 * Asks a yes or no question in a small dialog and hands the answer back to the awaiting caller.
 * The two buttons close the dialog with false or true, and that value comes out of the awaited run
 * as an optional variant, which is then reduced to a plain bool.
 */
#include "core/widgets/app_confirm_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/tarvo_fonts.h"
#include "core/widgets/app_button.h"
#include "core/widgets/app_button_variant.h"
#include "core/widgets/app_dialog.h"
#include "core/widgets/clamped_text.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>

namespace tarvo {

// Only the default label is translated; a label the caller chose is shown exactly as given.
QString AppConfirmDialog::shownCancelLabel(const QString& label) {
    return label == defaultCancelLabel() ? trText(label, QStringLiteral("Cancel")) : label;
}

// Works by comparing with the Arabic default text, so this literal has to stay equal to the
// default that callers pass, or the English label is lost.
QString AppConfirmDialog::shownConfirmLabel(const QString& label) {
    return label == QStringLiteral("تأكيد") ? trText(label, QStringLiteral("Confirm")) : label;
}

QCoro::Task<bool> AppConfirmDialog::show(QWidget* context, const QString& title, const QString& message,
                                         const QIcon& icon, const QString& confirmLabel, AppConfirmOptions options) {
    auto* text = withKey(new ClampedText(0), QStringLiteral("app_confirm_message"));
    text->setFont(TarvoFonts::ui({.fontSize = 14}).toFont());
    text->setTone(ClampedText::Tone::secondary);
    text->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    text->setText(message);

    auto* cancel = withKey(new AppButton(shownCancelLabel(options.cancelLabel), {}, AppButtonVariant::tertiary),
                           QStringLiteral("app_confirm_cancel"));
    auto* confirm = withKey(new AppButton(shownConfirmLabel(confirmLabel), {},
                                          options.destructive ? AppButtonVariant::danger : AppButtonVariant::primary),
                            QStringLiteral("app_confirm_accept"));
    // Each handler passes its own button to closeWith, so it needs no pointer to the dialog, which
    // does not exist yet at this point.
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
    parts.barrierDismissible = true;

    const std::optional<QVariant> answer = co_await AppDialog::run(context, std::move(parts));
    // No answer at all counts as a refusal, so only an explicit true confirms.
    const bool confirmed = answer && answer->toBool();
    co_return confirmed;
}

}  // namespace tarvo
