/*
 * Maps each table density to its fixed set of row heights, column spacing and font sizes.
 */
#include "core/widgets/data_table/app_data_table_density.h"

namespace tarvo {

AppDataTableMetrics dataTableMetrics(AppDataTableDensity density) {
    switch (density) {
    case AppDataTableDensity::compact: return {36, 36, 44, 14, 12, 12};
    case AppDataTableDensity::comfortable: return {42, 42, 50, 20, 13, 13};
    case AppDataTableDensity::spacious: return {48, 50, 58, 24, 13, 14};
    }
    // Reached only by a value outside the enum; it gets the comfortable sizes.
    return {42, 42, 50, 20, 13, 13};
}

}  // namespace tarvo
