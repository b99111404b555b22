#pragma once

#include "core/printing/layout/pdf_block.h"
#include "core/theme/app_palette.h"

#include <QtCore/QString>
#include <QtGui/QFont>
#include <optional>

namespace tarvo::pdf {

// Where a text sits across its box, relative to the reading direction.
enum class TextAlign { start, center, end };

// The faces of a document: every text of it uses one of the two families.
struct PdfFonts {
    QString regular;
    QString bold;

    // The face at `size` points; outlines without hinting, so the page measures as it prints.
    QFont font(qreal size, bool isBold) const;
};

struct TextStyle {
    QFont font;
    quint32 color = AppPalette::black;
    TextAlign align = TextAlign::start;
    int maxLines = 0;                              // 0: no limit; lines beyond the limit are cut, without an ellipsis
    bool wrap = true;                              // false: one line at its natural width, whatever the box
    std::optional<Qt::LayoutDirection> direction;  // a fixed direction (a phone line); else the context's
};

// Text shaped by Qt's text layout (Arabic joined, mixed directions ordered), kept as real text in the PDF.
BlockPtr text(QString content, TextStyle style);

}  // namespace tarvo::pdf
