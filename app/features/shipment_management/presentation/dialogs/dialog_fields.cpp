/*
 * Builds keyed line edits, refills drop-downs and closes the surrounding dialog, for reuse by the
 * single-shipment dialogs.
 */
#include "features/shipment_management/presentation/dialogs/dialog_fields.h"

#include "core/widgets/dialogs/app_dialog.h"
#include "framework/view/view.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace tarvo {

QLineEdit* lineField(const QString& key, const QString& text) {
    auto* field = withKey(new QLineEdit(text), key);
    return field;
}

void fillComboBox(QComboBox* box, const QList<EditChoice>& choices, const QString& chosen) {
    // Clearing and refilling would otherwise signal index changes to the box's listeners as if the
    // user had chosen.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const EditChoice& choice : choices) box->addItem(choice.label, choice.value);
    box->setCurrentIndex(box->findData(chosen));
}

void dismissDialogOf(QWidget* inside) { AppDialog::dismissHolding(inside); }

}  // namespace tarvo
