#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment/presentation/dialogs/shipment_change_report.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;

// The administrative soft delete of one shipment, with a reason of 4 characters at least. Confirm
// closes the dialog with the change's report.
class ShipmentDeleteDialog : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int minimumReason = 4;

    explicit ShipmentDeleteDialog(Shipment shipment, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> confirm();

    Shipment shipment_;
    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* delete_;
};

// Opens the dialog over `context`; the report of the delete it sent, nothing when none was sent.
QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentDeleteDialog(QWidget* context, Shipment shipment);

}  // namespace tarvo
