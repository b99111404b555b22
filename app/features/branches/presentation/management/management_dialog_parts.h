#pragma once

#include "core/widgets/dialogs/change_step.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QComboBox;
class QPlainTextEdit;
class QWidget;

namespace tarvo {

class ThemedText;

// What the two dialogs of the branch administration page share.

// A two-line reason field named by its label.
QPlainTextEdit* managementReasonField(const QString& key, const QString& label);
// The field's text trimmed; none when it is blank.
std::optional<QString> managementReasonOf(const QPlainTextEdit* field);
// A choice list with no choice made, one line per item with an ellipsis.
QComboBox* managementChoices(const QString& key, const QString& label);
// The field under its label.
QWidget* managementLabelled(const QString& label, QWidget* field);
// The red line of a failure, hidden while empty.
ThemedText* managementErrorText(const QString& key);
void showManagementError(ThemedText* text, const QString& message);
// The change step of a dialog's confirm: the button busy and `saving` set while the change runs, the
// buttons refreshed as it starts and ends; the dialog shows a failure on its own error line.
ChangeStep managementChangeStep(QWidget* confirm, bool& saving, std::function<void()> refreshButtons);

}  // namespace tarvo
