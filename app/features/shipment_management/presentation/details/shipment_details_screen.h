#pragma once

#include "features/shipment/data/models/shipment.h"
#include "framework/state/action_outcome.h"
#include "framework/state/consumer_view.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class RebuiltRegion;
struct ShipmentDetailsActions;
struct ShipmentDetailsLayout;

// One shipment's page: loading, the friendly error with a retry, the not-found panel that leads back to
// the shipments, or the shipment's cards, laid out by the signed-in user's role. The consignee's call
// and WhatsApp links are built from the normalised number only.
//
// Every change made from the page goes through one step: the page is busy (its change buttons disabled)
// while the change runs; a change that went through reloads the shipment's details and the shipment
// table and says so; a failure is reported over the dialog that sent it, which stays open with what was
// typed.
class ShipmentDetailsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit ShipmentDetailsScreen(QString shipmentId, QWidget* parent = nullptr);

    // The change step; true when the change was saved (the dialog that sent it may close). `reportOn`
    // is where a failure is shown, the page itself when that is gone.
    QCoro::Task<bool> afterMutation(std::function<QCoro::Task<ActionOutcome<>>()> action, QPointer<QWidget> reportOn);

protected:
    void retranslateUi() override;

private:
    void refresh();
    void showShipment(const std::optional<Shipment>& shipment);
    std::vector<LayoutItem> staffBlocks(const Shipment& shipment, const ShipmentDetailsLayout& layout);
    void replacePage(QWidget* next);
    void setBusy(bool busy);
    // Every detail provider of the page and the shipment table read again.
    void reloadAfterChange();
    ShipmentDetailsActions actionsFor(const Shipment& shipment);
    void refreshAll();
    void goBack();
    void openLink(const QString& link);
    QCoro::Task<> redistribute(Shipment shipment);
    QCoro::Task<> assignCourier(Shipment shipment);

    QString shipmentId_;
    RebuiltRegion* page_;
    bool busy_ = false;
};

}  // namespace tarvo
