#pragma once

#include "core/presentation/shell/app_destinations.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

#include <functional>

class QLineEdit;
class QToolButton;

namespace tarvo {

// The palette's content: a back button ("Close"), the search field, then the instant look-ups and the
// matching destinations of the role, rebuilt on every change of the query, or the empty message.
// Choosing a result (or Enter on the first) hands it to `onFinished`; the back button hands nothing.
class CommandPaletteView : public View {
    Q_OBJECT
public:
    CommandPaletteView(std::optional<UserRole> role, bool english, const QString& initialQuery,
                       QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    // The results as listed: their routes, in order.
    QStringList shownRoutes() const;
    void setOnFinished(std::function<void(std::optional<AppDestination>)> onFinished);

private:
    void showResults();
    void finish(std::optional<AppDestination> chosen);

    std::optional<UserRole> role_;
    bool english_;
    QLineEdit* search_;
    QToolButton* clear_;
    QWidget* results_;
    QList<AppDestination> shown_;
    std::function<void(std::optional<AppDestination>)> onFinished_;
};

// Opens the palette as a page over the window of `context` for the role, with the query to start from. A
// chosen destination is opened once the palette has closed, while `context` still exists: the display-scale
// dialog for that destination, else its route in place of the page on screen. While one palette is open,
// opening another does nothing.
QCoro::Task<> showAppCommandPalette(QWidget* context, std::optional<UserRole> role, QString initialQuery = {});

}  // namespace tarvo
