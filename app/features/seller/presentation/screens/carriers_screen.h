#pragma once

#include "features/seller/data/models/seller_carriers_report.h"
#include "features/seller/data/models/seller_period.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <utility>
#include <vector>

namespace tarvo {

class AppButton;
class RebuiltRegion;

// The shop's desk for its carriers ("/carriers"): for the chosen period, the orders ready for a carrier,
// the totals, and one card per carrier (active ones first, then by orders handed) with its figures, money
// and actions; links to the handover, the statement sheet and the returns, and the carrier dialogs. Another
// period shows the loading view until its report is in; F5, the refresh button and Retry read the report
// again while the figures stay.
class CarriersScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CarriersScreen(QWidget* parent = nullptr);

    // Cards side by side at a width: three from 1280, two from 820, else one.
    static int columnsFor(int width);

protected:
    void retranslateUi() override;

private:
    void choosePeriod(SellerPeriod period);
    void showReport(const SellerCarriersReport& report);
    QWidget* drawReport();
    void push(const QString& location);

    SellerCarriersReport report_;
    bool periodChanging_ = false;
    std::vector<std::pair<SellerPeriod, AppButton*>> chips_;
    RebuiltRegion* figures_;
};

// The overview's order of the cards: active carriers first, then by orders handed (most first), then by
// name.
QList<SellerCarrier> carriersInCardOrder(QList<SellerCarrier> carriers);

}  // namespace tarvo
