#pragma once

#include "features/shipment/data/models/shipment.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment_management/presentation/dialogs/shipment_change_report.h"
#include "framework/state/consumer_view.h"
#include "framework/state/future_provider.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;

// The administrative edit of one shipment: the consignee's data, merchant, courier, zone, a legal next
// status, service type, the three amounts, the attempt limit and the admin notes, with a rate quote for
// the chosen zone. The drop-downs follow the merchant and courier directories and `zones`. Choosing
// a new courier sends the shipment out (see statusAfterCourierChoice). Save checks the fields; a failed
// save keeps the dialog and everything typed, with the friendly message; a saved edit closes it with
// its report.
class ShipmentAdminEditDialog : public ConsumerView {
    Q_OBJECT
public:
    ShipmentAdminEditDialog(Shipment shipment, const FutureProvider<QList<Zone>>& zones, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    ShipmentStatus chosenStatus() const { return status_; }

protected:
    void retranslateUi() override;

private:
    void refreshChoices();
    void chooseCourier(const QString& courierId);
    QCoro::Task<> quoteRate();
    QCoro::Task<> save();

    Shipment shipment_;
    const FutureProvider<QList<Zone>>& zones_;
    QString merchantId_;
    QString courierId_;
    std::optional<qint64> zoneId_;
    ShipmentStatus status_;
    QString serviceType_;
    QLineEdit* name_;
    QLineEdit* phone_;
    QLineEdit* city_;
    QPlainTextEdit* address_;
    QComboBox* merchant_;
    QComboBox* courier_;
    QComboBox* zone_;
    QComboBox* statusBox_;
    QComboBox* service_;
    QLineEdit* cod_;
    QLineEdit* fee_;
    QLineEdit* weight_;
    QLineEdit* attempts_;
    AppButton* rate_;
    QPlainTextEdit* notes_;
    QLabel* error_;
    AppButton* cancel_;
    AppButton* save_;
};

// Opens the dialog over `context`; the report of the saved edit, nothing when it closed without one.
QCoro::Task<std::optional<ShipmentChangeReport>> showShipmentAdminEditDialog(QWidget* context, Shipment shipment,
                                                                             const FutureProvider<QList<Zone>>& zones);

}  // namespace tarvo
