#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QString>
#include <QtCore/QStringView>

#include <optional>

namespace tarvo {

// A cell's place in A1 notation, zero-based. Columns run A..XFD, rows 1..1,048,576.
struct CellPosition {
    int column = 0;
    int row = 0;
};

// Nothing for text that is not a plain A1 reference within the sheet's bounds.
std::optional<CellPosition> parseCellReference(QStringView reference);
std::optional<CellPosition> parseCellReference(QByteArrayView reference);
// The column's letters ("A", "AI").
QString columnLetters(int column);
QString cellReference(CellPosition position);

}  // namespace tarvo
