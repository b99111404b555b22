#pragma once

#include "features/admin/data/models/delivery_policy.h"
#include "framework/state/consumer_view.h"

#include <functional>
#include <qcoro/qcorotask.h>

class QCheckBox;
class QLineEdit;
class QStackedWidget;

namespace tarvo {

class AppButton;
class AppErrorView;

// The company's delivery safeguards ("/admin/delivery-policy"): read once at opening and on Reload or
// Retry, edited in a form, and written whole by Save Policy. Until the policy is read the form is not
// shown, so nothing is saved over a policy that was never read. After a save the number fields show
// what was sent.
class DeliveryPolicyScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit DeliveryPolicyScreen(QWidget* parent = nullptr);

    // The form as it stands now.
    DeliveryPolicyForm form() const;
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    // Runs when a load has ended (tests).
    void onLoaded(std::function<void()> loaded) { loaded_ = std::move(loaded); }

private:
    QWidget* formPage();
    QCoro::Task<> load();
    QCoro::Task<> save();
    void showForm(const DeliveryPolicyForm& form);
    void showOtpExtras();
    void setSaving(bool saving);

    bool loading_ = true;
    bool saving_ = false;
    std::function<void()> loaded_;
    QStackedWidget* pages_;
    AppErrorView* error_;
    QCheckBox* otp_;
    QWidget* otpExtras_;
    QLineEdit* minAmount_;
    QCheckBox* partial_;
    QCheckBox* call_;
    QCheckBox* gps_;
    QLineEdit* geofence_;
    QCheckBox* ndr_;
    AppButton* reload_;
    AppButton* save_;
};

}  // namespace tarvo
