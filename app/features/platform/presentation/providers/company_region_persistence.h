#pragma once

#include <QtCore/QString>

namespace tarvo {

class ProviderContainer;

// Keeps a tenant's country and currency on this device: in the region cache under its id and, when it
// has one, its code; then in the device preferences under the id, and again under the code when that
// differs. A refused preference write throws StateError, so the calling flow reports it.
void persistCompanyRegion(ProviderContainer& container, const QString& companyCode, const QString& companyId,
                          const QString& countryCode, const QString& currencyCode);

}  // namespace tarvo
