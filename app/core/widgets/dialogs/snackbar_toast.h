#pragma once

#include <QtWidgets/QWidget>
#include <chrono>
#include <functional>
#include <optional>

namespace tarvo {

class ClampedText;
enum class AppFeedbackKind;

// One floating snackbar over the bottom of a window: the kind's icon and colour, then the message, on
// the theme's snackbar surface. It follows the window's size and deletes itself when its time is up.
class SnackbarToast : public QWidget {
    Q_OBJECT
public:
    static QString key() { return u"app_snackbar"_s; }

    SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind);
    // One shown for that time instead of the usual one.
    SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind, std::chrono::milliseconds shownFor);
    // One with an action button and a close button, which stays until either is pressed or another
    // snackbar replaces it; the action runs once and closes it.
    SnackbarToast(QWidget* window, const QString& message, AppFeedbackKind kind, const QString& actionLabel,
                  std::function<void()> action);

    AppFeedbackKind kind() const { return kind_; }
    QString message() const;
    // How long it stays; none for one that waits for its buttons.
    std::optional<std::chrono::milliseconds> shownFor() const { return shownFor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange(QWidget* action, QWidget* close);
    void place();

    AppFeedbackKind kind_;
    ClampedText* text_;
    std::optional<std::chrono::milliseconds> shownFor_;
};

}  // namespace tarvo
