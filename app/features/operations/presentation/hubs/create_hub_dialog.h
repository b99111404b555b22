#pragma once

#include "core/widgets/fields/form_field.h"
#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the create-branch dialog: name and city (required), code and address (optional), each
// checked only on save. Save creates the branch through HubController and closes the dialog; a failure
// keeps the dialog and what was typed, with the reason in an error snackbar.
class CreateHubForm : public View {
    Q_OBJECT
public:
    explicit CreateHubForm(ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> save();

    ProviderContainer& container_;
    QLineEdit* name_;
    QLineEdit* code_;
    QLineEdit* city_;
    QPlainTextEdit* address_;
    FormField nameField_;
    FormField cityField_;
    AppButton* cancel_;
    AppButton* save_;
};

// Shows the create-branch dialog over `context`; true once a branch was created (the hub list reloads
// by itself), false when the dialog was closed without one.
QCoro::Task<bool> showCreateHubDialog(QWidget* context, ProviderContainer& container);

}  // namespace tarvo
