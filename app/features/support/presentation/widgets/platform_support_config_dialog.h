#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QCheckBox;
class QLabel;
class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppLoadingView;
class PaintedButton;

// The platform owner's support settings: whether the public site offers the assistant, and the outside
// chat service's application id and identity-verification secret. The stored secret is never shown or
// read back: the field only takes a new one, and a clear button asks the backend to delete it. Save and
// clear are on only once the stored settings have loaded, so values never seen are never overwritten;
// a failed load shows its text with a reload.
class PlatformSupportConfigDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit PlatformSupportConfigDialog(QWidget* parent = nullptr);

    AppButton* cancelButton() const { return cancel_; }
    AppButton* saveButton() const { return save_; }

    QCoro::Task<> load();
    QCoro::Task<> save(bool clearSecret);

protected:
    void retranslateUi() override;

private:
    void showState();

    bool loading_ = true;
    bool loaded_ = false;
    bool saving_ = false;
    bool secretStored_ = false;
    QStackedWidget* pages_;
    AppLoadingView* spinner_;
    QCheckBox* enabled_;
    QLineEdit* appId_;
    QLineEdit* secret_;
    PaintedButton* clear_;
    QLabel* error_;
    AppButton* reload_;
    AppButton* cancel_;
    AppButton* save_;
};

// Shows the support settings as a dialog over the window of `context`; nothing when it is not shown.
void showPlatformSupportConfigDialog(QWidget* context);

}  // namespace tarvo
