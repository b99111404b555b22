#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "features/shipment_management/presentation/dialogs/status_change_dialog.h"

#include <QtCore/QDate>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QPlainTextEdit;

namespace tarvo {

class AppButton;

// The manual status change of one shipment: a legal target, an operational note, the declaration
// reason a loss or damage needs (4 characters at least, sent as the note instead) and the date a
// rescheduled delivery needs. Save with no target chosen closes without sending; a sent change closes
// the dialog with its report.
class ShipmentStatusDialog : public StatusChangeDialog {
    Q_OBJECT
public:
    explicit ShipmentStatusDialog(Shipment shipment, std::function<QDate()> today = &QDate::currentDate,
                                  QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    ShipmentStatus target() const { return target_; }

private:
    void choose(ShipmentStatus target);
    QCoro::Task<> save();

    Shipment shipment_;
    ShipmentStatus target_;
    QWidget* targetBadgeRoom_;
    QPlainTextEdit* reason_;
    QWidget* reasonBox_;
    AppButton* save_;
};

// Opens the dialog over `context`; the report of the change it sent, nothing when none was sent.
QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentStatusDialog(QWidget* context, Shipment shipment);

}  // namespace tarvo
