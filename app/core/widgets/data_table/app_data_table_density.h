#pragma once

namespace tarvo {

// How tightly a data table packs its rows, in the order the density switch shows them.
enum class AppDataTableDensity { compact, comfortable, spacious };

struct AppDataTableMetrics {
    int headingRowHeight;
    int dataRowMinHeight;
    int dataRowMaxHeight;
    int columnSpacing;
    int headingFontSize;
    int dataFontSize;

    friend bool operator==(const AppDataTableMetrics&, const AppDataTableMetrics&) = default;
};

AppDataTableMetrics dataTableMetrics(AppDataTableDensity density);

}  // namespace tarvo
