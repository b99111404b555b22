#pragma once

#include "features/branches/presentation/shared/card_columns_layout.h"

namespace tarvo {

// The card arrangements of the branch pages by the width their area is offered.

// Overview counters: one column under 600 (12 apart), two up to 960 (gap 12) and up to 1200 (gap 16),
// three from 1200 (gap 16).
CardColumns overviewCounterColumns(int width);
// Directory cards: one column under 600, two under 960, three under 1280, four from 1280; gaps 12.
CardColumns directoryCardColumns(int width);
// Staff cards: one under 600 (12 below each), two under 1000, three from 1000 (8 apart, 12 below).
CardColumns staffCardColumns(int width);
// Courier cards: two columns from 1100, one below; 12 apart both ways.
CardColumns courierCardColumns(int width);
// Assignment cards use their compact form under 600.
bool isCompactAssignmentCard(int width);

}  // namespace tarvo
