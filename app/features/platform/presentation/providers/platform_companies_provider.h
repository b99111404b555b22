#pragma once

#include "features/platform/data/models/platform_company_summary.h"
#include "framework/state/future_provider.h"

#include <QtCore/QList>

namespace tarvo {

// The platform owner's tenant companies, in the backend's order (GET
// /api/v1/platform/companies/directory); read again for another signed-in user or when invalidated (after
// a status change, a creation or an edit, and on return from a company's detail page).
extern const FutureProvider<QList<PlatformCompanySummary>> platformCompaniesProvider;

}  // namespace tarvo
