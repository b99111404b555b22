#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

// The first 20 returns waiting for handling, of any stage: a compact card per return with its fee and a
// details button that opens the shipment. It has no pager.
class ReturnRequestsQueue : public ConsumerView {
    Q_OBJECT
public:
    explicit ReturnRequestsQueue(QWidget* parent = nullptr);

private:
    void open(const QString& location);
};

}  // namespace tarvo
