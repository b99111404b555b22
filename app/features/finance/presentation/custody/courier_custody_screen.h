#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;

// "/finance/custody": the couriers who hold cash, one page of 20 at a time, with the totals over the
// whole list. Finance, administration, operations and branch managers read it; anyone else sees that
// the page is not theirs. Every figure is the backend's.
class CourierCustodyScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CourierCustodyScreen(QWidget* parent = nullptr);

    int pageIndex() const { return page_; }

private:
    void showLocked();
    void showPage(int page);
    QWidget* pageView();

    RebuiltRegion* region_;
    int page_ = 0;
    bool locked_ = false;
    bool shown_ = false;
};

}  // namespace tarvo
