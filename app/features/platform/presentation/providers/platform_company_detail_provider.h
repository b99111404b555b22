#pragma once

#include "core/utils/json.h"
#include "framework/state/future_provider.h"

#include <QtCore/QString>

namespace tarvo {

// One tenant's detail for its page (GET .../companies/{id}/detail). A read that failed or found
// nothing gives an empty detail, which is this provider's error (StateError), so the page shows the
// error view with its retry rather than an active company with zero counters.
extern const FutureProviderFamily<Json, QString> platformCompanyDetailProvider;

}  // namespace tarvo
