/*
 * Shows a fixed bilingual note that names the support address in place of editable settings; no
 * setting is read or written here.
 */
#include "features/support/assistant/support_settings_dialog.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/async/launch.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

void showPlatformSupportConfigDialog(QWidget* context) {
    // Both tests run before the label exists, so an early return leaves no widget behind. The
    // order matters, as the visibility test needs a non-null pointer.
    if (!context || !context->isVisible()) return;
    // The address comes from the public site configuration and follows the chosen wording
    // directly, which is why each wording keeps its trailing space.
    QLabel* note = plainLabel(trText(u"ربط Fin AI و Intercom بيتظبط مع دعم ترفو. ابعت لهم على "_s,
                                     u"The Fin AI and Intercom connection is set up with Tarvo Support. Write to "_s) +
                                  PublicSite::supportEmail(),
                              u"support-settings-note"_s);
    // Without wrapping, the whole note would be laid out on one line and push the dialog's width.
    note->setWordWrap(true);
    AppDialogParts parts;
    parts.title = trText(u"إعدادات Fin AI و Intercom"_s, u"Fin AI & Intercom"_s);
    parts.content = note;
    parts.size = AppDialogSize::md;
    // The coroutine owns its copy of the parts through its parameters, so they outlive this
    // function's locals if it suspends. Capturing them in the lambda would not do that, since the
    // lambda object is destroyed when the statement ends. The title, content and size must be set
    // before the move.
    launch([](QWidget* at, AppDialogParts sheet) -> QCoro::Task<> { co_await AppDialog::run(at, std::move(sheet)); }(
               context, std::move(parts)),
           "Showing the support settings");
}

}  // namespace tarvo
