#pragma once

#include "features/admin/data/models/merchant_pricing.h"

#include <QtCore/QList>
#include <optional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

// Asks for the six prices to write into every row; none when the dialog closes without "Apply to All
// Zones". Empty or unreadable fields come back as none.
QCoro::Task<std::optional<UniformPrices>> askUniformPricing(QWidget* context);

// Asks which of the candidates to copy the rules from; none when the dialog closes without a choice.
// Only the merchants in view are made, so a long list opens at once.
QCoro::Task<std::optional<PricingMerchant>> chooseSourceMerchant(QWidget* context, QList<PricingMerchant> candidates);

}  // namespace tarvo
