#pragma once

#include "core/utils/json.h"

#include <qcoro/qcorotask.h>

namespace tarvo {

// The company's delivery policy on the backend. Failures are the backend's errors.
class DeliveryPolicyRepository {
public:
    // GET /api/v1/settings/delivery-policy: the answer's "data" object, else the answer itself.
    QCoro::Task<Json> load() const;
    // PUT /api/v1/settings/delivery-policy with the whole policy; the answer is not read.
    QCoro::Task<void> save(Json policy) const;
};

}  // namespace tarvo
