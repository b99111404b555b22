#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

class FinanceChoiceChips;

// Lays a money list out on `host`: its header, its chips in the shared filter bar, and below them the
// region the list's page shows in, which takes the rest of the height.
void attachFilteredList(QWidget* host, QWidget* header, const FinanceChoiceChips& chips, QWidget* page);

}  // namespace tarvo
