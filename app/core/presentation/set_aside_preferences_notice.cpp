/*
 * Takes the pending notice about damaged preferences from the store and, if there is one, shows it
 * in a dialog with a single button. The widgets are built only after that check, so an ordinary
 * start creates none.
 */
#include "core/presentation/set_aside_preferences_notice.h"

#include "core/presentation/set_aside_preferences_texts.h"
#include "core/services/preference_store_recovery.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace tarvo {

// The store is used only before the first co_await, so this function does not need it while the
// dialog is open.
QCoro::Task<> tellAboutSetAsidePreferences(QWidget* context, PreferenceStore& store) {
    const std::optional<QString> setAside = takeSetAsidePreferencesNotice(store);
    if (!setAside || !context) co_return;
    auto* text = plainLabel(set_aside_preferences_texts::message(*setAside), u"set-aside-preferences-message"_s);
    text->setWordWrap(true);
    // The button closes the dialog through the message label, a widget inside it, because the
    // dialog itself is not at hand here.
    auto* understood = withKey(
        new AppButton(
            set_aside_preferences_texts::understood(), [text] { AppDialog::closeWith(text, std::monostate()); },
            AppButtonVariant::primary),
        u"set-aside-preferences-understood"_s);
    AppDialogParts parts;
    parts.headerIcon = materialIcon(u"warning"_s, [] { return AppPalette::amber500; });
    parts.headerColor = AppPalette::amber500;
    QList<QWidget*> actions{understood};  // named: g++ 12 mishandles a brace list inside co_await
    co_await AppDialog::show(context, set_aside_preferences_texts::title(), text, std::move(actions), std::move(parts));
}

}  // namespace tarvo
