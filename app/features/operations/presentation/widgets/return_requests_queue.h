#pragma once

#include "framework/state/consumer_view.h"

namespace tarvo {

struct ReturnRequestRow;

// The first 20 returns waiting for handling, of any stage: a compact card per return with its fee and a
// details button that opens the shipment. It has no pager.
class ReturnRequestsQueue : public ConsumerView {
    Q_OBJECT
public:
    explicit ReturnRequestsQueue(QWidget* parent = nullptr);

    // "merchant | reason | stage | fee label: fee", in the language in force.
    static QString subtitleOf(const ReturnRequestRow& row);

private:
    void open(const QString& location);
};

}  // namespace tarvo
