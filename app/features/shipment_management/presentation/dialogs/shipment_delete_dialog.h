#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "features/shipment_management/presentation/dialogs/soft_delete_dialog.h"

#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The administrative soft delete of one shipment, with a reason of 4 characters at least. Confirm
// closes the dialog with the change's report.
class ShipmentDeleteDialog : public SoftDeleteDialog {
    Q_OBJECT
public:
    explicit ShipmentDeleteDialog(Shipment shipment, QWidget* parent = nullptr);

private:
    QCoro::Task<> confirm() override;

    Shipment shipment_;
};

// Opens the dialog over `context`; the report of the delete it sent, nothing when none was sent.
QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentDeleteDialog(QWidget* context, Shipment shipment);

}  // namespace tarvo
