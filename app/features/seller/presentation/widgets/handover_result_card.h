#pragma once

#include "features/seller/data/models/seller_handover_result.h"

#include <functional>

class QWidget;

namespace tarvo {

// What the handover card's buttons do.
struct HandoverResultActions {
    std::function<void()> print;  // offered only when the result names a sheet
    std::function<void()> handOverMore;
    std::function<void()> backToCarriers;
};

// The outcome of a handover on its page: how many went to the carrier and what they carry, which orders
// were refused and why, which numbers matched nothing, and the print, again and back buttons (the print
// one busy while `printing`).
QWidget* handoverResultCard(const SellerHandoverResult& result, const QString& carrierName, bool printing,
                            const HandoverResultActions& actions);

}  // namespace tarvo
