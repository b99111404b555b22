/*
 * Updates the stored kinds before calling the handler, so a handler that asks currentKinds() sees
 * the new ones.
 */
#include "support/fake_connectivity.h"

namespace tarvo {

void FakeConnectivity::setKinds(QList<ConnectionKind> kinds) {
    kinds_ = std::move(kinds);
    if (handler_) handler_(kinds_);
}

}  // namespace tarvo
