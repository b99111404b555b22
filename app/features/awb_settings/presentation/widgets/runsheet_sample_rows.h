#pragma once

#include <QtCore/QString>

namespace tarvo {

// The made-up rows the runsheet preview shows.
inline constexpr int runsheetSampleRowCount = 3;
// The sample value of a column in row 0, 1 or 2, in the interface language; empty for a column without one.
QString runsheetSampleValue(const QString& columnId, int row);
// The cash amounts of the sample rows added up.
double runsheetSampleCashTotal();

}  // namespace tarvo
