#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

// How deep the elements of a workbook part may nest; real parts nest a dozen levels at most.
inline constexpr int workbookXmlDepthLimit = 256;

// What the reader takes from an untrusted file before it refuses it as too large. The defaults hold a
// 100,000-row upload of 30 columns with room to spare.
struct WorkbookLimits {
    qint64 maxEntries = 5000;                   // archive entries
    qint64 maxUncompressedBytes = 256LL << 20;  // all entries together, as their headers declare them
    qint64 maxCells = 6'000'000;                // cells and rows of all sheets together
    qint64 maxSharedTexts = 3'000'000;          // entries of the shared-texts part
    qint64 maxElements = 30'000'000;            // elements of every part read, all together
    qint64 maxTreeNodes = 200'000;              // nodes of each part held whole (the workbook, its relationships)
};

}  // namespace tarvo
