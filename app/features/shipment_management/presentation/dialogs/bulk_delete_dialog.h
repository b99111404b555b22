#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "features/shipment_management/presentation/dialogs/soft_delete_dialog.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

// The soft delete of all selected shipments in one request, with a reason of 4 characters at least. When
// the backend deletes none, or the request fails, the dialog stays with the message; otherwise it closes
// with the result, which counts the shipments the backend deleted.
class BulkDeleteDialog : public SoftDeleteDialog {
    Q_OBJECT
public:
    explicit BulkDeleteDialog(QList<Shipment> shipments, QWidget* parent = nullptr);

private:
    QCoro::Task<> confirm() override;

    QList<Shipment> shipments_;
};

// "Removed <deleted> of <n> shipments from active operations"; all of them when the two agree.
QString bulkDeleteResultMessage(qint64 deleted, qint64 selected);

// Opens the dialog over `context`; the result of the delete, nothing when none was made.
QCoro::Task<std::optional<ShipmentChangeReport>> showBulkDeleteDialog(QWidget* context, QList<Shipment> shipments);

}  // namespace tarvo
