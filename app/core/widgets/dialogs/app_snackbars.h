#pragma once

#include <QtCore/QtGlobal>
#include <chrono>
#include <functional>

class QString;
class QWidget;

namespace tarvo {

enum class AppFeedbackKind;
enum class AppGlyph;

// The four short feedback messages. A snackbar floats at the bottom of the context's window, replaces
// any snackbar shown there at once and closes by itself after the display time.
class AppSnackbars {
public:
    static void success(QWidget* context, const QString& message);
    static void error(QWidget* context, const QString& message);
    static void warning(QWidget* context, const QString& message);
    static void info(QWidget* context, const QString& message);
    static void show(QWidget* context, const QString& message, AppFeedbackKind kind);
    // A short-lived one, shown for that time instead of the display time.
    static void show(QWidget* context, const QString& message, AppFeedbackKind kind,
                     std::chrono::milliseconds shownFor);
    // An information snackbar with an action ("Undo") that stays until the action or its close button is
    // pressed, or another snackbar replaces it.
    static void withAction(QWidget* context, const QString& message, const QString& actionLabel,
                           std::function<void()> action);

    static quint32 colorOf(AppFeedbackKind kind);
    static AppGlyph glyphOf(AppFeedbackKind kind);

    // Four seconds unless a test shortens it.
    static std::chrono::milliseconds displayTime();
    static void setDisplayTime(std::chrono::milliseconds time);
};

}  // namespace tarvo
