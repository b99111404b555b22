#pragma once

#include <QtCore/QStringList>
#include <QtCore/qnamespace.h>

class QFont;

namespace tarvo {

// The lines a plain text wraps into at a width; with `maxLines` above 0 the text ends on that line,
// cut with an ellipsis when more would follow.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int maxLines,
                         Qt::LayoutDirection direction);

// The width the text needs to stay on one line per paragraph, as the line breaking measures it.
int naturalWidth(const QString& text, const QFont& font);

// The height of that many lines in the font.
int linesHeight(const QFont& font, qsizetype lines);

}  // namespace tarvo
