#pragma once

#include "features/shipment/presentation/dialogs/edit_choice.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tarvo {

// The fields of the single-shipment dialogs, so each looks and is named the same way.

// A text field of that many lines (one is a line edit's height).
QPlainTextEdit* multiLineField(const QString& key, int lines);
QLineEdit* lineField(const QString& key, const QString& text = {});
// The field under its label, which names it for screen readers.
QWidget* labelledField(QWidget* field, const QString& ar, const QString& en);
// Puts the choices in the drop-down (each value as its item data) and shows the chosen one; nothing is
// shown when the chosen value is not among them.
void fillComboBox(QComboBox* box, const QList<EditChoice>& choices, const QString& chosen);
// Closes the dialog that holds `inside` without a value, as its Cancel does.
void dismissDialogOf(QWidget* inside);
// The trimmed text of a multi-line field.
QString trimmedText(const QPlainTextEdit* field);

}  // namespace tarvo
