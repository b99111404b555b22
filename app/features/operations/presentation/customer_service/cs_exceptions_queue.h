#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

class RebuiltRegion;
struct CsExceptionsPage;

// Customer service's open shipment cases, 15 a page: one card per case with its pills, the shipment
// button and the next-action button, then the pager. It starts on the first page each time it is made,
// and every page it shows is read afresh.
class CsExceptionsQueue : public ConsumerView {
    Q_OBJECT
public:
    explicit CsExceptionsQueue(QWidget* parent = nullptr);

    int pageIndex() const { return pageIndex_; }

private:
    void showPageIndex(int pageIndex);
    QWidget* pageView(const CsExceptionsPage& page);
    void open(const QString& location);

    int pageIndex_ = 0;
    RebuiltRegion* results_;
};

}  // namespace tarvo
