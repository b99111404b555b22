#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment_management/presentation/details/shipment_details_actions.h"
#include "framework/view/view.h"

#include <optional>

class QComboBox;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

struct ReopenChoice {
    ShipmentStatus target = ShipmentStatus::inWarehouse;
    QString reason;
    std::optional<QString> adminNotes;
};

// Reopens a closed shipment and reverses its money: the status it goes back to (out for delivery when it
// has a courier, else in the warehouse, at first), a reason of 4 characters at least and the admin notes.
class ReopenShipmentDialog : public View {
    Q_OBJECT
public:
    ReopenShipmentDialog(const Shipment& shipment, DetailsSubmit<ReopenChoice> submit, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;

protected:
    void retranslateUi() override;

private:
    QCoro::Task<> save();

    DetailsSubmit<ReopenChoice> submit_;
    QComboBox* targets_;
    QPlainTextEdit* reason_;
    QPlainTextEdit* notes_;
    AppButton* cancel_;
    AppButton* save_;
};

QCoro::Task<> showReopenShipmentDialog(QWidget* context, const Shipment& shipment, DetailsSubmit<ReopenChoice> submit);

}  // namespace tarvo
