#pragma once

#include "core/models/shipping_company.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The companies the signed-in user may pick: none without a profile; every company the backend lists
// for the platform owner; else only the user's own company (none when it has none). Readers treat
// loading and failure as an empty list.
extern const FutureProvider<QList<ShippingCompany>> shippingCompaniesProvider;

}  // namespace tarvo
