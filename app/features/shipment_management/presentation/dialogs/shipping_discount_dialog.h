#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

// The discount typed for a fee: a typed sum of money above 0 and at most the fee; nothing otherwise.
std::optional<double> readShippingDiscount(const QString& typed, double currentFee);
// "Shipping discount 10.00 EGP - <reason>" in the interface language, the reason only when not blank.
QString shippingDiscountNote(double amount, const QString& reason);

// A discount on one shipment's shipping fee, sent as the lower fee with the shipment's status as the
// backend must still find it. Apply closes the dialog with the change's report.
class ShippingDiscountDialog : public ConsumerView {
    Q_OBJECT
public:
    explicit ShippingDiscountDialog(Shipment shipment, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> apply();

    Shipment shipment_;
    QLineEdit* amount_;
    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* apply_;
};

// Opens the dialog over `context`; the report of the change it sent, nothing when none was sent.
QCoro::Task<std::optional<ShipmentChangeReport>> showShippingDiscountDialog(QWidget* context, Shipment shipment);

}  // namespace tarvo
