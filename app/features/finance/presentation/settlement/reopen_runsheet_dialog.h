#pragma once

#include "framework/view/view.h"

#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProviderContainer;

// The form of the dialog that reopens a settled runsheet's accounting for audit: a required reason of
// at least 4 characters (blanks around it do not count). Confirm is busy while the reopening runs; a
// failure keeps the dialog and the reason, with the friendly message.
class ReopenRunsheetForm : public View {
    Q_OBJECT
public:
    ReopenRunsheetForm(qint64 runsheetId, ProviderContainer& container, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> confirm();

    qint64 runsheetId_;
    ProviderContainer& container_;
    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* confirm_;
};

// Shows the dialog over the settlement detail; true once the runsheet was reopened, its settlement
// preview read again and the success shown.
QCoro::Task<bool> showReopenRunsheetDialog(QWidget* context, qint64 runsheetId, ProviderContainer& container);

}  // namespace tarvo
