#pragma once

#include "core/presentation/shell/app_destinations.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLineEdit;
class QToolButton;

namespace tarvo {

// The palette's page: the search field, then the instant look-ups and the matching destinations of the
// role, rebuilt on every change of the query, or the empty message. Choosing a result closes the
// dialog holding it with that destination.
class CommandPaletteView : public View {
    Q_OBJECT
public:
    CommandPaletteView(std::optional<UserRole> role, bool english, const QString& initialQuery,
                       QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    // The results as listed: their routes, in order.
    QStringList shownRoutes() const;

private:
    void showResults();

    std::optional<UserRole> role_;
    bool english_;
    QLineEdit* search_;
    QToolButton* clear_;
    QWidget* results_;
    QList<AppDestination> shown_;
};

// Opens the palette over `context` for the role, with the query to start from. A chosen destination is
// opened once the palette has closed, while `context` still exists: the display-scale dialog for that
// destination, else its route in place of the page on screen.
QCoro::Task<> showAppCommandPalette(QWidget* context, std::optional<UserRole> role, QString initialQuery = {});

}  // namespace tarvo
