#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "features/shipment_management/presentation/dialogs/status_change_dialog.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class TintedNotice;
struct BulkStatusSummary;

// The current statuses of the shipments, each with how many have it, in the order they first occur.
QList<QPair<ShipmentStatus, int>> shipmentStatusCounts(const QList<Shipment>& shipments);
// "Updated <changed> of <n>", then how many were rejected and which, by tracking number.
QString bulkStatusResultMessage(const BulkStatusSummary& summary, const QList<Shipment>& shipments);

// One status for all selected shipments: only the targets legal for every one of them are offered (none
// blocks the change), with an optional note and, for a rescheduled delivery, its date. Each shipment is
// changed by its own request; the dialog closes with the result once they have run, and stays with the
// friendly message when the change as a whole failed.
class BulkStatusDialog : public StatusChangeDialog {
    Q_OBJECT
public:
    explicit BulkStatusDialog(QList<Shipment> shipments, std::function<QDate()> today = &QDate::currentDate,
                              QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override;

private:
    void refresh();
    QCoro::Task<> confirm();

    QList<Shipment> shipments_;
    QList<QPair<ShipmentStatus, int>> counts_;
    std::optional<ShipmentStatus> chosen_;
    TintedNotice* scope_;
    TintedNotice* preview_;
    AppButton* confirm_;
};

// Opens the dialog over `context`; the result of the change, nothing when none was sent.
QCoro::Task<std::optional<ShipmentChangeReport>> showBulkStatusDialog(QWidget* context, QList<Shipment> shipments);

}  // namespace tarvo
