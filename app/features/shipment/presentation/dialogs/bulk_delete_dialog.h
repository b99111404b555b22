#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment/presentation/dialogs/shipment_change_report.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;

// The soft delete of all selected shipments in one request, with a reason of 4 characters at least. When
// the backend deletes none, or the request fails, the dialog stays with the message; otherwise it closes
// with the result, which counts the shipments the backend deleted.
class BulkDeleteDialog : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int minimumReason = 4;

    explicit BulkDeleteDialog(QList<Shipment> shipments, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

private:
    QCoro::Task<> confirm();

    QList<Shipment> shipments_;
    QPlainTextEdit* reason_;
    AppButton* cancel_;
    AppButton* delete_;
};

// "Removed <deleted> of <n> shipments from active operations"; all of them when the two agree.
QString bulkDeleteResultMessage(qint64 deleted, qint64 selected);

// Opens the dialog over `context`; the result of the delete, nothing when none was made.
QCoro::Task<std::optional<ShipmentChangeReport>> showBulkDeleteDialog(QWidget* context, QList<Shipment> shipments);

}  // namespace tarvo
