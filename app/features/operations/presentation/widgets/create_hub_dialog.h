#pragma once

#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QLabel;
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
    bool check();
    void setSaving(bool saving);

    ProviderContainer& container_;
    QLineEdit* name_;
    QLineEdit* code_;
    QLineEdit* city_;
    QPlainTextEdit* address_;
    QLabel* nameError_;
    QLabel* cityError_;
    AppButton* cancel_;
    AppButton* save_;
    bool saving_ = false;
};

// Shows the create-branch dialog over `context`; true once a branch was created (the hub list reloads
// by itself), false when the dialog was closed without one.
QCoro::Task<bool> showCreateHubDialog(QWidget* context, ProviderContainer& container);

}  // namespace tarvo
