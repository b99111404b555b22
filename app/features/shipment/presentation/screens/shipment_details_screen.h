#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/consumer_view.h"

#include <optional>
#include <qcoro/qcorotask.h>

class QScrollArea;
class QStackedLayout;

namespace tarvo {

class AppLoadingView;

// One shipment's page: loading, the friendly error with a retry, the not-found panel that leads back to
// the shipments, or the shipment's cards, laid out by the signed-in user's role. The consignee's call
// and WhatsApp links are built from the normalised number only.
class ShipmentDetailsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentDetailsScreen(QString shipmentId, QWidget* parent = nullptr);

protected:
    void retranslateUi() override;

private:
    void showShipment(const std::optional<Shipment>& shipment);
    void refresh();
    void refreshAll();
    void goBack();
    void openLink(const QString& link);
    QCoro::Task<> redistribute(Shipment shipment);

    QString shipmentId_;
    QStackedLayout* stack_;
    AppLoadingView* loading_;
    QWidget* page_ = nullptr;
};

}  // namespace tarvo
