/*
 * Turns an offered width into column counts and gaps through ascending limits, each exclusive, so
 * a width equal to a limit takes the next arrangement.
 */
#include "features/branches/presentation/shared/branch_card_rules.h"

#include "core/theme/app_space.h"

namespace tarvo {

CardColumns overviewCounterColumns(int width) {
    if (width < 600) return {1, AppSpace::s12, AppSpace::s12};
    if (width < 960) return {2, AppSpace::s12, AppSpace::s12};
    // The gap widens before the third column comes: 959 gives two columns with s12, 960 two with
    // s16, 1200 three.
    if (width < 1200) return {2, AppSpace::s16, AppSpace::s16};
    return {3, AppSpace::s16, AppSpace::s16};
}

CardColumns directoryCardColumns(int width) {
    const int columns = width < 600 ? 1 : width < 960 ? 2 : width < 1280 ? 3 : 4;
    return {columns, AppSpace::s12, AppSpace::s12};
}

CardColumns staffCardColumns(int width) {
    const int columns = width < 600 ? 1 : width < 1000 ? 2 : 3;
    return {columns, AppSpace::s8, AppSpace::s12};
}

// The braces fill columns, horizontal gap and vertical gap, in that order.
CardColumns courierCardColumns(int width) { return {width >= 1100 ? 2 : 1, AppSpace::s12, AppSpace::s12}; }

bool isCompactAssignmentCard(int width) { return width < 600; }

}  // namespace tarvo
