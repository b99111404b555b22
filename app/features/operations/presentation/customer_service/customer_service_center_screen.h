#pragma once

#include "features/operations/presentation/customer_service/customer_service_tabs.h"
#include "framework/state/consumer_view.h"

#include <qcoro/qcorotask.h>

class QStackedWidget;
class QTabBar;

namespace tarvo {

class RebuiltRegion;

// The customer-service centre ("/admin/customer-service-center"): the open cases, the support tickets,
// the log of contacts and the customers' requests as four tabs chosen only by the tab bar, the
// record-a-contact dialog behind the header's main button, and the refresh button, which reads the
// three lists again but leaves the cases as they are. The cases start on their first page each time
// their tab is shown.
class CustomerServiceCenterScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CustomerServiceCenterScreen(SupportTicketsTab::Clock now = &QDateTime::currentDateTime,
                                         QWidget* parent = nullptr);

    QTabBar* tabs() const { return tabs_; }
    QCoro::Task<> addInteraction();
    void refresh();

protected:
    void retranslateUi() override;

private:
    void showTab(int index);

    QTabBar* tabs_;
    QStackedWidget* bodies_;
    RebuiltRegion* cases_;
};

}  // namespace tarvo
