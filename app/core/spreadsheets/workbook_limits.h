#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// What the reader takes from an untrusted file before it refuses it as too large. The defaults hold a
// 100,000-row upload of 30 columns with room to spare.
struct WorkbookLimits {
    qint64 maxEntries = 5000;                   // archive entries
    qint64 maxUncompressedBytes = 256LL << 20;  // all entries together, as their headers declare them
    qint64 maxCells = 6'000'000;                // cells and rows of all sheets together
};

}  // namespace tarvo
