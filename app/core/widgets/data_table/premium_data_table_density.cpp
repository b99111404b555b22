/*
 * Looks up the fixed row, spacing and font sizes of a density.
 */
#include "core/widgets/data_table/premium_data_table_density.h"

namespace tarvo {

PremiumDataTableMetrics dataTableMetrics(PremiumDataTableDensity density) {
    switch (density) {
    // Positional, in the struct's field order: here rows range from 36 to 44.
    case PremiumDataTableDensity::compact: return {36, 36, 44, 14, 12, 12};
    case PremiumDataTableDensity::comfortable: return {42, 42, 50, 20, 13, 13};
    case PremiumDataTableDensity::spacious: return {48, 50, 58, 24, 13, 14};
    }
    // Reached only by a value outside the enumerators, which gets the comfortable sizes.
    return {42, 42, 50, 20, 13, 13};
}

}  // namespace tarvo
