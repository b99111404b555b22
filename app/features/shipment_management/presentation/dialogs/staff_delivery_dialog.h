#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "framework/view/view.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

// What staff record for a shipment out for delivery: delivered or returned, with the collected amount.
struct StaffDeliveryChoice {
    ShipmentStatus outcome = ShipmentStatus::delivered;
    double collectedAmount = 0;
    std::optional<QString> recipientName;
    std::optional<QString> failureReason;
    std::optional<QString> notes;
};

// The staff delivery record: the outcome, the amount (the COD for a delivery; for a refusal the shipping
// fee, or 0, with quick chips when there is a fee), the recipient or the required refusal reason, and
// notes. Save refuses an unreadable or negative amount and a refusal without a reason.
class StaffDeliveryDialog : public View {
    Q_OBJECT
public:
    StaffDeliveryDialog(Shipment shipment, DetailsSubmit<StaffDeliveryChoice> submit, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override;

private:
    void choose(ShipmentStatus outcome);
    void relabel();
    QCoro::Task<> save();

    Shipment shipment_;
    DetailsSubmit<StaffDeliveryChoice> submit_;
    ShipmentStatus outcome_ = ShipmentStatus::delivered;
    QComboBox* outcomes_;
    QLabel* amountLabel_;
    QLineEdit* amount_;
    QWidget* feeChips_;
    QLineEdit* recipient_;
    QWidget* recipientBox_;
    QPlainTextEdit* reason_;
    QWidget* reasonBox_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* save_;
};

QCoro::Task<> showStaffDeliveryDialog(QWidget* context, Shipment shipment, DetailsSubmit<StaffDeliveryChoice> submit);

}  // namespace tarvo
