/*
 * Breaks text into lines and measures it for widgets that paint their own, with QTextLayout
 * finding the breaks. The caller must use the same font throughout for the lines, width and height
 * to agree.
 */
#include "core/widgets/text/text_lines.h"

#include <QtCore/QStringList>
#include <QtGui/QFontMetrics>
#include <QtGui/QTextLayout>
#include <cmath>

namespace tarvo {

QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines,
                         Qt::LayoutDirection direction) {
    QStringList lines;
    if (text.isEmpty() || width <= 0) return lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    const QFontMetrics metrics(font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines at 2, the second pass finds one line stored and takes all the remaining
        // text, shortened to the width. An ellipsis appears only if that rest doesn't fit, and
        // simplified() turns line breaks in it into spaces.
        if (maxLines > 0 && lines.size() == maxLines - 1) {
            lines << metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

int naturalWidth(const QString& text, const QFont& font) {
    qreal widest = 0;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // One column more than the paragraph has characters keeps it on a single line, so its
            // full width is measured.
            line.setNumColumns(paragraph.size() + 1);
            widest = qMax(widest, line.naturalTextWidth());
        }
        layout.endLayout();
    }
    // Rounding up and adding a spare pixel keeps text laid out at this width from wrapping over a
    // fraction: 80.2 becomes 82.
    return int(std::ceil(widest)) + 1;
}

int linesHeight(const QFont& font, qsizetype lines) {
    if (lines <= 0) return 0;
    const QFontMetrics metrics(font);
    // The last line needs no gap below it: three lines with a spacing of 20 and a height of 18
    // take 2 * 20 + 18 = 58.
    return int(lines - 1) * metrics.lineSpacing() + metrics.height();
}

}  // namespace tarvo
