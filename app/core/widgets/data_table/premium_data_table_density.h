#pragma once

namespace tarvo {

// How tightly a data table packs its rows, in the order the density switch shows them.
enum class PremiumDataTableDensity { compact, comfortable, spacious };

struct PremiumDataTableMetrics {
    int headingRowHeight;
    int dataRowMinHeight;
    int dataRowMaxHeight;
    int columnSpacing;
    int headingFontSize;
    int dataFontSize;

    friend bool operator==(const PremiumDataTableMetrics&, const PremiumDataTableMetrics&) = default;
};

PremiumDataTableMetrics dataTableMetrics(PremiumDataTableDensity density);

}  // namespace tarvo
