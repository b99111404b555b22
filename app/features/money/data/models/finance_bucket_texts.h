#pragma once

#include "features/money/data/models/finance_bucket.h"

#include <optional>

namespace tarvo {

// The count, the kind's phrase and, for kinds that name one, the amount in that currency:
// "3 runsheets waiting to be settled, expected net 1,500 EGP".
QString financeBucketTitle(FinanceBucketKind kind, qint64 count, std::optional<double> amount,
                           const QString& currencyCode, bool isEn);
// What to do about the kind's items.
QString financeBucketSubtitle(FinanceBucketKind kind, bool isEn);

}  // namespace tarvo
