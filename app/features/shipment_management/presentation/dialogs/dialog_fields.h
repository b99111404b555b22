#pragma once

#include "core/widgets/fields/dialog_text_fields.h"
#include "features/shipment_management/presentation/dialogs/edit_choice.h"

#include <QtCore/QList>
#include <QtCore/QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tarvo {

// The fields of the single-shipment dialogs, so each looks and is named the same way.

// (multiLineField, labelledField and trimmedText are the dialogs' shared fields.)
QLineEdit* lineField(const QString& key, const QString& text = {});
// Puts the choices in the drop-down (each value as its item data) and shows the chosen one; nothing is
// shown when the chosen value is not among them.
void fillComboBox(QComboBox* box, const QList<EditChoice>& choices, const QString& chosen);
// Closes the dialog that holds `inside` without a value, as its Cancel does.
void dismissDialogOf(QWidget* inside);

}  // namespace tarvo
