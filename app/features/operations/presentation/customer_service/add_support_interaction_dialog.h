#pragma once

#include "core/widgets/fields/form_field.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the record-a-contact dialog: direction and channel, the optional ticket and shipment ids,
// caller name and phone, and the summary, the one field checked (on save only). Save records the contact
// through AdvancedOperationsController while the button is busy and closes the dialog; a failure keeps
// the dialog and what was typed, with the friendly message in an error snackbar.
class AddSupportInteractionForm : public View {
    Q_OBJECT
public:
    explicit AddSupportInteractionForm(ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();

    ProviderContainer& container_;
    QComboBox* direction_;
    QComboBox* channel_;
    QLineEdit* ticketId_;
    QLineEdit* shipmentId_;
    QLineEdit* contactName_;
    QLineEdit* contactPhone_;
    QPlainTextEdit* summary_;
    FormField summaryField_;
    AppButton* cancel_;
    AppButton* save_;
};

// Shows the dialog over `context`; true once a contact was recorded, with the success snackbar.
QCoro::Task<bool> showAddSupportInteractionDialog(QWidget* context, ProviderContainer& container);

}  // namespace tarvo
