/*
 * Shows one fixed message, in Arabic or English, that sends the user to the support address;
 * nothing is asked or answered here, and the role has no effect on the text.
 */
#include "features/support/assistant/smart_assistant.h"

#include "core/config/public_site.h"
#include "core/localization/app_localization_context.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "framework/async/launch.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

void showTarvoSmartAssistant(QWidget* context, std::optional<QString>) {
    // The null test must come first because the second test dereferences the pointer. Qt also
    // reports a widget as not visible while one of its ancestors is hidden. Leaving here, before
    // the label is built, means a call that shows nothing creates nothing.
    if (!context || !context->isVisible()) return;
    // Both wordings end in a space because the address is appended straight after them.
    QLabel* answer =
        plainLabel(trText(u"أهلاً! لأي سؤال عن حسابك أو شغلك ابعت لدعم ترفو على "_s,
                          u"Hello! For any question about your account or your work, write to Tarvo Support at "_s) +
                       PublicSite::supportEmail(),
                   u"smart-assistant-answer"_s);
    // A QLabel does not wrap by default, so this long sentence would otherwise ask for the width
    // of a single line.
    answer->setWordWrap(true);
    AppDialogParts parts;
    parts.title = trText(u"مساعد ترفو"_s, u"Tarvo Assistant"_s);
    parts.content = answer;
    parts.size = AppDialogSize::md;
    // The widget and the parts are passed as parameters, not captured, because a coroutine keeps
    // its parameters in its own frame, while captures would go with the temporary lambda at the
    // end of this statement. The parts are moved from here, so they must be complete before this
    // call. This function does not wait for the dialog to finish.
    launch([](QWidget* at, AppDialogParts sheet) -> QCoro::Task<> { co_await AppDialog::run(at, std::move(sheet)); }(
                                                     context, std::move(parts)),
           "Showing the support assistant");
}

}  // namespace tarvo
