#pragma once

#include "features/company_site/data/models/public_company_site.h"
#include "framework/state/future_provider.h"
#include "framework/state/provider.h"

#include <QtCore/QString>
#include <memory>
#include <optional>

namespace tarvo {

class CompanySiteRepository;

// The one repository of the company site.
extern const Provider<std::shared_ptr<const CompanySiteRepository>> companySiteRepositoryProvider;

// The host name of the public address the application is served under; a desktop build has none.
extern const Provider<std::optional<QString>> companySiteHostProvider;
// The host is present, not empty and belongs to a tenant rather than to the platform.
extern const Provider<bool> isCompanySiteHostProvider;

// The site of the tenant host: nothing without a tenant host (no request is made) or when the backend
// has no site for it (404); any other failure is the provider's error.
extern const FutureProvider<std::optional<PublicCompanySite>> publicCompanySiteProvider;

}  // namespace tarvo
