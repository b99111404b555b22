#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

// The backend calls of the merchant pricing page; none carries an idempotency key. Failures are the
// backend's errors.
class MerchantPricingRepository {
public:
    // The company's active merchants: GET /api/v1/profiles with "role" = "merchant", "is_active" = "true"
    // and, when the id is not empty, "company_id", every page (200 a page, at most 50).
    QCoro::Task<QList<Json>> loadMerchants(std::optional<QString> companyId) const;
    // The merchant's rules of every page (100 a page, at most 50) whose "is_active" is not false.
    QCoro::Task<QList<Json>> loadActiveRules(QString merchantId) const;
    // POST /api/v1/pricing/rules; the answer is not read.
    QCoro::Task<void> storeRule(Json body) const;
};

}  // namespace tarvo
