#pragma once

#include "framework/view/view.h"

#include <QtCore/QList>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
struct CompanySetupState;

// The couriers step of courier mode: the default commission (and whether the current couriers get it
// too), the delivery attempts before a return, and the invitation for new couriers.
class SetupCouriersStep : public View {
    Q_OBJECT
public:
    explicit SetupCouriersStep(QWidget* parent = nullptr);

    // Fills the commission and attempts from the state; the apply-to-current choice is left as it is.
    void showState(const CompanySetupState& state);

    QString commissionText() const;
    bool applyToCurrent() const;
    int attempts() const { return attempts_; }

protected:
    void retranslateUi() override;

private:
    void chooseAttempts(int attempts);
    void sendInvite();
    void copyInvite();
    QString invitation() const;

    int attempts_ = 3;
    qint64 courierCount_ = 0;
    QString companyName_;
    QString companyCode_;
    QLineEdit* commission_;
    QCheckBox* apply_;
    QList<AppButton*> attemptChips_;
    QLabel* code_;
};

}  // namespace tarvo
