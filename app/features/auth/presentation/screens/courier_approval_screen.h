#pragma once

#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QLabel;
class QStackedWidget;

namespace tarvo {

class AppButton;
class TintedIconView;

// "/courier-approval": the state of the signed-in courier's join request, refreshed on demand, with the
// way into the courier workspace once approved, and sign-out. Signed out it tells a courier who has
// just applied (`submitted`) that the request is under review, anyone else that it was sent.
class CourierApprovalScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierApprovalScreen(bool submitted, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void refresh();
    void primaryAction();
    QCoro::Task<> signOut();

    bool submitted_;
    QString status_;
    QString companyName_;
    QString rejectionReason_;
    quint32 markColour_ = 0;

    QStackedWidget* body_;
    TintedIconView* mark_;
    QLabel* headline_;
    QLabel* message_;
    AppButton* primary_;
    AppButton* signOut_;
};

}  // namespace tarvo
