#pragma once

#include "core/models/user_role.h"

#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

class QWidget;

namespace tarvo {

// Where other features' cards join the dashboard.

// The company set-up cards, with the dashboard's padding around them.
QWidget* dashboardSetupCards();

// The seller-mode card of the staff home.
QWidget* dashboardSellerHome();

// The support assistant for the role, over the calling view.
void showDashboardAssistant(QWidget* context, std::optional<UserRole> role);

// Opens the command palette as a page over the window of `context` for the role, with the query to start
// from. A chosen destination is opened once the palette has closed, while `context` still exists: the
// display-scale dialog for that destination, else its route in place of the page on screen. While one
// palette is open, opening another does nothing.
QCoro::Task<> showAppCommandPalette(QWidget* context, std::optional<UserRole> role, QString initialQuery = {});

}  // namespace tarvo
