#pragma once

#include "core/printing/layout/pdf_text.h"
#include "core/theme/app_palette.h"

#include <QtCore/QMarginsF>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo::pdf {

struct TableStyle {
    TextStyle header;
    TextStyle body;
    std::optional<quint32> headerFill;
    std::optional<quint32> zebraFill;  // the second, fourth, ... body rows
    qreal lineWidth = 1;
    quint32 lineColor = AppPalette::black;
    QMarginsF cellPadding{5, 5, 5, 5};
};

// A text table: a heading row and body rows, the first column at the start side, column widths in
// proportion to their flex. In a flowing page sequence it breaks between rows and repeats its heading at
// the top of every further page. Rows shorter than the heading are padded with empty cells.
BlockPtr table(std::vector<qreal> flexWidths, QStringList heading, std::vector<QStringList> rows, TableStyle style);

}  // namespace tarvo::pdf
