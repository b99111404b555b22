#pragma once

#include "features/seller/data/models/seller_carrier.h"

#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class ProviderContainer;
class SellerRepository;

// Runs one carrier change: afterwards the report and the carrier lists read again; a failure shows its
// friendly message on `context` while that is shown. No success message and no progress: the page shows
// the new figures once the report is back.
QCoro::Task<> runCarrierChange(QWidget* context, ProviderContainer& container,
                               std::function<QCoro::Task<void>(const SellerRepository&)> change);

// Stops an active carrier or resumes a stopped one at once, without asking.
QCoro::Task<> toggleCarrierActive(QWidget* context, ProviderContainer& container, SellerCarrier carrier);

}  // namespace tarvo
