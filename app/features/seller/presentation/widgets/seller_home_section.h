#pragma once

#include "features/seller/data/models/seller_carriers_report.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// The seller-mode card of the staff home ("Your store today"), from the same report as the carriers
// overview: four tiles (orders ready, still out, returns not back, money with carriers) that open their
// pages, and the four carriers with the most orders handed, or a prompt to add the first carrier. A
// spinner while the report loads; nothing at all when it fails.
class SellerHomeSection : public ConsumerView {
    Q_OBJECT
public:
    explicit SellerHomeSection(QWidget* parent = nullptr);

private:
    void follow(const AsyncValue<SellerCarriersReport>& report);
    QWidget* body() const;
    void push(const QString& location) const;

    SellerCarriersReport report_;
    RebuiltRegion* region_;
};

}  // namespace tarvo
