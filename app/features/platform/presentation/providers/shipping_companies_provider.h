#pragma once

#include "core/models/shipping_company.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The companies the signed-in user may pick: none without a profile; every company of the directory
// for the platform owner (read once per run; a failure or an unreadable entry is its error); else only
// the user's own company (none when it has none). Readers treat loading and failure as an empty list.
extern const FutureProvider<QList<ShippingCompany>> shippingCompaniesProvider;

}  // namespace tarvo
