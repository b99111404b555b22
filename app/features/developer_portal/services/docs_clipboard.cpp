/*
 * Passes copied text to a replaceable writer, or to the system clipboard while none is set, and
 * shows the confirming notice.
 */
#include "features/developer_portal/services/docs_clipboard.h"

#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/app_snackbars.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace tarvo {

namespace {

DocsClipboard::Writer& writer() {
    // Created at the first call and shared by put() and replaceWriter().
    static DocsClipboard::Writer current;
    return current;
}

}  // namespace

void DocsClipboard::put(const QString& text) {
    if (writer())
        writer()(text);
    else
        QGuiApplication::clipboard()->setText(text);
}

void DocsClipboard::copyWithNotice(QWidget* context, const QString& text, const QString& notice) {
    put(text);
    AppSnackbars::show(context, notice, AppFeedbackKind::copied, std::chrono::milliseconds(2000));
}

// The former writer is returned so that the caller can put it back afterwards.
DocsClipboard::Writer DocsClipboard::replaceWriter(Writer replacement) {
    Writer previous = std::move(writer());
    writer() = std::move(replacement);
    return previous;
}

}  // namespace tarvo
