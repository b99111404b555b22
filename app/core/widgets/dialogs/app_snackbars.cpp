/*
 * Puts one toast at a time on the window or dialog that a widget belongs to. The four shortcuts go
 * through show(), which adds the shared display time. The timed show() and withAction() then do
 * the same three steps: find the host, close the toast standing there, create the new one on it.
 * The display time is handed to a toast as it is created, so changing it affects later toasts
 * only.
 */
#include "core/widgets/dialogs/app_snackbars.h"

#include "core/theme/app_palette.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/dialogs/snackbar_toast.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

// Returns a reference to the one stored value, so setDisplayTime() writes through it and
// displayTime() reads the same variable.
std::chrono::milliseconds& shownFor() {
    static std::chrono::milliseconds time{4000};
    return time;
}

// Only one at a time: the one shown goes at once, before the new one appears.
void closeShownSnackbars(QWidget* window) {
    // Direct children only: a toast standing on a dialog inside this window is not matched and
    // stays.
    const auto shownNow = window->findChildren<SnackbarToast*>(SnackbarToast::key(), Qt::FindDirectChildrenOnly);
    for (SnackbarToast* shown : shownNow) {
        // Hiding takes effect at once, while the deletion waits for the event loop, so a toast
        // whose own handler led here is not destroyed in the middle of its call.
        shown->hide();
        shown->deleteLater();
    }
}

// A dialog is drawn inside the window it covers: a toast from it stands on it, above its barrier, and
// goes with it.
QWidget* toastHost(QWidget* context) {
    // The nearest dialog wins: a button in a form in a dialog gives that dialog, a button on the
    // page gives the window. A dialog that is itself a window ends the loop and comes back from
    // window() below.
    for (QWidget* widget = context; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (qobject_cast<QDialog*>(widget)) return widget;
    return context->window();
}

}  // namespace

void AppSnackbars::success(QWidget* context, const QString& message) {
    show(context, message, AppFeedbackKind::success);
}
void AppSnackbars::error(QWidget* context, const QString& message) { show(context, message, AppFeedbackKind::error); }
void AppSnackbars::warning(QWidget* context, const QString& message) {
    show(context, message, AppFeedbackKind::warning);
}
void AppSnackbars::info(QWidget* context, const QString& message) { show(context, message, AppFeedbackKind::info); }

void AppSnackbars::show(QWidget* context, const QString& message, AppFeedbackKind kind) {
    show(context, message, kind, displayTime());
}

void AppSnackbars::show(QWidget* context, const QString& message, AppFeedbackKind kind,
                        std::chrono::milliseconds shownFor) {
    // Without a context there is no host to find: toastHost() would call window() on null.
    if (!context) return;
    QWidget* window = toastHost(context);
    // Has to run before the new toast exists, or the lookup could match the new one and close it
    // too.
    closeShownSnackbars(window);
    new SnackbarToast(window, message, kind, shownFor);
}

void AppSnackbars::withAction(QWidget* context, const QString& message, const QString& actionLabel,
                              std::function<void()> action) {
    if (!context) return;
    QWidget* window = toastHost(context);
    closeShownSnackbars(window);
    // Unlike in show(), no display time is passed here.
    new SnackbarToast(window, message, AppFeedbackKind::info, actionLabel, std::move(action));
}

quint32 AppSnackbars::colorOf(AppFeedbackKind kind) {
    switch (kind) {
    case AppFeedbackKind::success: return AppPalette::emerald500;
    case AppFeedbackKind::error: return AppPalette::red500;
    case AppFeedbackKind::warning: return AppPalette::amber500;
    case AppFeedbackKind::info: return AppPalette::sky500;
    case AppFeedbackKind::copied: return AppPalette::blue600;
    case AppFeedbackKind::copiedOnDark: return AppPalette::sidebarHeaderNavy;
    }
    // Reached only by a value outside the enumerators; it gets the colour of info, as glyphOf()
    // falls back to the info glyph.
    return AppPalette::sky500;
}

AppGlyph AppSnackbars::glyphOf(AppFeedbackKind kind) {
    switch (kind) {
    case AppFeedbackKind::success: return AppGlyph::checkCircle;
    case AppFeedbackKind::error: return AppGlyph::errorCircle;
    case AppFeedbackKind::warning: return AppGlyph::warningTriangle;
    case AppFeedbackKind::info: return AppGlyph::info;
    case AppFeedbackKind::copied: return AppGlyph::checkCircle;
    case AppFeedbackKind::copiedOnDark: return AppGlyph::checkCircle;
    }
    return AppGlyph::info;
}

std::chrono::milliseconds AppSnackbars::displayTime() { return shownFor(); }

void AppSnackbars::setDisplayTime(std::chrono::milliseconds time) { shownFor() = time; }

}  // namespace tarvo
