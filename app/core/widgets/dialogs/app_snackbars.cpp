#include "core/widgets/dialogs/app_snackbars.h"

#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/dialogs/snackbar_toast.h"

#include <QtWidgets/QWidget>

namespace tarvo {

namespace {

std::chrono::milliseconds& shownFor() {
    static std::chrono::milliseconds time{4000};
    return time;
}

}  // namespace

void AppSnackbars::success(QWidget* context, const QString& message) { show(context, message, AppFeedbackKind::success); }
void AppSnackbars::error(QWidget* context, const QString& message) { show(context, message, AppFeedbackKind::error); }
void AppSnackbars::warning(QWidget* context, const QString& message) { show(context, message, AppFeedbackKind::warning); }
void AppSnackbars::info(QWidget* context, const QString& message) { show(context, message, AppFeedbackKind::info); }

void AppSnackbars::show(QWidget* context, const QString& message, AppFeedbackKind kind) {
    if (!context) return;
    QWidget* window = context->window();
    // Only one at a time: the one shown goes at once, before the new one appears.
    for (SnackbarToast* shown : window->findChildren<SnackbarToast*>(SnackbarToast::key(), Qt::FindDirectChildrenOnly)) {
        shown->hide();
        shown->deleteLater();
    }
    new SnackbarToast(window, message, kind);
}

quint32 AppSnackbars::colorOf(AppFeedbackKind kind) {
    switch (kind) {
    case AppFeedbackKind::success: return 0xFF10B981;
    case AppFeedbackKind::error: return 0xFFEF4444;
    case AppFeedbackKind::warning: return 0xFFF59E0B;
    case AppFeedbackKind::info: return 0xFF0EA5E9;
    }
    return 0xFF0EA5E9;
}

AppGlyph AppSnackbars::glyphOf(AppFeedbackKind kind) {
    switch (kind) {
    case AppFeedbackKind::success: return AppGlyph::checkCircle;
    case AppFeedbackKind::error: return AppGlyph::errorCircle;
    case AppFeedbackKind::warning: return AppGlyph::warningTriangle;
    case AppFeedbackKind::info: return AppGlyph::info;
    }
    return AppGlyph::info;
}

std::chrono::milliseconds AppSnackbars::displayTime() { return shownFor(); }

void AppSnackbars::setDisplayTime(std::chrono::milliseconds time) { shownFor() = time; }

}  // namespace tarvo
