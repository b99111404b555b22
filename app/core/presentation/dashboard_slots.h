#pragma once

class QWidget;

namespace tarvo {

// Where other features' cards join the dashboard.

// The company set-up cards, with the dashboard's padding around them.
QWidget* dashboardSetupCards();

}  // namespace tarvo
