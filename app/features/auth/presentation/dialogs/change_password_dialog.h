#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;

// The content of the change-password dialog: the current password, the new one twice. Save sends the
// current and the new password (the repeat is only compared) and closes the dialog with true; a failure
// stays in the dialog as its friendly message. The passwords live only in the fields and the request.
class ChangePasswordDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit ChangePasswordDialog(QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* saveButton() const { return save_; }

private:
    QCoro::Task<> save();
    void setBusy(bool busy);

    QLineEdit* current_;
    QLineEdit* next_;
    QLineEdit* again_;
    QLabel* currentError_;
    QLabel* nextError_;
    QLabel* againError_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* save_;
};

// Opens the dialog over `context` and, when the password was changed and the view is still shown, says
// so in a snackbar.
QCoro::Task<> showChangePasswordDialog(QWidget* context);

}  // namespace tarvo
