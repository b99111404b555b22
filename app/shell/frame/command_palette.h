#pragma once

#include "core/presentation/dashboard_slots.h"
#include "framework/view/view.h"
#include "shell/frame/app_destinations.h"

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

}  // namespace tarvo
