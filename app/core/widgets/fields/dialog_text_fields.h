#pragma once

#include "core/widgets/fields/chunked_text_edit.h"

#include <QtCore/QString>

class QWidget;

namespace tarvo {

// The text fields of dialogs, so each looks and is named the same way.

// A text field of that many lines (one is a line edit's height), named by its key; a long paste goes in
// a piece at a time.
ChunkedTextEdit* multiLineField(const QString& key, int lines);
// The field under its label, which names it for screen readers.
QWidget* labelledField(QWidget* field, const QString& ar, const QString& en);
// The trimmed text of a multi-line field.
QString trimmedText(const QPlainTextEdit* field);

}  // namespace tarvo
