#pragma once

#include "features/fulfillment/data/models/fulfillment_inbound_request.h"
#include "features/fulfillment/data/models/fulfillment_product.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class LazyList;
class WarehouseScanPages;

// Inbound receiving ("/admin/fulfillment/inbound", inside the shell): the merchants' open inbound
// requests (neither completed nor cancelled), filtered by a code scanned or typed in the scanner dialog
// (a request's id, or a product's id, SKU or barcode for the requests that hold it). A failed read shows
// its own words, with no retry; nothing here reloads the lists. Receiving itself is the backend's.
class AdminInboundReceivingScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit AdminInboundReceivingScreen(QWidget* parent = nullptr);
    ~AdminInboundReceivingScreen() override;

    // Makes the code the page's filter; none shows every open request.
    void setScanCode(const std::optional<QString>& code);
    const std::optional<QString>& scanCode() const { return scanCode_; }
    const QList<FulfillmentInboundRequest>& shownRequests() const { return shown_.items(); }
    LazyList* list() const { return list_; }

private:
    QCoro::Task<> scan();
    void showRequests();

    QList<FulfillmentInboundRequest> open_;
    QList<FulfillmentProduct> products_;
    QHash<QString, QString> productNames_;
    std::optional<QString> scanCode_;
    QSet<QString> expanded_;
    LazyListItems<FulfillmentInboundRequest> shown_{[](const FulfillmentInboundRequest& r) { return r.id; }};
    LazyList* list_;
    std::unique_ptr<WarehouseScanPages> pages_;
};

}  // namespace tarvo
