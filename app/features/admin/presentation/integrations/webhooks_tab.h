#pragma once

#include "features/admin/data/models/partner_webhook_endpoint.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <qcoro/qcorotask.h>
#include <optional>

class QComboBox;
class QVBoxLayout;

namespace tarvo {

class AppPageBody;
class RebuiltRegion;
class WebhookDeliveriesTable;

// The webhooks tab: the company's endpoints as cards (add, edit, switch on and off) and, under them, the
// delivery log of every endpoint filtered by status, with a resend for failed deliveries. Its lists are
// kept while the tab lives and released with it; a new filter reads its own list and drops the one it
// replaces. An answer that arrives after the tab has gone shows nothing.
class WebhooksTab : public ConsumerView {
    Q_OBJECT
public:
    explicit WebhooksTab(QWidget* parent = nullptr);
    ~WebhooksTab() override;

    const std::optional<QString>& statusFilter() const { return status_; }
    void setStatusFilter(std::optional<QString> status);
    QComboBox* filter() const { return filter_; }
    WebhookDeliveriesTable* deliveriesTable() const { return table_; }

    QCoro::Task<> openEndpointDialog(std::optional<PartnerWebhookEndpoint> endpoint);
    QCoro::Task<> toggleEndpointActive(PartnerWebhookEndpoint endpoint, bool active);
    QCoro::Task<> retryDelivery(QString deliveryId);

protected:
    void retranslateUi() override;

private:
    QWidget* endpointCards();
    QWidget* deliveriesView();
    void releaseDeliveries(const std::optional<QString>& status);

    AppPageBody* body_;
    RebuiltRegion* cards_;
    QList<PartnerWebhookEndpoint> endpoints_;
    QComboBox* filter_;
    QVBoxLayout* log_;
    QWidget* logView_ = nullptr;
    WebhookDeliveriesTable* table_ = nullptr;
    std::optional<QString> status_;
};

}  // namespace tarvo
