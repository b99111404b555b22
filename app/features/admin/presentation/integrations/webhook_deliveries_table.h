#pragma once

#include "features/admin/data/models/partner_webhook_delivery.h"
#include "core/widgets/data_table/record_table_model.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <functional>

namespace tarvo {

class PremiumDataTable;

// The delivery log as a table that scrolls sideways: event type, status, HTTP code, attempts, time,
// response and, for a failed delivery or one given up, "send again" (`onResend` with its id). One row
// per delivery in the order received; no column tells the endpoint.
class WebhookDeliveriesTable : public View {
    Q_OBJECT
public:
    explicit WebhookDeliveriesTable(std::function<void(const QString& deliveryId)> onResend, QWidget* parent = nullptr);

    void setDeliveries(QList<PartnerWebhookDelivery> deliveries);
    PremiumDataTable* table() const { return table_; }

protected:
    void retranslateUi() override;

private:
    RecordTableModel<PartnerWebhookDelivery>* model_;
    PremiumDataTable* table_;
};

}  // namespace tarvo
